#pragma once
// Shared part of the two overview cameras: one floating name label per shown body of
// `planetsParent`, built when the component is enabled and cleared when it is disabled, each
// kept over its body (or pinned to the screen's edge on its side) every frame. The cameras
// differ in which labels they show and how they size them with distance.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class Camera;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class UltimateOrbitCamera;

class OverlookLabels : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<UltimateOrbitCamera> curOrbit;
    engine::Ref<engine::GameObject> indicatorParent;
    std::string indicatorTemplate;
    engine::Ref<engine::Transform> planetsParent;
    std::vector<engine::Ref<engine::Transform>> targetList;
    std::vector<engine::Ref<engine::GameObject>> indicatorList;
    std::vector<engine::Ref<engine::Text>> nameTextList;

    // The object name a target's label tells: its body's, the body being the target's first
    // child where the target is an orbit holder.
    static std::string TargetName(const engine::Transform& target);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The text control of a freshly made label, and whether it starts shown.
    virtual engine::Text* LabelText(engine::GameObject& label) const = 0;
    virtual std::string NameTerm(const engine::Transform& target) const { return TargetName(target); }
    virtual bool StartsShown(size_t index) const = 0;
    // Size and lift one label for the camera's distance to its target.
    virtual void Size(size_t index, float distance) = 0;
    // A label that is back inside the margins.
    virtual void Reveal(size_t index);
    virtual void Prepare() {}

    static void SetLocalHeight(engine::GameObject& child, float height);

private:
    void BuildLabels();
    void ClearLabels();
    void Place(size_t index);
    // Slides the name of label `index` (placed at `x` in a parent `width` wide) clear of the screen's sides.
    void KeepNameOnScreen(size_t index, float x, float width);
};
