/*
 * Forwards a custom event key to the AppsFlyerBridge that PlatformBridge supplies.
 */
#include "services/ga_bridge.h"

#include "services/platform_bridge.h"

namespace QUOR {

void AppsFlyerLog::CustomerEvent(const char* key) { PlatformBridge<AppsFlyerBridge>::Get().CustomerEvent(key); }

}  // namespace QUOR
