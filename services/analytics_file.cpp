/*
 * Turns analytics calls into JSON lines appended to a file. The event methods only build an
 * object; Write stamps the time, moves a full file aside, appends and flushes. After one failed
 * write, failed_ makes this object drop all later lines. UseAnalyticsFile registers the factory
 * that makes it.
 */
#include "services/analytics_file.h"

#include <chrono>
#include <fstream>
#include <random>
#include <system_error>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "services/platform_bridge.h"

namespace {

std::string UtcNow() {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", now);
}

nlohmann::json ToJson(const EventParams& parameters) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& parameter : parameters) {
        const std::string& key = parameter.first;  // a lambda cannot capture a structured binding in clang 14
        std::visit([&object, &key](const auto& v) { object[key] = v; }, parameter.second);
    }
    return object;
}

}  // namespace

AnalyticsFile::AnalyticsFile(std::filesystem::path folder, std::uintmax_t maxBytes)
    : path_(folder / kFileName), older_(folder / kOlderFileName), maxBytes_(maxBytes) {}

void AnalyticsFile::OnStart(const std::string& /*appId*/, const std::string& channelId) {
    Write({{"start", channelId}});
}

void AnalyticsFile::OnEnd() { Write({{"end", true}}); }

void AnalyticsFile::OnEvent(const std::string& eventId, const EventParams& parameters) {
    // Parameters sit in their own nested object, so one called "name" or "time" cannot overwrite
    // the line's own keys.
    Write({{"name", eventId}, {"params", ToJson(parameters)}});
}

std::string AnalyticsFile::GetDeviceId() {
    std::string id = engine::PlayerPrefs::GetString(kDeviceIdPref);
    if (!id.empty()) return id;
    std::random_device seed;
    std::mt19937_64 random(static_cast<std::uint64_t>(seed()) << 32U | seed());
    id = fmt::format("{:016X}", random());
    engine::PlayerPrefs::SetString(kDeviceIdPref, id);
    return id;
}

void AnalyticsFile::SetAnonymousAccount(const std::string& accountId) {
    Write({{"account", accountId}, {"type", "anonymous"}});
}

void AnalyticsFile::OnMissionCompleted(const std::string& missionId) { Write({{"mission", missionId}}); }

void AnalyticsFile::Write(nlohmann::json line) {
    if (failed_) return;
    line["time"] = UtcNow();
    std::error_code error;
    // For a missing file file_size returns the largest value and sets the error, so the second
    // test is needed to skip the rename. The check precedes the append, so a file can pass the
    // limit by its last line.
    if (std::filesystem::file_size(path_, error) >= maxBytes_ && !error) {
        std::filesystem::rename(path_, older_, error);
    }
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    out << line.dump() << '\n';
    // A stream that failed to open stays failed through the write, so this one test covers
    // opening, writing and flushing.
    if (out.flush()) return;
    failed_ = true;
    engine::Log::Warning("analytics: cannot write " + path_.string() + "; events of this run are not kept");
}

void UseAnalyticsFile(const std::filesystem::path& folder) {
    PlatformBridge<TalkingDataSdk>::SetFactory([folder]() -> std::unique_ptr<TalkingDataSdk> {
        // Read each time the factory runs, not when it is installed; an absent setting counts as
        // on.
        if (engine::PlayerPrefs::GetInt(kAnalyticsPref, 1) == 0) return nullptr;
        return std::make_unique<AnalyticsFile>(folder);
    });
}
