/*
 * Init builds the label once under the canvas, and each LateUpdate then picks a camera, decides
 * whether the label shows and lets Place move it. IsInited is set only after the label and its
 * optional parts have been looked up, so LateUpdate does nothing until then. The label hangs under
 * the canvas rather than under the followed object, which is why OnDestroy has to remove it
 * explicitly.
 */
#include "camera/my_target_indicator.h"

#include "camera/indicator_placement.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using engine::vec2;

namespace {

engine::GameObject* ChildNamed(engine::GameObject& parent, std::string_view name) {
    for (engine::Transform* child : parent.transform().children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
    }
    return nullptr;
}

}  // namespace

void MyTargetIndicator::Start() { Init(targetName.empty() ? "CursorName" : targetName, targetColor); }

void MyTargetIndicator::Init(const std::string& _name, engine::vec4 _color) {
    targetName = _name;
    targetColor = _color;
    engine::GameObject* canvas = world().Find("Canvas");
    parentView = canvas ? ChildNamed(*canvas, "IndicatorView") : nullptr;
    // A label is built at most once: if Init was already called from outside, the call from Start
    // stores the name and colour and stops here instead of instantiating a second one.
    if (!parentView || targetIndicatorGo) return;
    targetIndicatorGo = world().Instantiate(targetIndicatorTemplate, &parentView->transform());
    if (!targetIndicatorGo) return;
    m_icon = ChildNamed(*targetIndicatorGo, "Icon");
    m_iconImage = m_icon ? m_icon->GetComponent<engine::Image>() : nullptr;
    m_Cursor = ChildNamed(*targetIndicatorGo, "Cursor");
    m_cursorImage = m_Cursor ? m_Cursor->GetComponent<engine::Image>() : nullptr;
    m_name = ChildNamed(*targetIndicatorGo, "Name");
    m_nameText = m_name ? m_name->GetComponent<engine::Text>() : nullptr;
    if (m_nameText) m_nameText->text = targetName;
    ChangeCursorColor(targetColor);
    targetIndicatorGo->SetActive(true);
    IsInited = true;
}

void MyTargetIndicator::ChangeCursorColor(engine::vec4 c) {
    if (m_iconImage) m_iconImage->color = c;
    if (m_cursorImage) m_cursorImage->color = c;
}

engine::Camera* MyTargetIndicator::ViewingCamera() const {
    // A set camera counts only while it is active and enabled; otherwise the search falls back to
    // a camera that renders this object.
    if (mainCamera && mainCamera->isActiveAndEnabled()) return mainCamera.get();
    return engine::Camera::FirstRendering(world(), gameObject());
}

void MyTargetIndicator::LateUpdate() {
    if (!IsInited || !targetIndicatorGo) return;
    const engine::Camera* camera = ViewingCamera();
    // No camera shows the object: nothing to point at.
    if (!camera) {
        targetIndicatorGo->SetActive(false);
        return;
    }
    const bool seen = IndicatorPlacement::OnScreen(camera->WorldToViewportPoint(transform().position()));
    // With ShowOffWhenSeen false the label stays active even while its object is on the screen.
    targetIndicatorGo->SetActive(!(ShowOffWhenSeen && seen));
    Place(*camera);
}

void MyTargetIndicator::Place(const engine::Camera& camera) {
    auto* rect = targetIndicatorGo->GetComponent<engine::RectTransform>();
    const auto* parentRect = parentView ? parentView->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !parentRect) return;
    const float scale = parentRect->CanvasScale() > 0.0f ? parentRect->CanvasScale() : 1.0f;
    // The edge buffer is in canvas units and the screen point in pixels, so the buffer is scaled
    // up here and the result scaled down below. At a scale of 2, a buffer of 40 becomes 80 pixels,
    // and a point 300 pixels from the parent's corner lands at 150 units.
    const vec2 screen = IndicatorPlacement::ScreenPoint(camera, transform().position(), m_edgeBuffer * scale);
    rect->anchoredPosition = (screen - parentRect->ScreenRect().min) / scale;
    auto* cursor = m_Cursor ? m_Cursor->GetComponent<engine::RectTransform>() : nullptr;
    if (!cursor) return;
    // The cursor leans from the screen's centre towards the object.
    const engine::vec4 pixels = camera.pixelRect();
    const vec2 fromCentre = screen - vec2(pixels.x + pixels.z * 0.5f, pixels.y + pixels.w * 0.5f);
    const float length = glm::length(fromCentre);
    // Only the direction matters, so the offset is normalised to a fixed reach: (300, 400) has
    // length 500 and gives (27.6, 36.8). Near the centre the length is almost zero, and the guard
    // avoids dividing by it.
    cursor->anchoredPosition = length > 1e-3f ? fromCentre / length * kCursorReach : vec2(0.0f);
}

void MyTargetIndicator::OnDestroy() {
    if (targetIndicatorGo) world().Destroy(targetIndicatorGo.get());
}
