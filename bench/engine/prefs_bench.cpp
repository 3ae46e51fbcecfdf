// A burst of integer writes and one save on the SQLite store, as a scene change does.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/sqlite_prefs.h"

namespace {

void BM_SqliteThousandSetIntThenSave(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "orrery-prefs-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    {
        std::string error;
        auto prefs = engine::SqlitePrefs::Open(std::filesystem::path(folder) / "prefs.sqlite3", &error);
        if (!prefs) {
            state.SkipWithError(error.c_str());
        } else {
            std::vector<std::string> keys;
            for (int i = 0; i < 1000; ++i) keys.push_back("KEY_" + std::to_string(i));
            int round = 0;
            for (auto _ : state) {
                for (const auto& key : keys) prefs->Set(key, round);
                benchmark::DoNotOptimize(prefs->Save());
                ++round;
            }
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_SqliteThousandSetIntThenSave)->Unit(benchmark::kMillisecond);

}  // namespace
