/*
 * Finds events by comparing each snapshot of the game with what was remembered from the ones
 * before it. Baseline has to run first, so that the state the store already held raises no events;
 * Observe then adds events and timed samples and moves the remembered state forward. The row
 * writers turn the collected lists into CSV text, in the column order of the header constants.
 */
#include "sim/run_record.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data.h"
#include "game/shop_list_view.h"

namespace {

// A field as CSV wants it: quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string quoted = "\"";
    // Quotes inside the text are doubled, so a"b is written as "a""b".
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

int LayersAt(int galaxy, int body, int grade) {
    const auto pieces = GameData::PiecesOf(galaxy, body);
    // From the last grade on, the whole list of pieces counts as done and the shop list's progress
    // is not asked.
    if (grade >= GameData::GetPlanetGradeMax(body, galaxy)) return static_cast<int>(pieces.size());
    return ShopListView::ProgressOf(pieces, grade).passed;
}

void RunRecord::Baseline(const GameSnapshot& snapshot) {
    Remember(snapshot);
    level_ = snapshot.level;
    earnedBefore_ = snapshot.atomsEarned;
    resetLevel_ = snapshot.resetLevel;
    galaxy_ = snapshot.galaxy;
}

// After a black hole the journey starts again: its galaxies, bodies and levels are new events.
void RunRecord::NewJourney(double seconds, const GameSnapshot& snapshot) {
    // Here galaxy_ still holds the galaxy last seen before the reset, because Observe updates it
    // only near its end.
    Add({seconds, "blackhole", galaxy_, -1, snapshot.resetLevel, {}});
    resetLevel_ = snapshot.resetLevel;
    galaxies_.clear();
    layers_.clear();
    locked_.clear();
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
    // This comes before the other checks because it empties the sets they compare with.
    if (snapshot.resetLevel != resetLevel_) NewJourney(seconds, snapshot);
    if (galaxies_.insert(g).second) Add({seconds, "galaxy", g, -1, g, {}});
    if (snapshot.level > level_) {
        for (int level = level_ + 1; level <= snapshot.level; ++level) Add({seconds, "level", g, -1, level, {}});
        level_ = snapshot.level;
    }
    for (int body = 0; body < static_cast<int>(snapshot.grades.size()); ++body) {
        // A body met for the first time starts at 0 layers, so its unlock is followed by an event
        // for each layer it already has.
        const auto [seen, unlocked] = layers_.try_emplace({g, body}, 0);
        if (unlocked) Add({seconds, "unlock", g, body, body, name(body)});
        const int layers = LayersAt(g, body, snapshot.grades[static_cast<size_t>(body)]);
        for (int layer = seen->second + 1; layer <= layers; ++layer) Add({seconds, "layer", g, body, layer, name(body)});
        seen->second = std::max(seen->second, layers);
    }
    const LockedBody last{g, GameData::BodyCountOf(g) - 1};
    if (snapshot.lastBodyLocked) locked_.insert(last);
    else locked_.erase(last);
    galaxy_ = g;
    if (SampleDue(seconds)) {
        samples_.push_back({seconds, snapshot.atoms, snapshot.atomsEarned - earnedBefore_, snapshot.production,
                            snapshot.level, g, snapshot.diamonds});
        // The grid moves by its own step, not from the observed time: a sample taken at 60.2
        // leaves the next one due at 120, not 120.2.
        nextSample_ += kSampleSeconds;
    }
}

void RunRecord::Purchase(double seconds, int galaxy, int body, double price, double production) {
    // A price of 600 at 20 atoms a second is a payback of 30 seconds.
    if (production > 0.0) purchases_.push_back({seconds, galaxy, body, price / production});
}

std::string RunRecord::Csv() const { return std::string(kEventsHeader) + "\n" + EventRows(""); }

std::string RunRecord::EventRows(const std::string& prefix) const {
    std::string text;
    for (const RunEvent& e : events_) {
        text += fmt::format("{}{:.1f},{},{},{},{},{}\n", prefix, e.seconds, e.kind, e.galaxy, e.body, CsvField(e.name),
                            e.value);
    }
    return text;
}

std::string RunRecord::SampleRows(const std::string& prefix) const {
    std::string text;
    for (const RunSample& s : samples_) {
        text += fmt::format("{}{:.1f},{:.9g},{:.9g},{:.9g},{},{},{}\n", prefix, s.seconds, s.atoms, s.atomsEarned,
                            s.production, s.level, s.galaxy, s.diamonds);
    }
    return text;
}
