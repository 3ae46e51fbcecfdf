#include "bodies/base_planet_script.h"

#include <vector>

#include "bodies/body_reports.h"
#include "engine/scene/world.h"

namespace {

// Every active component of the scene that listens to bodies, in scene order.
std::vector<BodyReports*> Listeners(engine::World& world) {
    std::vector<BodyReports*> listeners;
    std::vector<engine::GameObject*> stack;
    const auto roots = world.RootObjects();
    stack.assign(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        engine::GameObject* object = stack.back();
        stack.pop_back();
        if (!object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            auto* listener = dynamic_cast<BodyReports*>(component.get());
            if (listener && component->isActiveAndEnabled()) listeners.push_back(listener);
        }
        const auto& children = object->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    return listeners;
}

}  // namespace

void BasePlanetScript::Awake() { mTrans = &transform(); }

void BasePlanetScript::FinishLevel(const std::string& name, int planetIndex) {
    const auto listeners = Listeners(world());
    for (BodyReports* r : listeners) r->ReportFinishedLevel(name);
    for (BodyReports* r : listeners) r->ShowAchievementBadge();
    for (BodyReports* r : listeners) r->AddAchievementProgress(name, 1);
    for (BodyReports* r : listeners) r->StartFinishView(planetIndex);
}

void BasePlanetScript::DoneLayer(int curLayer, int maxLayer, bool showAds) {
    if (curLayer == 1 || curLayer == maxLayer) return;
    const std::string key = gameObject().name();
    const auto listeners = Listeners(world());
    for (BodyReports* r : listeners) r->ShowAchievementBadge();
    for (BodyReports* r : listeners) r->AddAchievementProgress(key, 1);
    for (BodyReports* r : listeners) r->StartDoneLayer(curLayer, showAds);
}
