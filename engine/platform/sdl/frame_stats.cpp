/*
 * Queues frames by end time, dropping those that leave the window at each Add, and computes the
 * summary on request from a sorted copy of their times.
 */
#include "engine/platform/sdl/frame_stats.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr double kWindowSeconds = 1.0;

}  // namespace

void FrameStats::Add(double now, double frameSeconds) {
    frames_.push_back({now, frameSeconds});
    while (!frames_.empty() && frames_.front().end <= now - kWindowSeconds) frames_.pop_front();
}

FrameStats::Summary FrameStats::Summarise() const {
    Summary summary;
    if (frames_.empty()) return summary;
    std::vector<double> times;
    times.reserve(frames_.size());
    for (const Frame& frame : frames_) times.push_back(frame.seconds * 1000.0);
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    // Times of 10, 12, 16 and 40 ms give (12 + 16) / 2 = 14.
    summary.medianMs = times.size() % 2 ? times[middle] : 0.5 * (times[middle - 1] + times[middle]);
    summary.worstMs = times.back();
    // The window lasts one second, so the count is already the rate.
    summary.framesPerSecond = static_cast<int>(frames_.size());
    return summary;
}

}  // namespace engine
