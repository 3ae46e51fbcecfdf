#include "progression/galaxy_completion.h"

#include <algorithm>
#include <cmath>

#include "core/all_planet_data.h"

namespace {

// Galaxies 1 to 4: the list, the planets that count for 100 %, and the divisor of the percentage.
struct Rule {
    int galaxy;
    size_t fullCount;
    float divisor;
};
constexpr std::array<Rule, 4> kRules{{{1, 9, 10.0f}, {2, 8, 9.0f}, {3, 8, 9.0f}, {4, 8, 9.0f}}};

int PercentOf(const std::vector<PlanetData>& list, const Rule& rule) {
    if (list.size() == rule.fullCount && list.back().isMaxGrade) return 100;
    // Single precision, truncated; a hand-made list longer than the galaxy still reads at most 100.
    const float percent = static_cast<float>(list.size()) * 100.0f / rule.divisor;
    return std::clamp(static_cast<int>(std::trunc(std::min(percent, 100.0f))), 0, 100);
}

}  // namespace

GalaxyCompletion::Percentages GalaxyCompletion::Of(const AllPlanetData& record) {
    Percentages percent{};
    for (const Rule& rule : kRules) {
        if (const auto* list = record.PlanetList(rule.galaxy)) {
            percent[static_cast<size_t>(rule.galaxy - 1)] = PercentOf(*list, rule);
        }
    }
    return percent;
}

bool GalaxyCompletion::IsUnlocked(const Percentages& percent, int galaxyIndex) {
    if (galaxyIndex == 1) return true;
    if (!IsPlayable(galaxyIndex)) return false;
    return percent[static_cast<size_t>(galaxyIndex - 2)] >= UnlockPercent;
}
