/*
 * Plays whole games without a screen and hands the records to the report. RunSimulation checks the
 * options, then Play sets up the global store, random seed, video mode and clock for each strategy
 * in turn and takes them through one Simulation. Inside it, Run decides what the next frames do,
 * and AfterFrame, called back by the hands, builds up owed taps, observes the game and updates the
 * progress line.
 */
#include "sim/simulator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_names.h"
#include "core/date_tools.h"
#include "core/game_data.h"
#include "core/play_stats.h"
#include "engine/app/application.h"
#include "engine/core/random.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "scenes/game_registry.h"
#include "services/demo_video_mode.h"
#include "sim/game_player.h"
#include "sim/progress_bar.h"
#include "sim/run_report.h"

namespace {

// Simulated time between two observations; a frame is this or a whole fraction of it.
constexpr double kBeatSeconds = 0.2;
// Where the device's clock stands when a run starts (any fixed day serves).
constexpr std::int64_t kClockStart = 1'800'000'000;
constexpr double kMaxTapDebt = 2.0;

// A tap takes two frames, so a beat needs twice as many frames as it has taps. 5 taps a second
// give 2 frames of 0.1 s, and 12 give 4.8, rounded up to 5 frames of 0.04 s. The small subtraction
// stops a rounding error from turning an exact 2 into 3, and without taps there is still one
// frame.
int FramesPerBeat(double tapsPerSecond) {
    return std::max(1, static_cast<int>(std::ceil(2.0 * kBeatSeconds * tapsPerSecond - 1e-9)));
}

// The store the run plays on: a copy in memory, so the player's own folder is never written.
void UseStartingStore(const engine::PrefEntries& start) {
    auto prefs = std::make_shared<engine::MemoryPrefs>();
    for (const auto& [key, value] : start) prefs->Set(key, value);
    engine::PlayerPrefs::SetBackend(prefs);
}

// Reads the store directly, since Run needs the baseline before a scene is loaded. Without a
// planet list for the current galaxy the grades stay empty.
GameSnapshot StoredSnapshot() {
    GameSnapshot snapshot;
    const AllPlanetData record = GameData::GetAllGameData();
    snapshot.galaxy = GameData::GetCurrentGalaxyIndex();
    snapshot.level = record.level;
    if (const auto* list = record.PlanetList(snapshot.galaxy)) {
        for (const PlanetData& body : *list) snapshot.grades.push_back(body.grade);
    }
    FillAccount(snapshot, PlayStats::Load());
    snapshot.resetLevel = GameData::GetGalaxyResetLevel();
    return snapshot;
}

PlayerChoices ChoicesOf(const SimOptions& options, RunRecord& record, const engine::World& world) {
    // The callback holds references, so the record and the world must outlive the player that gets
    // it.
    return {options.videos, options.blackHole, [&record, &world](int galaxy, int body, double price, double production) {
                record.Purchase(world.clock().unscaledTime(), galaxy, body, price, production);
            }};
}

// "greedy,cheapest" as its strategies, or none with `error` naming what is wrong.
std::vector<const Strategy*> StrategiesOf(const std::string& names, std::string& error) {
    std::vector<const Strategy*> strategies;
    size_t start = 0;
    // The end itself is still a valid start, so an empty list or a trailing comma has its empty
    // name looked up too. After the last name, start is one past the size and the loop ends.
    while (start <= names.size()) {
        const size_t comma = std::min(names.find(',', start), names.size());
        const std::string name = names.substr(start, comma - start);
        const Strategy* strategy = FindStrategy(name);
        if (!strategy) {
            error = "unknown strategy " + name + " (the strategies: " + StrategyNames() + ")";
            return {};
        }
        if (std::find(strategies.begin(), strategies.end(), strategy) != strategies.end()) {
            error = "strategy " + name + " is named twice";
            return {};
        }
        strategies.push_back(strategy);
        start = comma + 1;
    }
    return strategies;
}

// The run itself, from the first scene to the last simulated second.
class Simulation {
public:
    Simulation(const SimOptions& options, const Strategy& strategy)
        : options_(options),
          taps_(strategy.taps ? options.tapsPerSecond : 0.0),
          framesPerBeat_(FramesPerBeat(taps_)),
          hands_(app_, kBeatSeconds / framesPerBeat_, [this] { AfterFrame(); }),
          probe_(world_),
          player_(hands_, probe_, strategy, ChoicesOf(options, record_, world_)),
          progress_(options.hours * 3600.0, stdout) {}

