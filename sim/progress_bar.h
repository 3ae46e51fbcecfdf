#pragma once
// A line on the terminal showing simulated time against wall time, redrawn a few times a
// second; silent unless stdout is a terminal, so logs and pipes stay clean.
#include <chrono>
#include <cstdio>
#include <string>

class ProgressBar {
public:
    ProgressBar(double totalSeconds, std::FILE* out);
    // Redraws when enough wall time has passed since the last drawing.
    void Show(double simulatedSeconds);
    // The last drawing, and the end of its line.
    void Finish(double simulatedSeconds);
    double wallSeconds() const;
    // The line itself: the bar, simulated and wall time, and the speed.
    static std::string Line(double simulatedSeconds, double totalSeconds, double wallSeconds);

private:
    using Clock = std::chrono::steady_clock;
    void Draw(double simulatedSeconds);

    double total_;
    std::FILE* out_;
    bool terminal_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_ = start_;
};
