#pragma once
// The simulator's built-in players. Each sees every purchase the planet list offers now (a body
// at a purchase size, with its price and the production it adds) and names the one it wants
// next; the player waits until that one is affordable.
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct PurchaseOption {
    int body = 0;
    int size = 1;       // the purchase size button: 1, 10 or 100 grades
    int price = 0;      // in the money level's unit
    double gain = 0.0;  // production a second it adds, in the money level's unit
    bool allowed = false;  // affordable and not refused now
};

struct Strategy {
    std::string_view name;
    bool taps;  // whether this player taps the sky
    std::optional<PurchaseOption> (*pick)(std::span<const PurchaseOption> options);
};

// The strategy of that name, or null.
const Strategy* FindStrategy(std::string_view name);
// Every name, for messages: "greedy, cheapest, idle".
std::string StrategyNames();

// The best production gained per atom; of one body's sizes within a tenth of the best it takes
// the largest, as a player saves clicks.
std::optional<PurchaseOption> PickGreedy(std::span<const PurchaseOption> options);
// The cheapest single grade.
std::optional<PurchaseOption> PickCheapest(std::span<const PurchaseOption> options);
