#pragma once
// What the simulated player reads off the running game: the live record of the galaxy being
// played, and the purchases its planet list offers now, priced by the game's own quote.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "sim/strategy.h"

namespace engine {
class World;
}
class GameDataManager;
struct PlayStats;
class ShopListView;

struct GameSnapshot {
    int galaxy = 0;
    int level = 0;
    int moneyLevel = 0;
    double atoms = 0.0;       // whole atoms, whatever the money level
    double production = 0.0;  // whole atoms a second, the boost included
    std::vector<int> grades;  // the galaxy's bodies in the list, in order
    // The list's last body is there but waits for its reward video: not unlocked yet.
    bool lastBodyLocked = false;
    double atomsEarned = 0.0;  // whole atoms, every galaxy and journey, as the game counts them
    int diamonds = 0;
    int resetLevel = 1;  // the journey: one more with every black hole taken
};

class GameProbe {
public:
    explicit GameProbe(engine::World& world) : world_(world) {}

    // The game's production while the game scene runs, else null.
    GameDataManager* Production();
    ShopListView* List();
    // The game as it stands, once the game scene runs and its planet list is filled; the
    // account (atoms earned, diamonds) only when asked for, as it is read from the store.
    std::optional<GameSnapshot> Snapshot(bool account);
    // Every size of every body the list sells now (not a body at its maximum, nor the last
    // body while it waits for its video).
    std::vector<PurchaseOption> Options();
    // The body's name as its row shows it.
    std::string BodyName(int body);

private:
    bool LastBodyLocked(int galaxy, int bodiesOnList);

    engine::World& world_;
    engine::Ref<GameDataManager> production_;
    engine::Ref<ShopListView> list_;
    // The journey changes only on the map: read once per game scene.
    int resetLevel_ = 1;
    // Galaxies whose last body's video was seen watched: that stays so.
    std::set<int> lastUnlocked_;
};

// An amount in the money level's unit as whole atoms.
double WholeAtoms(double amount, int moneyLevel);
// What the player owns beyond the galaxy: atoms earned so far and diamonds.
void FillAccount(GameSnapshot& snapshot, const PlayStats& stats);
