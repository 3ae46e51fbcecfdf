#pragma once
// What a simulator run saw, in the order it happened: every body unlocked, layer completed,
// player level reached, galaxy entered and black hole taken with its simulated time; every
// purchase with what it cost in seconds of production; and the balance, the atoms earned, the
// production, level, galaxy and diamonds sampled once a simulated minute. Written as CSV.
#include <compare>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/game_probe.h"

struct RunEvent {
    double seconds = 0.0;
    // "unlock" (the body's row opens; the last body's may still wait for its video), "layer",
    // "level", "galaxy" or "blackhole"
    std::string kind;
    int galaxy = 0;
    int body = -1;     // -1 where the event is not a body's
    int value = 0;     // the layer's number, the level, the galaxy, the journey begun
    std::string name;  // the body's name, for unlocks and layers
};

struct RunSample {
    double seconds = 0.0;
    double atoms = 0.0;        // whole atoms
    double atomsEarned = 0.0;  // whole atoms earned since the run began
    double production = 0.0;   // whole atoms a second
    int level = 0;
    int galaxy = 0;
    int diamonds = 0;
};

struct RunPurchase {
    double seconds = 0.0;
    int galaxy = 0;
    int body = 0;
    // The price over the production when it was bought: how long it took to earn it back.
    double paybackSeconds = 0.0;
};

// A body that was on the list but never unlocked: the last of its galaxy, still waiting for
// its reward video when the run ended.
struct LockedBody {
    int galaxy = 0;
    int body = 0;
    auto operator<=>(const LockedBody&) const = default;
};

class RunRecord {
public:
    static constexpr double kSampleSeconds = 60.0;

    // What stood in the store before the run: not counted as events.
    void Baseline(const GameSnapshot& snapshot);
    // Whether an observation at that time is sampled, and needs the account.
    bool SampleDue(double seconds) const { return seconds >= nextSample_; }
    // Compares the game now with what was seen before; `name` names a body by its index.
    void Observe(double seconds, const GameSnapshot& snapshot, const std::function<std::string(int)>& name);
    // A purchase the player made; nothing is recorded while there is no production to pay it back.
    void Purchase(double seconds, int galaxy, int body, double price, double production);

    const std::vector<RunEvent>& events() const { return events_; }
    const std::vector<RunSample>& samples() const { return samples_; }
    const std::vector<RunPurchase>& purchases() const { return purchases_; }
    const std::set<LockedBody>& locked() const { return locked_; }

    static constexpr const char* kEventsHeader = "seconds,event,galaxy,body,name,value";
    static constexpr const char* kSamplesHeader = "seconds,atoms,atoms_earned,production,level,galaxy,diamonds";
    // The header and a line per event.
    std::string Csv() const;
    // A line per event or per sample, each after `prefix` (a column of its own, or nothing).
    std::string EventRows(const std::string& prefix) const;
    std::string SampleRows(const std::string& prefix) const;

private:
    void Remember(const GameSnapshot& snapshot);
    void NewJourney(double seconds, const GameSnapshot& snapshot);
    void Add(RunEvent event) { events_.push_back(std::move(event)); }

    std::vector<RunEvent> events_;
    std::vector<RunSample> samples_;
    std::vector<RunPurchase> purchases_;
    std::set<LockedBody> locked_;
    double earnedBefore_ = 0.0;
    int resetLevel_ = 1;
    int galaxy_ = 0;  // where the player was last seen
    std::set<int> galaxies_;
    // Layers done by (galaxy, body), for every body seen unlocked.
    std::map<std::pair<int, int>, int> layers_;
    int level_ = 0;
    double nextSample_ = 0.0;
};

// The layers a body of that galaxy has completed at that grade.
int LayersAt(int galaxy, int body, int grade);
