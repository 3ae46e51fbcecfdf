#pragma once
// What the desktop backend itself shows over the game, on a canvas of its own above every
// other: the stats line of F3 (frames per second, the median and worst frame time of the last
// second, triangles drawn) and, for a moment, a notice such as where a screenshot went. Its
// objects are made on first use, survive scene loads and take no touches.
#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/platform/sdl/frame_stats.h"

namespace engine {

class GameObject;
class Text;
class World;

class BackendOverlay {
public:
    static constexpr double kNoticeSeconds = 2.0;

    void ToggleStats() { statsShown_ = !statsShown_; }
    bool statsShown() const { return statsShown_; }
    // Shows `text` beside a picture icon until `now` + kNoticeSeconds (real seconds).
    void ShowNotice(std::string text, double now);
    // Fills, shows or hides the overlay; once a frame, before the UI is drawn.
    void Update(World& world, double now, const FrameStats::Summary& frames, std::uint64_t triangles);

    // The stats line as shown: "60 fps  16.7 ms median  18.2 ms worst  12 345 triangles".
    static std::string StatsLine(const FrameStats::Summary& frames, std::uint64_t triangles);

private:
    void Build(World& world);

    bool statsShown_ = false;
    std::string notice_;
    double noticeUntil_ = -1.0;
    Ref<GameObject> root_;
    Ref<GameObject> statsPlate_;
    Ref<Text> statsText_;
    Ref<GameObject> noticePlate_;
    Ref<Text> noticeText_;
};

}  // namespace engine
