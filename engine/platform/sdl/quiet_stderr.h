#pragma once
// Holds back what the system libraries print straight to stderr while SDL starts (display
// servers, GL and sound drivers listing settings and devices that mean nothing to a player),
// so the player's first line is ours. What was held back goes to the log at debug level; our
// own log lines of that span are kept and written after it, in order.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    struct Line {
        LogLevel level;
        std::string text;
    };
    int saved_ = -1;
    int held_ = -1;
    Log::Sink previous_;
    std::vector<Line> ours_;
};

}  // namespace engine
