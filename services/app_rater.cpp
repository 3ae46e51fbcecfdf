/*
 * Forwards both static calls to the AppRaterBridge that the platform bridge supplies.
 */
#include "services/app_rater.h"

#include "services/platform_bridge.h"

void AppRater::SetFirstShowTime(int hours) { PlatformBridge<QUOR::AppRaterBridge>::Get().SetFirstShowTime(hours); }

void AppRater::ShowRatingDialog() { PlatformBridge<QUOR::AppRaterBridge>::Get().ShowRatingDialog(); }
