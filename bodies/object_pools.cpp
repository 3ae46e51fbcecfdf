/*
 * Hands out idle objects again instead of making new ones, through one shared instance created on
 * first use. Spawning takes an object from a list or instantiates the prefab; returning it hides
 * it and puts it back. In the keyed pool the object's name carries its list number from
 * SpawnObject2 to DestroyObject2.
 */
#include "bodies/object_pools.h"

#include <charconv>
#include <string>

#include "engine/resources/resources.h"
#include "engine/scene/world.h"

using engine::GameObject;

std::unique_ptr<ObjectPools> ObjectPools::singleton;

namespace {

void Place(GameObject& object, engine::vec3 position, engine::quat rotation) {
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
}

// The first idle object of a list that still exists, taken off the list.
GameObject* TakeFirst(std::vector<engine::Ref<GameObject>>& list) {
    // Takes the object returned longest ago and drops entries whose object has since been
    // destroyed.
    while (!list.empty()) {
        engine::Ref<GameObject> first = list.front();
        list.erase(list.begin());
        if (first) return first.get();
    }
    return nullptr;
}

}  // namespace

ObjectPools& ObjectPools::GetInstance() {
    if (!singleton) singleton = std::make_unique<ObjectPools>();
    return *singleton;
}

int ObjectPools::IdentityOf(const std::shared_ptr<engine::Prefab>& prefab) {
    // Numbers run 1, 2, 3 in order of first sight; emplace leaves an existing entry alone, so a
    // known prefab keeps its number.
    const auto [it, added] = identities_.emplace(prefab.get(), static_cast<int>(identities_.size()) + 1);
    if (added) known_.push_back(prefab);
    return it->second;
}

GameObject* ObjectPools::SpawnObject(engine::World& world, const std::shared_ptr<engine::Prefab>& prefab,
                                     engine::vec3 position, engine::quat rotation) {
    GameObject* object = TakeFirst(pools1);
    if (!object) {
        // The prefab matters only when no idle object is left, so a null one fails just in that
        // case.
        if (!prefab) return nullptr;
        object = world.Instantiate(*prefab);
    }
    if (!object) return nullptr;
    object->SetActive(true);
    Place(*object, position, rotation);
    return object;
}

// Return an object once per spawn: the list does not check for duplicates, and a second entry
// would be handed out while the first is in use.
void ObjectPools::DestroyObject(GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    pools1.emplace_back(object);
}

GameObject* ObjectPools::SpawnObject2(engine::World& world, const std::shared_ptr<engine::Prefab>& prefab,
                                      engine::vec3 position, engine::quat rotation) {
    if (!prefab) return nullptr;
    const int key = IdentityOf(prefab);
    if (GameObject* idle = TakeFirst(pools2[key])) {
        idle->SetActive(true);
        Place(*idle, position, rotation);
        return idle;
    }
    GameObject* made = world.Instantiate(*prefab);
    if (!made) return nullptr;
    Place(*made, position, rotation);
    made->SetName(std::to_string(key));
    return made;
}

void ObjectPools::DestroyObject2(GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    const std::string& name = object->name();
    int key = 0;
    // The whole name must be a number: "12" goes back to list 12, while "12a" or an empty name is
    // refused and the object just stays hidden.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
    // An object that was not made by the keyed pool has no list to go back to.
    if (error != std::errc() || end != name.data() + name.size()) return;
    pools2[key].emplace_back(object);
}

engine::Routine ObjectPools::IEDestroy(engine::Ref<GameObject> object, double seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Checked after the wait, because the object may have been destroyed in the meantime.
    if (object) GetInstance().DestroyObject(object.get());
}

engine::Routine ObjectPools::IEDestroy2(engine::Ref<GameObject> object, double seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (object) GetInstance().DestroyObject2(object.get());
}

void ObjectPools::DestroyAllReal(engine::World& world) {
    // Tests the pointer directly, since GetInstance would create a pool only to clear it.
    if (!singleton) return;
    // Reaches idle objects only; those in use are not in the list.
    for (const auto& object : singleton->pools1) {
        if (object) world.Destroy(object.get());
    }
    singleton.reset();
}
