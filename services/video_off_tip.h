#pragma once
// What a video-gated control says when this device has no video service (the settings' video
// switch is off): a short toast, so a press never silently does nothing.
namespace engine {
class Button;
class World;
}  // namespace engine

class VideoOffTip {
public:
    static constexpr int SortingOrder = 9000;  // over every screen, under a playing video

    // Shows the toast; a press while it shows starts it again rather than stacking another.
    static void Show(engine::World& world);
    // Makes a disabled `button` answer a press with the toast.
    static void ExplainWhenPressed(engine::Button& button);
};
