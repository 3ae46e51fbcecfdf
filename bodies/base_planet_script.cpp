#include "bodies/base_planet_script.h"

#include <vector>

#include "bodies/body_reports.h"
#include "engine/scene/world.h"

namespace {

// Every active component of the scene that listens to bodies, in scene order.
std::vector<Port<BodyReports>> Listeners(engine::World& world) {
    std::vector<Port<BodyReports>> listeners;
    std::vector<engine::GameObject*> stack;
    const auto roots = world.RootObjects();
    stack.assign(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        engine::GameObject* object = stack.back();
        stack.pop_back();
        if (!object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            auto* listener = dynamic_cast<BodyReports*>(component.get());
            if (listener && component->isActiveAndEnabled()) listeners.emplace_back(listener);
        }
        const auto& children = object->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    return listeners;
}

}  // namespace

void BasePlanetScript::Awake() {
    mTrans = &transform();
    reports_ = Listeners(world());
}

void BasePlanetScript::FinishLevel(const std::string& name, int planetIndex) {
    for (const auto& listener : reports_) listener->ReportFinishedLevel(name);
    for (const auto& listener : reports_) listener->ShowAchievementBadge();
    for (const auto& listener : reports_) listener->AddAchievementProgress(name, 1);
    for (const auto& listener : reports_) listener->StartFinishView(planetIndex);
}

void BasePlanetScript::DoneLayer(int curLayer, int maxLayer, bool showAds) {
    if (curLayer == 1 || curLayer == maxLayer) return;
    const std::string key = gameObject().name();
    for (const auto& listener : reports_) listener->ShowAchievementBadge();
    for (const auto& listener : reports_) listener->AddAchievementProgress(key, 1);
    for (const auto& listener : reports_) listener->StartDoneLayer(curLayer, showAds);
}
