#pragma once
// Touch feedback through the device's haptics service. `Vibrate(kind)` follows the player's
// vibration switch; the plain and notification forms do not. Purchases tick by their size.
// Here rather than with the other services because production (in core) ticks on every purchase.
#include "engine/platform/haptics.h"

using ImpactFeedback = engine::HapticKind;
enum class NotificationFeedback { Success = 0, Warning = 1, Error = 2 };

class HapticManager {
public:
    HapticManager() = delete;

    static void Vibrate(ImpactFeedback impactFeedback);
    static void Vibrate();
    static void Vibrate(NotificationFeedback notificationFeedback);
    // Light for one grade, medium for ten, heavy for any other amount.
    static ImpactFeedback ImpactOfPurchase(int amount);
};
