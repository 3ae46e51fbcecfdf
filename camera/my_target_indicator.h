#pragma once
// A label that follows one object on the screen. While the object is in view the label can
// step aside (ShowOffWhenSeen); behind the camera or off the screen it waits at the screen's
// edge on the object's side, its cursor leaning towards the object, so the player knows where
// to turn. The label lives under "Canvas/IndicatorView" and goes with its object.
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MyTargetIndicator : public engine::Component {
public:
    static constexpr float kCursorReach = 46.0f;  // reference pixels from the icon's centre

    // Set to follow through one camera; otherwise the first active camera that draws the object.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> m_icon;
    engine::Ref<engine::Image> m_iconImage;
    engine::Ref<engine::GameObject> m_Cursor;
    engine::Ref<engine::Image> m_cursorImage;
    engine::Ref<engine::GameObject> parentView;
    engine::Ref<engine::GameObject> m_name;
    engine::Ref<engine::Text> m_nameText;
    std::string targetIndicatorTemplate;
    engine::Ref<engine::GameObject> targetIndicatorGo;
    float m_edgeBuffer = 40.0f;
    bool ShowOffWhenSeen = true;
    bool IsInited = false;
    std::string targetName;
    engine::vec4 targetColor{1.0f};

    void Init(const std::string& _name, engine::vec4 _color);
    void ChangeCursorColor(engine::vec4 c);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Camera* ViewingCamera() const;
    void Place(const engine::Camera& camera);
};
