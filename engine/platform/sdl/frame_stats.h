#pragma once
// Frame times of the last second, for the stats overlay: frames per second and the median and
// worst frame time.
#include <deque>

namespace engine {

class FrameStats {
public:
    struct Summary {
        int framesPerSecond = 0;
        double medianMs = 0.0;
        double worstMs = 0.0;
    };

    // A frame that ended at `now` (seconds) after `frameSeconds`.
    void Add(double now, double frameSeconds);
    Summary Summarise() const;

private:
    struct Frame {
        double end;
        double seconds;
    };
    std::deque<Frame> frames_;
};

}  // namespace engine
