/*
 * On enabling, Prepare finds the bodies and the base class builds their labels; the touch events
 * are subscribed afterwards. A touch-down arms touchBegan_, and the next single or double tap
 * spends it on one raycast that may give the orbit camera a new target. The base class calls Size
 * for each label as the last step of placing it, so what Size decides about visibility stands for
 * that frame.
 */
#include "camera/overlook_cam_script.h"

#include <utility>

#include "camera/body_name_key.h"
#include "camera/ultimate_orbit_camera.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

void OverlookCamScript::OnEnable() {
    OverlookLabels::OnEnable();
    // Clears a touch left armed from an earlier showing, whose tap would otherwise be accepted
    // now.
    touchBegan_ = false;
    touchDown_ = GlobalTouchManager::TouchDownEvent.Subscribe([this](engine::vec3) { touchBegan_ = true; });
    singleTap_ = GlobalTouchManager::SingleTapEvent.Subscribe([this](engine::vec3 at) { OnTap(at); });
    doubleTap_ = GlobalTouchManager::DoubleTapEvent.Subscribe([this](engine::vec3 at) { OnTap(at); });
}

void OverlookCamScript::OnDisable() {
    touchDown_.Reset();
    singleTap_.Reset();
    doubleTap_.Reset();
    OverlookLabels::OnDisable();
}

void OverlookCamScript::Prepare() {
    // Prepare runs on every enable, but once the parent is known it returns here, so reopening the
    // view keeps the body last chosen as the orbit target.
    if (planetsParent) return;
    engine::GameObject* planets = world().Find("MainContainer/Planets");
    if (!planets) return;
    planetsParent = &planets->transform();
    if (curOrbit && planets->transform().childCount() > 0) curOrbit->target = planets->transform().GetChild(0);
}

std::string OverlookCamScript::NameTerm(const engine::Transform& target) const {
    return BodyNameKey(TargetName(target));
}

void OverlookCamScript::OnTap(engine::vec3 tapPos) {
    // The flag is read and cleared together, so one touch-down allows one tap even if both tap
    // events follow it.
    if (!std::exchange(touchBegan_, false)) return;
    SingleTap(tapPos);
}

engine::Text* OverlookCamScript::LabelText(engine::GameObject& label) const {
    return label.GetComponentInChildren<engine::Text>(true);
}

void OverlookCamScript::Size(size_t index, float distance) {
    engine::GameObject* label = indicatorList[index].get();
    engine::Text* text = nameTextList[index].get();
    if (distance < 50.0f) label->SetActive(false);
    const bool near = distance < 200.0f;
    // k falls from 1 at distance 50 to 0 at 200. At distance 100 it is 0.67, giving a lift of
    // about 383 and a font size of 83, or 66 for a label other than the first. Both formulas for
    // the lift meet at 150 when the distance is 200, so the label does not jump there.
    const float k = (150.0f - (distance - 50.0f)) / 150.0f;
    const float lift = near ? k * 350.0f + 150.0f : (200.0f - (distance - 200.0f)) / 200.0f * 50.0f + 100.0f;
    int fontSize = near ? static_cast<int>(k * 50.0f) + 50 : 50;
    // The star's label stays the largest.
    if (index > 0) fontSize = static_cast<int>(static_cast<float>(fontSize) * 0.8f);
    if (label->transform().childCount() > 0) SetLocalHeight(label->transform().GetChild(0)->gameObject(), lift);
    if (text) text->fontSize = fontSize;
}

void OverlookCamScript::SingleTap(engine::vec3 tapPos) {
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::vec2(tapPos));
    const auto hit = engine::Physics::Raycast(world(), ray, kTapReach);
    if (hit && hit->gameObject->CompareTag("Planet")) {
        engine::Log::Info("Hit");
        if (curOrbit) curOrbit->target = &hit->gameObject->transform();
        return;
    }
    engine::Log::Info("Not hit anything");
}
