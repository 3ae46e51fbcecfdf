#pragma once
// Keeps an object in sight: whatever on the "Building" or "Culling" layers stands on the line
// from it to the camera is drawn with `transparentMat` until it is out of the way, and then
// gets its own material back. One object at a time is faded.
#include <cstdint>
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

class CameraTransparent : public engine::Component {
public:
    // The game's own layers for what may stand between the camera and what it keeps in sight.
    static constexpr int BuildingLayer = 10;
    static constexpr int CullingLayer = 11;

    engine::Ref<engine::GameObject> mainPlayer;
    engine::Ref<engine::GameObject> last_obj;
    std::uint32_t buildingLayer = 0;
    std::shared_ptr<engine::Material> transparentMat;
    std::shared_ptr<engine::Material> lastWallMat;

protected:
    void Start() override;
    void Update() override;

private:
    void RestoreLast();
};
