/*
 * Formats and prints a single console line that overwrites itself. Show limits how often it is
 * drawn, Finish draws once more regardless of the limit and ends the line, and both do nothing
 * when the output is not a terminal.
 */
#include "sim/progress_bar.h"

#include <unistd.h>

#include <algorithm>

#include <fmt/format.h>

namespace {

constexpr int kWidth = 30;
constexpr auto kRedraw = std::chrono::milliseconds(200);

}  // namespace

// The null test comes first, so fileno is not called without a stream.
ProgressBar::ProgressBar(double totalSeconds, std::FILE* out)
    : total_(totalSeconds), out_(out), terminal_(out && isatty(fileno(out))) {}

double ProgressBar::wallSeconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

std::string ProgressBar::Line(double simulatedSeconds, double totalSeconds, double wallSeconds) {
    // A total of zero counts as complete, and the clamp keeps the bar within its width.
    const double share = totalSeconds > 0 ? std::clamp(simulatedSeconds / totalSeconds, 0.0, 1.0) : 1.0;
    // Rounded down: 1800 s of 7200 s is a share of 0.25, so 7 of the 30 places are filled.
    const int filled = static_cast<int>(share * kWidth);
    const double speed = wallSeconds > 0 ? simulatedSeconds / wallSeconds : 0.0;
    return fmt::format("[{}{}] {:.2f} / {:.2f} simulated h, {:.0f} s wall, {:.0f}x", std::string(filled, '#'),
                       std::string(kWidth - filled, '.'), simulatedSeconds / 3600.0, totalSeconds / 3600.0,
                       wallSeconds, speed);
}

void ProgressBar::Draw(double simulatedSeconds) {
    std::fprintf(out_, "\r%s", Line(simulatedSeconds, total_, wallSeconds()).c_str());
    // The line has no newline yet, so a buffered stream could hold it back without the flush.
    std::fflush(out_);
}

void ProgressBar::Show(double simulatedSeconds) {
    if (!terminal_) return;
    const auto now = Clock::now();
    // The last drawing time starts at construction, so nothing appears in the first 200 ms.
    if (now - last_ < kRedraw) return;
    last_ = now;
    Draw(simulatedSeconds);
}

void ProgressBar::Finish(double simulatedSeconds) {
    if (!terminal_) return;
    Draw(simulatedSeconds);
    std::fputc('\n', out_);
}
