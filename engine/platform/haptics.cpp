/*
 * Forwards haptic requests to one process-wide callback; with none set they are dropped.
 */
#include "engine/platform/haptics.h"

namespace engine {
namespace {
Haptics::Device& CurrentDevice() {
    static Haptics::Device device;
    return device;
}
}  // namespace

void Haptics::SetDevice(Device device) { CurrentDevice() = std::move(device); }

bool Haptics::HasDevice() { return static_cast<bool>(CurrentDevice()); }

void Haptics::Play(HapticKind kind) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (CurrentDevice()) CurrentDevice()(kind);
}

}  // namespace engine
