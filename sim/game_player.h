#pragma once
// The simulated player's choices on every screen of the real game: picks the galaxy on the
// map, plays (or skips) reward videos, takes level-ups and rewards, moves on to the next
// galaxy, and buys what its strategy names through the planet list's own buttons.
#include <map>
#include <string>

#include "sim/game_probe.h"
#include "sim/player_hands.h"
#include "sim/strategy.h"

namespace engine {
class GameObject;
}

class GamePlayer {
public:
    GamePlayer(PlayerHands& hands, GameProbe& probe, const Strategy& strategy, bool videos)
        : hands_(hands), probe_(probe), strategy_(strategy), videos_(videos) {}

    // One step of play at simulated time `now`; false when there was nothing to do (the caller
    // then taps or lets a frame pass).
    bool Act(double now);

private:
    bool OnMap();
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
    bool videos_;
    double nextLook_ = 0.0;
    double videoSince_ = -1.0;
    // Purchases clicked in a row that changed nothing.
    int idleClicks_ = 0;
    std::map<std::string, double> retryAt_;
};
