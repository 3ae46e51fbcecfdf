/*
 * Keeps three parallel lists for as long as the component is enabled: target, label object and
 * name text, where one index means the same body in all of them. Enabling runs the subclass's
 * preparation and then builds the labels. Each late update projects every target through the
 * camera, hides or reveals its label, moves it over the body and lets the subclass size it by
 * distance. The lists must therefore grow and shrink together.
 */
#include "camera/overlook_labels.h"

#include <algorithm>

#include "app/localized_label.h"
#include "camera/indicator_placement.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_geometry.h"

using engine::vec2;

std::string OverlookLabels::TargetName(const engine::Transform& target) {
    const engine::Transform* body = target.childCount() > 0 ? target.GetChild(0) : &target;
    return body->gameObject().name();
}

void OverlookLabels::OnEnable() {
    Prepare();
    BuildLabels();
}

void OverlookLabels::OnDisable() { ClearLabels(); }

void OverlookLabels::LateUpdate() {
    if (!camera) return;
    for (size_t i = 0; i < targetList.size(); ++i) Place(i);
}

void OverlookLabels::Reveal(size_t index) { indicatorList[index]->SetActive(true); }

void OverlookLabels::SetLocalHeight(engine::GameObject& child, float height) {
    if (auto* rect = child.GetComponent<engine::RectTransform>()) rect->anchoredPosition.y = height;
}

void OverlookLabels::BuildLabels() {
    if (!planetsParent || !indicatorParent) return;
    for (engine::Transform* child : planetsParent->children()) {
        // An inactive child gets no entry, so an index counts labelled bodies, not child
        // positions: with the second of three children inactive, the third gets index 1.
        if (!child->gameObject().activeSelf()) continue;
        engine::GameObject* label = world().Instantiate(indicatorTemplate, &indicatorParent->transform());
        if (!label) return;  // no template: no labels at all
        engine::Text* text = LabelText(*label);
        // The name follows the language, also when it is changed with the map on show.
        if (text) LocalizedLabel::Attach(*text, NameTerm(*child));
        // Asked before the lists grow, so the current size is the index this label is about to
        // take.
        label->SetActive(StartsShown(indicatorList.size()));
        targetList.emplace_back(child);
        indicatorList.emplace_back(label);
        // Added even when null, to keep the lists aligned; KeepNameOnScreen skips such an entry.
        nameTextList.emplace_back(text);
    }
}

void OverlookLabels::ClearLabels() {
    for (const auto& label : indicatorList) {
        if (label) world().Destroy(label.get());
    }
    targetList.clear();
    indicatorList.clear();
    nameTextList.clear();
}

void OverlookLabels::KeepNameOnScreen(size_t index, float x, float width) {
    // The arrow keeps pointing at the body; the name beside it slides in from the edge.
    constexpr float kEdge = 24.0f;
    engine::Text* text = nameTextList[index].get();
    auto* name = text ? text->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!name) return;
    const engine::TextGeometry laid = world().textGeometry().Layout(*text);
    float half = 0.0f;
    if (laid.characters.size() > 1) {
        // Half the span between the first and last cursor, divided by the canvas scale to match
        // the units of `x` and `width`.
        half = 0.5f * (laid.characters.back().cursor.x - laid.characters.front().cursor.x) / std::max(name->CanvasScale(), 1e-3f);
    }
    // With width 540 and half 60 the centre stays within 84 to 456, so x = 20 shifts the name by
    // 64. A name too wide for the parent makes both bounds meet at the middle, which also keeps
    // the lower bound from passing the upper one, as std::clamp requires.
    const float centre = std::clamp(x, std::min(half + kEdge, width * 0.5f), std::max(width - half - kEdge, width * 0.5f));
    name->anchoredPosition.x = centre - x;
}

void OverlookLabels::Place(size_t index) {
    engine::GameObject* label = indicatorList[index].get();
    const engine::Transform* target = targetList[index].get();
    if (!label || !target) return;
    const engine::vec3 viewport = camera->WorldToViewportPoint(target->position());
    if (!IndicatorPlacement::InMargins(viewport)) {
        label->SetActive(false);
    } else if (!label->activeSelf()) {
        // Asked again each frame while the label stays inactive inside the margins, so a subclass
        // may decline to show it.
        Reveal(index);
    }
    auto* rect = label->GetComponent<engine::RectTransform>();
    const auto* parentRect = indicatorParent ? indicatorParent->GetComponent<engine::RectTransform>() : nullptr;
    if (rect && parentRect) {
        const vec2 screen = IndicatorPlacement::ScreenPoint(*camera, target->position());
        const float scale = parentRect->CanvasScale();
        // Pixels from the parent's lower corner become canvas units: screen x 500 with the corner
        // at 100 and scale 2 gives 200.
        rect->anchoredPosition = (screen - parentRect->ScreenRect().min) / (scale > 0.0f ? scale : 1.0f);
        KeepNameOnScreen(index, rect->anchoredPosition.x, parentRect->LocalRect().size().x);
    }
    Size(index, glm::distance(camera->transform().position(), target->position()));
}
