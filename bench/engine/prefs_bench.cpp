// What saving costs on the SQLite store: a burst of writes and one save, as a scene change
// does; the progress record written alone (it waits in memory), the same write committed at
// once as every save of the record is, and through the timed commit; and one second of the game's usual writes (the
// production beat's record save, two buff timers, two purchases, 60 frames of the commit
// clock). Each runs nine times; the medians are the figures to quote. Last, an hour of play
// at 60 frames a second (the record written every second, a commit every half second), with
// the log's size followed: once through SQLite's own checkpoint (every 1000 pages, as the
// store was) and once through the store as it is, with its checkpoint cadence.
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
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

// The log's size in kilobytes, 0 when there is none.
double LogKilobytes(const std::filesystem::path& store) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(store.string() + "-wal", ec);
    return ec ? 0.0 : static_cast<double>(size) / 1024.0;
}

constexpr int kHourSeconds = 3600;
constexpr int kFramesPerSecond = 60;

// The commits of the store before its cadence, on SQLite's own checkpoint: what it ran for
// each timed commit of the one record.
class PageCountCheckpointStore {
public:
    explicit PageCountCheckpointStore(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
                     " WITHOUT ROWID;",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs (key, type, value) VALUES (?1, 2, ?2)"
                           " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &set_, nullptr);
    }
    ~PageCountCheckpointStore() {
        sqlite3_finalize(set_);
        sqlite3_close(db_);
    }
    void Commit(const std::string& key, const std::string& value) {
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(set_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(set_, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(set_);
        sqlite3_reset(set_);
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
};

// Runs `commitSecond` for each second of an hour and reports the log's largest and last size,
// the mean cost of a commit (two a second) and the dearest second (one with a checkpoint).
template <typename CommitSecond>
void HourOfPlay(benchmark::State& state, const std::filesystem::path& store, CommitSecond commitSecond) {
    double peak = 0.0;
    double commitSeconds = 0.0;
    double dearest = 0.0;
    for (auto _ : state) {
        for (int second = 0; second < kHourSeconds; ++second) {
            const auto start = std::chrono::steady_clock::now();
            commitSecond(second);
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            commitSeconds += took;
            dearest = std::max(dearest, took);
            peak = std::max(peak, LogKilobytes(store));
        }
    }
    const double commits = 2.0 * kHourSeconds * static_cast<double>(state.iterations());
    state.counters["log_peak_kB"] = peak;
    state.counters["log_end_kB"] = LogKilobytes(store);
    state.counters["commit_us"] = 1e6 * commitSeconds / commits;
    state.counters["dearest_second_ms"] = 1e3 * dearest;
}

std::filesystem::path FreshFolder(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "orrery-prefs-hour-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) state.SkipWithError("cannot make a temporary folder");
    return folder;
}

void BM_SqliteHourOfPlayPageCountCheckpoint(benchmark::State& state) {
    const auto folder = FreshFolder(state);
    const auto file = folder / "prefs.sqlite3";
    {
        PageCountCheckpointStore store(file);
        HourOfPlay(state, file, [&](int second) {
            store.Commit("ALL_GAME_DATA", ProgressRecord(second));
            store.Commit("BUFF_BOOST_LEFT_TIME", std::to_string(kHourSeconds - second));
        });
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SqliteHourOfPlayPageCountCheckpoint)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SqliteHourOfPlayStoreCadence(benchmark::State& state) {
    const auto folder = FreshFolder(state);
    const auto file = folder / "prefs.sqlite3";
    {
        std::string error;
        auto prefs = engine::SqlitePrefs::Open(file, &error);
        if (!prefs) {
            state.SkipWithError(error.c_str());
            return;
        }
        HourOfPlay(state, file, [&](int second) {
            for (int frame = 0; frame < kFramesPerSecond; ++frame) {
                if (frame == 0) prefs->Set("ALL_GAME_DATA", ProgressRecord(second));
                if (frame == kFramesPerSecond / 2) prefs->Set("BUFF_BOOST_LEFT_TIME", kHourSeconds - second);
                prefs->Advance(1.0 / kFramesPerSecond);
            }
        });
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SqliteHourOfPlayStoreCadence)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
