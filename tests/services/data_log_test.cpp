// The analytics events: each operation's event and parameters, the refused app id, the play
// time of a session, and the desktop's event file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/analytics_file.h"
#include "services/data_log.h"
#include "services/data_log_script.h"
#include "services/platform_bridge.h"
#include "services_fixture.h"

namespace {

// Every SDK call, as one line of text.
class RecordingSdk : public TalkingDataSdk {
public:
    // The recorder writes into a list owned by the fixture, so the calls can still be read after
    // the bridge has dropped the SDK object.
    explicit RecordingSdk(std::vector<std::string>& calls) : calls_(calls) {}
    void OnStart(const std::string& appId, const std::string& channel) override {
        calls_.push_back("start " + appId + " " + channel);
    }
    void OnEnd() override { calls_.push_back("end"); }
    void OnEvent(const std::string& id, const EventParams& parameters) override {
        std::string line = id;
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=";
            // Integers get a "#" so that a number and its text form stay apart: playTimes=#7 was
            // sent as an int, seconds=42 as a string.
            line += std::holds_alternative<int>(value) ? "#" + std::to_string(std::get<int>(value))
                                                       : std::get<std::string>(value);
        }
        calls_.push_back(line);
    }
    std::string GetDeviceId() override { return "DEV"; }
    void SetAnonymousAccount(const std::string& id) override { calls_.push_back("account " + id); }
    void OnMissionCompleted(const std::string& id) override { calls_.push_back("mission " + id); }

private:
    std::vector<std::string>& calls_;
};

// Puts the recorder behind the real DataLog functions, so that a test compares lines of text with
// what the SDK would have received.
class DataLogTest : public ServicesTest {
protected:
    DataLogTest() {
        PlatformBridge<TalkingDataSdk>::SetFactory([this] { return std::make_unique<RecordingSdk>(calls); });
        DataLog::TalkingdataAppID = kAppId;
    }
    ~DataLogTest() override {
        // The session is stopped while the recorder's factory is still set, and the list it writes
        // to outlives this body because members are destroyed afterwards.
        DataLog::StopLog();
        PlatformBridge<TalkingDataSdk>::SetFactory(nullptr);
        // The app id is static and shared by all tests, so one that replaced it with a malformed
        // id must not leave it behind.
        DataLog::TalkingdataAppID = kAppId;
    }
    // Hands over the calls so far and leaves the list empty, so each check sees only what came
    // after the previous one.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    static constexpr const char* kAppId = "0123456789ABCDEF0123456789ABCDEF";
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(DataLogTest, TheSessionStartsWithTheAppIdAndTheDevicesAnonymousAccount) {
    DataLog::StartLog();
    DataLog::StopLog();
    // The account name is what GetDeviceId returned. That query leaves no line of its own in the
    // recorder.
    EXPECT_EQ(Take(), (std::vector<std::string>{"start 0123456789ABCDEF0123456789ABCDEF TalkingData", "account DEV",
                                                "end"}));
}

TEST_F(DataLogTest, EachOperationSendsItsEventAndParameters) {
    struct Case {
        std::function<void()> call;
        std::vector<std::string> sent;
    };
    // Each row pairs an operation with the exact lines it must produce. An empty list, as for
    // FinishLayer2, means nothing is sent, while finishing or failing a level sends both an event
    // and a mission.
    const std::vector<Case> cases = {
        {[] { DataLog::LogOnePlayTime(42); }, {"OncePlayTime deviceID=DEV seconds=42"}},
        {[] { DataLog::LogRewardVideo("Boost"); }, {"RewardedVideo VideoType=Boost"}},
        {[] { DataLog::FinishLayer("1_Planet2_Layer3"); }, {"FinishLayer Layer=1_Planet2_Layer3 deviceID=DEV"}},
        {[] { DataLog::FinishLayer2(1, 2, 3); }, {}},
        {[] { DataLog::FinishLevel("Earth"); }, {"FinishLevel deviceID=DEV level=Earth", "mission Level Earth Completed"}},
        {[] { DataLog::FailLevel("Mars"); }, {"FailLevel deviceID=DEV level=Mars", "mission FailLevel Mars"}},
        {[] { DataLog::LogGalaxyItemClick("3"); }, {"GalaxyClick deviceID=DEV galaxyName=3"}},
        {[] { DataLog::LogTutorBegin(); }, {"Tutor_Begin deviceID=DEV"}},
        {[] { DataLog::LogTutorFinish(); }, {"Tutor_Finish deviceID=DEV"}},
        {[] { DataLog::LogOpenShopView(); }, {"OpenShopView deviceID=DEV"}},
        {[] { DataLog::SavePlayTimes(7); }, {"PlayTimes playTimes=#7"}},
        {[] { DataLog::LogLevel_1_Done(); }, {"Level_1_Done deviceID=DEV"}},
        {[] { DataLog::LogLevel_10_Done(); }, {"Level_10_Done deviceID=DEV"}},
        {[] { DataLog::LogLevel_20_Done(); }, {"Level_20_Done deviceID=DEV"}},
    };
    DataLog::StartLog();
    // Drops the start and account lines, which would otherwise be counted against the first case.
    Take();
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].call();
        EXPECT_EQ(Take(), cases[i].sent) << "case " << i;
    }
}

