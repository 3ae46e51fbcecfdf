#pragma once
// Haptic feedback of the device. Phones set a device; the desktop has none, so a request
// does nothing there. Static like the platform service it stands for.
#include <functional>

namespace engine {

enum class HapticKind { Light, Medium, Heavy };

class Haptics {
public:
    using Device = std::function<void(HapticKind)>;
    static void SetDevice(Device device);
    static void Play(HapticKind kind);
    // Whether a device answers (a phone's motor); false on the desktop.
    static bool HasDevice();
};

}  // namespace engine
