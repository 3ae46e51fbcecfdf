#pragma once
// Holds back what the system libraries print straight to stderr while SDL starts (display
// servers and GL drivers warning about settings that mean nothing to a player), so the
// player's first line is ours. What was held back goes to the log at debug level.
namespace engine {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
    int held_ = -1;
};

}  // namespace engine
