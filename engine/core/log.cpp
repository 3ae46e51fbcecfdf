/*
 * Filters log lines by level and hands them to one replaceable sink. Level, sink and mutex live in
 * a single shared state, and each access takes the lock. LogCapture swaps its own sink in and
 * later puts the old one back.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void WriteToStderr(LogLevel level, std::string_view message) {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

// The log is reached from loader threads too, so the sink is guarded.
struct LogState {
    std::mutex mutex;
    Log::Sink sink = WriteToStderr;
    LogLevel minimum = LogLevel::Info;
};

LogState& State() {
    // Created on first use, so logging also works during static initialisation.
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    // Held while the sink runs, so a sink must not log or change the log settings itself: the
    // mutex is not recursive.
    std::lock_guard lock(state.mutex);
    if (level < state.minimum || !state.sink) return;
    state.sink(level, message);
}

void Log::SetMinimumLevel(LogLevel level) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

Log::Sink Log::SetSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::swap(state.sink, sink);
    return sink;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, and nested captures must end in reverse order to
    // restore the right sink.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