TEST_F(DataLogTest, AMalformedAppIdSaysSoOnceWithoutTheIdAndSendsNothing) {
    // A well-formed id is 32 upper-case hexadecimal digits. The bad ones are, in order, empty, in
    // lower case, 31 characters long, 33 characters long, and 32 long but ending in G.
    for (const char* bad : {"", "0123456789abcdef0123456789abcdef", "0123456789ABCDEF0123456789ABCDE",
                            "0123456789ABCDEF0123456789ABCDEFF", "0123456789ABCDEF0123456789ABCDEG"}) {
        EXPECT_FALSE(DataLog::IsWellFormedAppId(bad)) << bad;
    }
    engine::LogCapture log;
    DataLog::TalkingdataAppID = "0123456789abcdef0123456789abcdef";
    // Three sessions go through with the same bad id, so a message repeated per session or per
    // event would push the count above one.
    for (int start = 0; start < 3; ++start) {
        DataLog::StartLog();
        DataLog::FinishLevel("Sun");
        DataLog::StopLog();
    }
    EXPECT_TRUE(Take().empty());
    int said = 0;
    for (const auto& line : log.lines()) {
        said += line.text.find("app id") != std::string::npos ? 1 : 0;
        // Every captured line is searched, not just the complaint, for the digits the id begins
        // with.
        EXPECT_EQ(line.text.find("0123456789"), std::string::npos) << "the id is never logged";
    }
    EXPECT_EQ(said, 1);
}

TEST_F(DataLogTest, ThePlayTimeGoesOnceAtTheFirstPauseInWholeSeconds) {
    auto* script = world.CreateObject("DataLogScript").AddComponent<DataLogScript>();
    Seconds(2.0);
    // Removes the calls made when the script started the session, so the list compared below
    // begins with the play time.
    Take();
    Seconds(3.6);
    app.Pause(true);
    app.Pause(false);
    Seconds(2.0);
    app.Pause(true);
    app.Pause(false);
    // The time runs from the script's start: 2.0 + 3.6 = 5.6 s, cut to 5 and not rounded to 6. The
    // second pause, about 2 s later, adds nothing.
    EXPECT_EQ(Take(), (std::vector<std::string>{"OncePlayTime deviceID=DEV seconds=5"})) << "5.6 s since it started";
    EXPECT_TRUE(script->isTimeLogged);
    app.Quit();
    EXPECT_EQ(Take(), (std::vector<std::string>{"end"}));
    world.Destroy(&script->gameObject());
    // Destroying the script after the quit takes the other way of ending a session, which must not
    // send a second end.
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "a quit session ends once";
}

TEST_F(DataLogTest, WithoutAPauseThePlayTimeGoesWhenTheSessionEnds) {
    auto* script = world.CreateObject("DataLogScript").AddComponent<DataLogScript>();
    Seconds(1.0);
    Take();
    Seconds(5.0);
    // No pause has reported the time, so the destruction has to do it, and the event must go out
    // before the session's end: 1.0 + 5.0 gives 6 whole seconds.
    world.Destroy(&script->gameObject());
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OncePlayTime deviceID=DEV seconds=6", "end"}));
}

