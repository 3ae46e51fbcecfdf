#pragma once
// The desktop's analytics: every SDK call becomes one JSON line (what, parameters, UTC time) in
// "analytics.jsonl" in the data folder, which is also what tests read. At `kMaxBytes` the file
// moves to "analytics.1.jsonl" (replacing the older one) and a new one starts. A file that
// cannot be written is said once and then skipped; the game goes on.
#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "services/talking_data_sdk.h"

class AnalyticsFile : public TalkingDataSdk {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOlderFileName = "analytics.1.jsonl";
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;
    // The desktop's stand-in for the SDK's device id: made once, then kept in the store.
    static constexpr const char* kDeviceIdPref = "PREF_ANALYTICS_DEVICE_ID";

    explicit AnalyticsFile(std::filesystem::path folder, std::uintmax_t maxBytes = kMaxBytes);

    // The app id is checked by the caller and never written.
    void OnStart(const std::string& appId, const std::string& channelId) override;
    void OnEnd() override;
    void OnEvent(const std::string& eventId, const EventParams& parameters) override;
    std::string GetDeviceId() override;
    void SetAnonymousAccount(const std::string& accountId) override;
    void OnMissionCompleted(const std::string& missionId) override;

private:
    void Write(nlohmann::json line);

    std::filesystem::path path_;
    std::filesystem::path older_;
    std::uintmax_t maxBytes_;
    bool failed_ = false;
};

// `orrery` without `--no-analytics`: the analytics of this run go to the file in `folder`,
// unless the setting `kAnalyticsPref` is 0.
inline constexpr const char* kAnalyticsPref = "PREF_ANALYTICS";
void UseAnalyticsFile(const std::filesystem::path& folder);
