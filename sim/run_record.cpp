/*
 * Turns successive snapshots into a list of events by comparing each with the highest state seen
 * so far. Baseline must come before the first Observe, or progress already in the store would be
 * reported as new. Observe then adds events and periodic samples, and the events can be written
 * out as CSV.
 */
#include "sim/run_record.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "core/game_data.h"
#include "game/shop_list_view.h"

namespace {

// A field as CSV wants it: quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string quoted = "\"";
    // Quotes inside the field are doubled, so a"b is written as "a""b".
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

int LayersAt(int galaxy, int body, int grade) {
    const auto pieces = GameData::PiecesOf(galaxy, body);
    // At the maximum grade all pieces count as done, without asking ProgressOf.
    if (grade >= GameData::GetPlanetGradeMax(body, galaxy)) return static_cast<int>(pieces.size());
    return ShopListView::ProgressOf(pieces, grade).passed;
}

void RunRecord::Baseline(const GameSnapshot& snapshot) {
    Remember(snapshot);
    level_ = snapshot.level;
}

void RunRecord::Remember(const GameSnapshot& snapshot) {
    galaxies_.insert(snapshot.galaxy);
    for (int body = 0; body < static_cast<int>(snapshot.grades.size()); ++body) {
        layers_[{snapshot.galaxy, body}] = LayersAt(snapshot.galaxy, body, snapshot.grades[static_cast<size_t>(body)]);
    }
}

void RunRecord::Observe(double seconds, const GameSnapshot& snapshot, const std::function<std::string(int)>& name) {
    const int g = snapshot.galaxy;
    // The insert succeeds only for a galaxy not seen before, so returning to one adds no event.
    if (galaxies_.insert(g).second) Add({seconds, "galaxy", g, -1, g, {}});
    if (snapshot.level > level_) {
        // A jump from level 4 to 6 gives two events, 5 and 6.
        for (int level = level_ + 1; level <= snapshot.level; ++level) Add({seconds, "level", g, -1, level, {}});
        level_ = snapshot.level;
    }
    for (int body = 0; body < static_cast<int>(snapshot.grades.size()); ++body) {
        // A new body starts at zero layers, so those it already has when first seen are reported
        // after its unlock.
        const auto [seen, unlocked] = layers_.try_emplace({g, body}, 0);
        if (unlocked) Add({seconds, "unlock", g, body, body, name(body)});
        const int layers = LayersAt(g, body, snapshot.grades[static_cast<size_t>(body)]);
        for (int layer = seen->second + 1; layer <= layers; ++layer) Add({seconds, "layer", g, body, layer, name(body)});
        // The count never goes down, so no layer is reported twice.
        seen->second = std::max(seen->second, layers);
    }
    if (seconds >= nextSample_) {
        samples_.push_back({seconds, snapshot.atoms, snapshot.production});
        // Steps from the planned time, not the observed one: a sample taken at 60.1 s leaves the
        // next due at 120 s, so delays do not add up.
        nextSample_ += kSampleSeconds;
    }
}

std::string RunRecord::Csv() const {
    std::string text = "seconds,event,galaxy,body,name,value\n";
    for (const RunEvent& e : events_) {
        text += fmt::format("{:.1f},{},{},{},{},{}\n", e.seconds, e.kind, e.galaxy, e.body, CsvField(e.name), e.value);
    }
    return text;
}

bool RunRecord::WriteCsv(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    out << Csv();
    // A file that could not be opened fails here too, as the stream keeps its error state.
    return static_cast<bool>(out.flush());
}
