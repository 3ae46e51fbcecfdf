#pragma once
// The game's analytics: one static class whose operations the game calls at fixed moments,
// each sending one event to the analytics SDK (services/talking_data_sdk.h). Events before a
// start, or after a start refused for a malformed app id, go nowhere. Main thread only.
#include <memory>
#include <string>

#include "services/talking_data_sdk.h"

class DataLog {
public:
    // A setting of the build (ORRERY_TALKINGDATA_APP_ID): 32 upper-case hexadecimal digits.
    // It is a credential: never logged or shown.
    static std::string TalkingdataAppID;

    static bool IsWellFormedAppId(const std::string& id);

    // The session: starts the SDK with the app id and the channel "TalkingData", then sets the
    // account to the device id, anonymous. A malformed id says so once and keeps analytics off.
    static void StartLog();
    static void StopLog();

    static void LogOnePlayTime(int seconds);
    static void LogRewardVideo(const std::string& videoType);
    static void FinishLayer(const std::string& levelID);
    // Kept for callers that pass the parts of a layer id; sends nothing.
    static void FinishLayer2(int galaxyIndex, int planetIndex, int layerIndex);
    static void FinishLevel(const std::string& levelID);
    static void FailLevel(const std::string& levelID);
    static void LogGalaxyItemClick(const std::string& galaxyName);
    static void LogTutorBegin();
    static void LogTutorFinish();
    static void LogOpenShopView();
    static void SavePlayTimes(int playTimes);
    static void LogLevel_1_Done();
    static void LogLevel_10_Done();
    static void LogLevel_20_Done();

private:
    // Sends `eventId` with `parameters` and the device id.
    static void WithDevice(const std::string& eventId, EventParams parameters = {});
    static TalkingDataSdk& Sdk();

    static inline std::unique_ptr<TalkingDataSdk> sdk_;
    static inline std::string rejectedAppId_;
};