namespace {

// Gives each test a folder named after itself, so tests running side by side don't write to the
// same file.
class AnalyticsFileTest : public ServicesTest {
protected:
    AnalyticsFileTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("orrery-analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that broke off may have left files behind, and old lines would upset the counts.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~AnalyticsFileTest() override { std::filesystem::remove_all(folder); }

    std::vector<nlohmann::json> Lines(const char* name = AnalyticsFile::kFileName) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder / name);
        // Parsing throws on anything but complete JSON, so a line that is cut short or holds two
        // records fails the test. A file that doesn't exist gives an empty list.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path folder;
};

}  // namespace

TEST_F(AnalyticsFileTest, EachEventIsOneJsonLineWithItsParametersAndTime) {
    AnalyticsFile file(folder);
    file.OnStart("0123456789ABCDEF0123456789ABCDEF", "TalkingData");
    file.OnEvent("FinishLayer", {{"Layer", "1_Planet2_Layer3"}, {"count", 3}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0]["start"], "TalkingData");
    // The whole record is searched as text, so the id would be found under any key.
    EXPECT_EQ(lines[0].dump().find("0123456789"), std::string::npos) << "the app id is never written";
    EXPECT_EQ(lines[1]["name"], "FinishLayer");
    EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"Layer", "1_Planet2_Layer3"}, {"count", 3}}));
    EXPECT_TRUE(lines[1]["time"].is_string());
}

TEST_F(AnalyticsFileTest, TheDeviceIdIsMadeOnceAndKept) {
    // Each call uses a new temporary object, so the second can return the same id only by way of
    // the folder.
    const std::string id = AnalyticsFile(folder).GetDeviceId();
    EXPECT_EQ(id.size(), 16U);
    EXPECT_EQ(AnalyticsFile(folder).GetDeviceId(), id);
}

TEST_F(AnalyticsFileTest, AFullFileMovesAsideAndANewOneStarts) {
    // The limit is 300 bytes. The size check below leaves room for 80 more, so a line that carries
    // the file slightly past the limit is accepted.
    AnalyticsFile file(folder, 300);
    for (int i = 0; i < 10; ++i) file.OnEvent("E", {{"i", i}});
    EXPECT_LE(std::filesystem::file_size(folder / AnalyticsFile::kFileName), 300U + 80U);
    const auto older = Lines(AnalyticsFile::kOlderFileName);
    const auto newer = Lines();
    ASSERT_FALSE(older.empty());
    ASSERT_FALSE(newer.empty());
    EXPECT_EQ(newer.back()["params"]["i"], 9);
    // The last number in the older file and the first in the newer one must be neighbours, which
    // shows that no event was lost or written twice at the move.
    EXPECT_EQ(older.back()["params"]["i"].get<int>() + 1, newer.front()["params"]["i"].get<int>());
}

TEST_F(AnalyticsFileTest, AnUnwritableFolderIsSaidOnceAndTheGameGoesOn) {
    engine::LogCapture log;
    // Neither of the two nested folders exists, so the file can't be opened for any of the three
    // events.
    AnalyticsFile file(folder / "missing" / "deeper");
    for (int i = 0; i < 3; ++i) file.OnEvent("E", {});
    int said = 0;
    for (const auto& line : log.lines()) said += line.text.find("analytics: cannot write") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST_F(AnalyticsFileTest, TheSettingTurnsTheFileOff) {
    DataLog::TalkingdataAppID = "0123456789ABCDEF0123456789ABCDEF";
    UseAnalyticsFile(folder);
    // The setting is stored before StartLog, and a session begun with it off must not even create
    // the file.
    engine::PlayerPrefs::SetInt(kAnalyticsPref, 0);
    DataLog::StartLog();
    DataLog::LogTutorBegin();
    DataLog::StopLog();
    EXPECT_FALSE(std::filesystem::exists(folder / AnalyticsFile::kFileName));
    engine::PlayerPrefs::SetInt(kAnalyticsPref, 1);
    DataLog::StartLog();
    DataLog::LogTutorBegin();
    DataLog::StopLog();
    // The session makes four calls, namely start, account, event and end, and the file must hold
    // four lines.
    EXPECT_EQ(Lines().size(), 4U);
    // Clears the factory, so that no later test gets an SDK that writes to this test's folder.
    PlatformBridge<TalkingDataSdk>::SetFactory(nullptr);
}
