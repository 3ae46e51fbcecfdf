/*
 * Sends the game's events to the one SDK object held in `sdk_`, which exists between StartLog and
 * StopLog. Most events pass through WithDevice, which adds the device id; LogRewardVideo and
 * SavePlayTimes go straight to the SDK.
 */
#include "services/data_log.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "services/platform_bridge.h"

#ifndef ORRERY_TALKINGDATA_APP_ID
#define ORRERY_TALKINGDATA_APP_ID ""
#endif

std::string DataLog::TalkingdataAppID = ORRERY_TALKINGDATA_APP_ID;

bool DataLog::IsWellFormedAppId(const std::string& id) {
    return id.size() == 32 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

TalkingDataSdk& DataLog::Sdk() {
    // A base-class object stands in while there is no session, so callers need no null check.
    static TalkingDataSdk none;
    return sdk_ ? *sdk_ : none;
}

void DataLog::StartLog() {
    // The old session is dropped first, so a refused id leaves analytics off even after an earlier
    // good start.
    sdk_.reset();
    if (!IsWellFormedAppId(TalkingdataAppID)) {
        // Compared with the last refused id, so repeated starts do not repeat the message.
        // `rejectedAppId_` begins empty, so an empty id is refused without one.
        if (rejectedAppId_ != TalkingdataAppID) {
            engine::Log::Error("analytics: the TalkingData app id of this build is not 32 upper-case hexadecimal "
                               "digits; analytics are off");
        }
        rejectedAppId_ = TalkingdataAppID;
        return;
    }
    sdk_ = PlatformBridge<TalkingDataSdk>::Make();
    sdk_->OnStart(TalkingdataAppID, "TalkingData");
    sdk_->SetAnonymousAccount(sdk_->GetDeviceId());
}

void DataLog::StopLog() {
    Sdk().OnEnd();
    sdk_.reset();
}

void DataLog::WithDevice(const std::string& eventId, EventParams parameters) {
    // `parameters` is this function's own copy; a "deviceID" already in it is overwritten.
    parameters["deviceID"] = Sdk().GetDeviceId();
    Sdk().OnEvent(eventId, parameters);
}

// The seconds go out as text, unlike the number in SavePlayTimes.
void DataLog::LogOnePlayTime(int seconds) { WithDevice("OncePlayTime", {{"seconds", std::to_string(seconds)}}); }

void DataLog::LogRewardVideo(const std::string& videoType) { Sdk().OnEvent("RewardedVideo", {{"VideoType", videoType}}); }

void DataLog::FinishLayer(const std::string& levelID) { WithDevice("FinishLayer", {{"Layer", levelID}}); }

void DataLog::FinishLayer2(int /*galaxyIndex*/, int /*planetIndex*/, int /*layerIndex*/) {}

// Sends both an event and a mission: level "7" gives FinishLevel and the mission "Level 7
// Completed".
void DataLog::FinishLevel(const std::string& levelID) {
    WithDevice("FinishLevel", {{"level", levelID}});
    Sdk().OnMissionCompleted(fmt::format("Level {0} Completed", levelID));
}

void DataLog::FailLevel(const std::string& levelID) {
    WithDevice("FailLevel", {{"level", levelID}});
    // A failed level uses the same mission call and is told apart only by its text, such as
    // "FailLevel 7".
    Sdk().OnMissionCompleted(fmt::format("FailLevel {0}", levelID));
}

void DataLog::LogGalaxyItemClick(const std::string& galaxyName) { WithDevice("GalaxyClick", {{"galaxyName", galaxyName}}); }

void DataLog::LogTutorBegin() { WithDevice("Tutor_Begin"); }

void DataLog::LogTutorFinish() { WithDevice("Tutor_Finish"); }

void DataLog::LogOpenShopView() { WithDevice("OpenShopView"); }

void DataLog::SavePlayTimes(int playTimes) { Sdk().OnEvent("PlayTimes", {{"playTimes", playTimes}}); }

void DataLog::LogLevel_1_Done() { WithDevice("Level_1_Done"); }

void DataLog::LogLevel_10_Done() { WithDevice("Level_10_Done"); }

void DataLog::LogLevel_20_Done() { WithDevice("Level_20_Done"); }
