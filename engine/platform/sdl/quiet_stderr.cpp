/*
 * Points the stderr descriptor at a temporary file for the object's lifetime, then restores it and
 * logs what was caught. If the file or the redirection fails, stderr stays as it was and only the
 * log lines are held.
 */
#include "engine/platform/sdl/quiet_stderr.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

QuietStderr::QuietStderr() {
    // The log's own lines wait in memory (the sink may be the default one, onto stderr).
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) { ours_.push_back({level, std::string(text)}); });
    char pattern[] = "/tmp/orrery-stderr-XXXXXX";
    held_ = mkstemp(pattern);
    if (held_ < 0) return;
    // The nameless file lives on through held_ and vanishes when that closes.
    unlink(pattern);
    fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    if (saved_ < 0 || dup2(held_, STDERR_FILENO) < 0) {
        if (saved_ >= 0) close(saved_);
        // Tells the destructor there is nothing to restore.
        saved_ = -1;
    }
}

QuietStderr::~QuietStderr() {
    if (saved_ >= 0) {
        fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    // Restored before the replay, or Write would append to ours_ while it is being walked.
    Log::SetSink(previous_);
    for (const Line& line : ours_) Log::Write(line.level, line.text);
    if (held_ < 0) return;
    std::string text;
    char buffer[512];
    // The writes left the shared file offset at the end.
    lseek(held_, 0, SEEK_SET);
    for (ssize_t n; (n = read(held_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(held_);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!text.empty()) Log::Debug("held back from stderr while SDL started: " + text);
}

}  // namespace engine
