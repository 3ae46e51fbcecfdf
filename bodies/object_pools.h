#pragma once
// Idle effect objects kept for reuse, so effects played many times a minute (the tap burst,
// the rising amount) are not made and destroyed each time. The keyed pool hands out only
// objects made from the same template: each carries its template's identity number as its
// name, which is why a pooled object must never be renamed. The unkeyed pool hands out any
// idle object. One shared instance lives as long as the scene's effects helper.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/math.h"

namespace engine {
class Prefab;
class World;
}  // namespace engine

class ObjectPools {
public:
    std::vector<engine::Ref<engine::GameObject>> pools1;
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> pools2;

    static ObjectPools& GetInstance();
    // Whether the shared instance exists now (tests, and the clearing step).
    static bool HasInstance() { return singleton != nullptr; }

    engine::GameObject* SpawnObject(engine::World& world, const std::shared_ptr<engine::Prefab>& prefab, engine::vec3 position, engine::quat rotation);
    void DestroyObject(engine::GameObject* object);
    engine::GameObject* SpawnObject2(engine::World& world, const std::shared_ptr<engine::Prefab>& prefab, engine::vec3 position, engine::quat rotation);
    void DestroyObject2(engine::GameObject* object);
    // Timed returns to the shared instance; they run on the component that starts them.
    static engine::Routine IEDestroy(engine::Ref<engine::GameObject> object, double seconds);
    static engine::Routine IEDestroy2(engine::Ref<engine::GameObject> object, double seconds);
    // Destroys the unkeyed pool's idle objects, drops both pools and the shared instance; the
    // keyed pool's objects go with their scene.
    static void DestroyAllReal(engine::World& world);

    // The identity number of a template, given the first time the pool sees it.
    int IdentityOf(const std::shared_ptr<engine::Prefab>& prefab);

private:
    static std::unique_ptr<ObjectPools> singleton;
    std::map<const engine::Prefab*, int> identities_;
    std::vector<std::shared_ptr<engine::Prefab>> known_;  // kept so an address is never reused
};
