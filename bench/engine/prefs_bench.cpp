// What saving costs on the SQLite store: a burst of writes and one save, as a scene change
// does; the progress record written alone (it waits in memory), the same write committed at
// once as every save of the record is, and through the timed commit; and one second of the game's usual writes (the
// production beat's record save, two buff timers, two purchases, 60 frames of the commit
// clock). Each runs nine times; the medians are the figures to quote.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/sqlite_prefs.h"

namespace {

// A late game's record: nine bodies in each of two galaxies.
std::string ProgressRecord(int atoms) {
    std::string bodies;
    for (int i = 0; i < 9; ++i) {
        if (i > 0) bodies += ',';
        bodies += R"({"index":)" + std::to_string(i) + R"(,"Name":"Body","grade":1234,"isMaxGrade":false})";
    }
    return R"({"level":250,"ex":120,"atomNum":)" + std::to_string(atoms) + R"(,"atomNumLevel":2,"galaxyLevel":1,"planetList1":[)" +
           bodies + R"(],"planetList2":[)" + bodies + R"(],"planetList3":[],"planetList4":[],"planetList5":[],"planetList6":[]})";
}

// A store in a fresh folder, removed afterwards.
class BenchStore {
public:
    explicit BenchStore(benchmark::State& state) {
        folder_ = (std::filesystem::temp_directory_path() / "orrery-prefs-bench-XXXXXX").string();
        if (mkdtemp(folder_.data()) == nullptr) {
            state.SkipWithError("cannot make a temporary folder");
            return;
        }
        std::string error;
        prefs_ = engine::SqlitePrefs::Open(std::filesystem::path(folder_) / "prefs.sqlite3", &error);
        if (!prefs_) state.SkipWithError(error.c_str());
    }
    ~BenchStore() {
        prefs_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    engine::SqlitePrefs* operator->() const { return prefs_.get(); }
    explicit operator bool() const { return prefs_ != nullptr; }

private:
    std::string folder_;
    std::unique_ptr<engine::SqlitePrefs> prefs_;
};

void BM_SqliteThousandSetIntThenSave(benchmark::State& state) {
    BenchStore prefs(state);
    if (!prefs) return;
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("KEY_" + std::to_string(i));
    int round = 0;
    for (auto _ : state) {
        for (const auto& key : keys) prefs->Set(key, round);
        benchmark::DoNotOptimize(prefs->Save());
        ++round;
    }
}
BENCHMARK(BM_SqliteThousandSetIntThenSave)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SqliteRecordWriteAlone(benchmark::State& state) {
    BenchStore prefs(state);
    if (!prefs) return;
    int atoms = 0;
    for (auto _ : state) prefs->Set("ALL_GAME_DATA", ProgressRecord(++atoms));
}
BENCHMARK(BM_SqliteRecordWriteAlone)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SqliteRecordWriteCommitted(benchmark::State& state) {
    BenchStore prefs(state);
    if (!prefs) return;
    int atoms = 0;
    for (auto _ : state) {
        prefs->Set("ALL_GAME_DATA", ProgressRecord(++atoms));
        benchmark::DoNotOptimize(prefs->Save());
    }
}
BENCHMARK(BM_SqliteRecordWriteCommitted)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The same through the half-second commit, which does not sync.
void BM_SqliteRecordWriteTimedCommit(benchmark::State& state) {
    BenchStore prefs(state);
    if (!prefs) return;
    int atoms = 0;
    for (auto _ : state) {
        prefs->Set("ALL_GAME_DATA", ProgressRecord(++atoms));
        benchmark::DoNotOptimize(prefs->Commit());
    }
}
BENCHMARK(BM_SqliteRecordWriteTimedCommit)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SqliteOneSecondOfUsualWrites(benchmark::State& state) {
    BenchStore prefs(state);
    if (!prefs) return;
    int second = 0;
    for (auto _ : state) {
        ++second;
        for (int frame = 0; frame < 60; ++frame) {
            if (frame == 0 || frame == 20 || frame == 40) {  // the beat's save and two purchases
                prefs->Set("ALL_GAME_DATA", ProgressRecord(second * 100 + frame));
                prefs->Save();
            }
            if (frame == 30) {
                prefs->Set("BUFF_BOOST_LEFT_TIME", 600 - second);
                prefs->Set("BUFF_AUTO_LEFT_TIME", 300 - second);
            }
            prefs->Advance(1.0 / 60);
        }
    }
}
BENCHMARK(BM_SqliteOneSecondOfUsualWrites)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