    void Run() {
        // The baseline is taken before the first scene loads, while the store is still as the run
        // received it.
        record_.Baseline(StoredSnapshot());
        world_.SetUnseen(true);
        RegisterGame(world_);
        backend_.Open(world_);
        world_.scenes().LoadSceneImmediately(world_.scenes().firstScene());
        const double end = options_.hours * 3600.0;
        while (Now() < end && !world_.quitRequested()) {
            // The player's own action goes first; when it reports one, the time is checked again
            // before a tap or an idle frame.
            if (player_.Act(Now())) continue;
            if (tapDebt_ >= 1.0) {
                tapDebt_ -= 1.0;
                hands_.Tap();
                continue;
            }
            hands_.Frame();
        }
        progress_.Finish(Now());
    }

    double Now() const { return world_.clock().unscaledTime(); }
    const RunRecord& record() const { return record_; }
    double wallSeconds() const { return progress_.wallSeconds(); }
    double taps() const { return taps_; }

private:
    void AfterFrame() {
        ++frames_;
        const bool inGame = world_.scenes().activeScene() == SceneNames::MyGame && probe_.Production();
        // At 5 taps a second and frames of 0.1 s, each frame adds 0.5, so the two frames of a tap
        // earn the next one. The cap keeps time spent on other actions from being repaid by a long
        // burst of taps.
        if (inGame) tapDebt_ = std::min(tapDebt_ + taps_ * hands_.frameSeconds(), kMaxTapDebt);
        if (inGame && frames_ % framesPerBeat_ == 0) {
            // Asks for the account only when a sample is due.
            if (const auto snapshot = probe_.Snapshot(record_.SampleDue(Now()))) {
                record_.Observe(Now(), *snapshot, [this](int body) { return probe_.BodyName(body); });
            }
        }
        progress_.Show(Now());
    }

    // Members are built in this order, and the constructor relies on it: taps_ sets
    // framesPerBeat_, which sets the frame step of hands_, and player_ needs hands_, probe_ and
    // record_ before it.
    const SimOptions& options_;
    double taps_;
    int framesPerBeat_;
    engine::World world_;
    engine::HeadlessBackend backend_;
    engine::Application app_{world_, backend_};
    PlayerHands hands_;
    GameProbe probe_;
    RunRecord record_;
    GamePlayer player_;
    ProgressBar progress_;
    double tapDebt_ = 0.0;
    long long frames_ = 0;
};

// One strategy's run, from its own fresh copy of the starting store and the seed.
StrategyRun Play(const SimOptions& options, const Strategy& strategy) {
    UseStartingStore(options.start);
    engine::Random::Seed(options.seed);
    UseDemoVideos(options.videos ? DemoVideoMode::On : DemoVideoMode::Off);
    StrategyRun run{std::string(strategy.name), {}, 0.0, 0.0};
    {
        Simulation simulation(options, strategy);
        // The game's calendar follows simulated time: after 90 simulated seconds it stands 90
        // seconds past kClockStart, however fast the run goes.
        DateTools::SetClock([&simulation] {
            const std::chrono::duration<double> played(simulation.Now());
            return std::chrono::system_clock::time_point(std::chrono::seconds(kClockStart)) +
                   std::chrono::duration_cast<std::chrono::system_clock::duration>(played);
        });
        simulation.Run();
        // Copied out, because the simulation ends with this block.
        run.record = simulation.record();
        run.wallSeconds = simulation.wallSeconds();
        run.tapsPerSecond = simulation.taps();
    }
    // The run's clock and its copy of the store end with it.
    DateTools::SetClock({});
    engine::PlayerPrefs::SetBackend(nullptr);
    std::printf("simulated %g h of %s in %.1f s: %zu events\n", options.hours, run.strategy.c_str(), run.wallSeconds,
                run.record.events().size());
    return run;
}

}  // namespace

double SimulationFrameSeconds(double tapsPerSecond) { return kBeatSeconds / FramesPerBeat(tapsPerSecond); }

// Returns 2 for options it cannot play, found before any run starts, 1 when the report could not
// be written and 0 on success.
int RunSimulation(const SimOptions& options, std::string& error) {
    const std::vector<const Strategy*> strategies = StrategiesOf(options.strategy, error);
    if (strategies.empty()) return 2;
    if (options.blackHole && !options.videos) {
        error = "--black-hole needs reward videos: the black hole is paid for with one";
        return 2;
    }
    std::vector<StrategyRun> runs;
    for (const Strategy* strategy : strategies) runs.push_back(Play(options, *strategy));
    const ReportSettings settings{options.hours, options.seed, options.videos, options.blackHole};
    if (!WriteRunReport(options.out, runs, settings, error)) return 1;
    std::printf("report in %s\n", (options.out / "report.html").string().c_str());
    return 0;
}
