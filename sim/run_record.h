#pragma once
// What a simulator run saw, in the order it happened: every body unlocked, layer completed,
// player level reached and galaxy entered with its simulated time, and the balance and the
// production sampled once a simulated minute. Written as CSV.
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/game_probe.h"

struct RunEvent {
    double seconds = 0.0;
    std::string kind;  // "unlock", "layer", "level" or "galaxy"
    int galaxy = 0;
    int body = -1;     // -1 where the event is not a body's
    int value = 0;     // the layer's number, the level, the galaxy
    std::string name;  // the body's name, for unlocks and layers
};

struct RunSample {
    double seconds = 0.0;
    double atoms = 0.0;
    double production = 0.0;
};

class RunRecord {
public:
    static constexpr double kSampleSeconds = 60.0;

    // What stood in the store before the run: not counted as events.
    void Baseline(const GameSnapshot& snapshot);
    // Compares the game now with what was seen before; `name` names a body by its index.
    void Observe(double seconds, const GameSnapshot& snapshot, const std::function<std::string(int)>& name);

    const std::vector<RunEvent>& events() const { return events_; }
    const std::vector<RunSample>& samples() const { return samples_; }
    // "seconds,event,galaxy,body,name,value" and a line per event.
    std::string Csv() const;
    bool WriteCsv(const std::filesystem::path& file) const;

private:
    void Remember(const GameSnapshot& snapshot);
    void Add(RunEvent event) { events_.push_back(std::move(event)); }

    std::vector<RunEvent> events_;
    std::vector<RunSample> samples_;
    std::set<int> galaxies_;
    // Layers done by (galaxy, body), for every body seen unlocked.
    std::map<std::pair<int, int>, int> layers_;
    int level_ = 0;
    double nextSample_ = 0.0;
};

// The layers a body of that galaxy has completed at that grade.
int LayersAt(int galaxy, int body, int grade);
