/*
 * Holds the fixed table of strategies and the rules by which they pick a purchase. The pickers
 * weigh price and gain but not whether an option is allowed, so a pick may have to be waited for.
 */
#include "sim/strategy.h"

#include <algorithm>
#include <array>

namespace {

// Sizes whose gain per atom is at least this share of the best count as equally good.
constexpr double kPreferredShare = 0.9;

// A price of 0 counts as 1, so the division is always defined.
double GainPerAtom(const PurchaseOption& option) {
    return option.gain / static_cast<double>(std::max(option.price, 1));
}

const std::array kStrategies{
    Strategy{"greedy", true, &PickGreedy},
    Strategy{"cheapest", true, &PickCheapest},
    Strategy{"idle", false, &PickGreedy},
};

}  // namespace

const Strategy* FindStrategy(std::string_view name) {
    for (const Strategy& strategy : kStrategies) {
        if (strategy.name == name) return &strategy;
    }
    return nullptr;
}

std::string StrategyNames() {
    std::string names;
    for (const Strategy& strategy : kStrategies) {
        if (!names.empty()) names += ", ";
        names += strategy.name;
    }
    return names;
}

std::optional<PurchaseOption> PickGreedy(std::span<const PurchaseOption> options) {
    const PurchaseOption* best = nullptr;
    for (const PurchaseOption& option : options) {
        if (option.gain <= 0.0) continue;
        if (!best || GainPerAtom(option) > GainPerAtom(*best)) best = &option;
    }
    if (!best) return std::nullopt;
    // With 1 grade at 1.0 per atom, 10 at 0.95 and 100 at 0.83, the floor is 0.9 and the 10 are
    // taken. The floor is above zero, so options without gain stay out here too.
    const double floor = GainPerAtom(*best) * kPreferredShare;
    const PurchaseOption* preferred = best;
    for (const PurchaseOption& option : options) {
        if (option.body == best->body && option.size > preferred->size && GainPerAtom(option) >= floor) {
            preferred = &option;
        }
    }
    return *preferred;
}

std::optional<PurchaseOption> PickCheapest(std::span<const PurchaseOption> options) {
    const PurchaseOption* cheapest = nullptr;
    for (const PurchaseOption& option : options) {
        if (option.size != 1 || option.gain <= 0.0) continue;
        // On equal prices the earlier option stays.
        if (!cheapest || option.price < cheapest->price) cheapest = &option;
    }
    if (!cheapest) return std::nullopt;
    return *cheapest;
}
