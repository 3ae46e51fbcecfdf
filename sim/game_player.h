#pragma once
// The simulated player's choices on every screen of the real game: picks the galaxy on the
// map, plays (or skips) reward videos, takes level-ups and rewards, moves on to the next
// galaxy, buys what its strategy names through the planet list's own buttons, and, when asked
// to, takes the black hole once the journey has nothing left to open.
#include <functional>
#include <map>
#include <string>

#include "sim/game_probe.h"
#include "sim/player_hands.h"
#include "sim/strategy.h"

namespace engine {
class GameObject;
}

struct PlayerChoices {
    bool videos = true;
    bool blackHole = false;
    // Told of every purchase made: galaxy, body, price and the production before it (one unit).
    std::function<void(int, int, double, double)> bought;
};

class GamePlayer {
public:
    GamePlayer(PlayerHands& hands, GameProbe& probe, const Strategy& strategy, PlayerChoices choices)
        : hands_(hands), probe_(probe), strategy_(strategy), choices_(std::move(choices)) {}

    // One step of play at simulated time `now`; false when there was nothing to do (the caller
    // then taps or lets a frame pass).
    bool Act(double now);

private:
    // The black hole is worth taking once the journey has nothing left to open: the last
    // galaxy the map opens (galaxy 6 never does) has every body, the last one's video watched.
    // A new journey keeps the diamonds, the satellites and those video unlocks.
    static bool JourneyDone(int galaxy, int bodiesOnList);
    bool OnMap();
    bool TakeBlackHole(double now);
    bool IntoBlackHole();
    bool WatchVideo(double now);
    bool AnswerPopup();
    bool TakeOffers(double now);
    // A click on an offer's button, unless it was clicked only just now.
    bool Offer(const std::string& path, double now);
    bool TakeNextGalaxy(double now);
    bool Buy();
    bool ShowRow(int body);
    bool ChooseSize(int size);
    bool ClickFirst(engine::GameObject& root, std::initializer_list<const char*> names);

    PlayerHands& hands_;
    GameProbe& probe_;
    const Strategy& strategy_;
    PlayerChoices choices_;
    // The journey the player left for the black hole, until the next one has begun.
    int leavingJourney_ = 0;
    double nextLook_ = 0.0;
    double videoSince_ = -1.0;
    // Purchases clicked in a row that changed nothing.
    int idleClicks_ = 0;
    std::map<std::string, double> retryAt_;
};
