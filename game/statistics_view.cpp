/*
 * Writes the player's counts and the current production into the rows of the statistics screen.
 * OnEnter draws once and starts a routine that calls Refresh every second; Refresh takes its
 * figures from the GameDataManager, or from loaded statistics and a default breakdown when there
 * is none. Rows whose text Refs are empty are skipped, so a template may leave some out.
 */
#include "game/statistics_view.h"

#include <fmt/format.h>

#include "app/my_language_helper.h"
#include "app/term_format.h"
#include "core/constants.h"
#include "core/game_data_manager.h"
#include "core/play_stats.h"
#include "engine/scene/world.h"
#include "game/shop_list_view.h"

namespace {

void SetValue(StatisticsView::Row& row, const std::string& text) {
    if (row.value) row.value->text = text;
}

std::string PerSecond(const std::string& amount) { return fmt::format("{} /s", amount); }

}  // namespace

void StatisticsView::OnEnter(BaseContext& context) {
    StackedView::OnEnter(context);
    Refresh();
    // Stopping the previous routine first keeps a repeated entry from leaving two loops refreshing
    // side by side. The new loop waits before it draws, hence the direct Refresh above.
    StopCoroutine(refreshRoutine_);
    refreshRoutine_ = StartCoroutine(RefreshEachSecond());
}

// Stops by itself when the screen hides: a routine never outlives its object's activity.
engine::Routine StatisticsView::RefreshEachSecond() {
    for (;;) {
        co_await engine::WaitForSeconds(1.0);
        Refresh();
    }
}

void StatisticsView::Refresh() {
    // The manager is looked up on every refresh and not kept, so the screen copes with one that
    // appears or goes away while it shows.
    auto* manager = world().FindObjectOfType<GameDataManager>();
    ShowCounts(manager ? manager->stats : PlayStats::Load());
    ShowProduction(manager);
}

void StatisticsView::ShowCounts(const PlayStats& stats) {
    SetValue(timePlayed, FormatDuration(stats.secondsPlayed));
    SetValue(taps, std::to_string(stats.taps));
    SetValue(autoTaps, std::to_string(stats.autoTaps));
    SetValue(purchases, std::to_string(stats.purchases));
    SetValue(videos, std::to_string(stats.videosWatched));
    SetValue(bestProduction, PerSecond(Constants::FormatAtoms(stats.bestProduction)));
    SetValue(atomsEarned, Constants::FormatAtoms(stats.TotalAtomsEarned()));
    for (size_t i = 0; i < galaxies.size(); ++i) {
        const int galaxy = static_cast<int>(i) + 1;
        // The name is written again with each refresh, because these rows have no localized label
        // of their own; a language change shows within a second.
        if (galaxies[i].name) galaxies[i].name->text = FormatTerm("Stats_Galaxy", std::to_string(galaxy));
        SetValue(galaxies[i], Constants::FormatAtoms(stats.AtomsEarnedIn(galaxy)));
    }
}

void StatisticsView::ShowProduction(GameDataManager* manager) {
    const GameDataManager::ProductionBreakdown parts =
        manager ? manager->BreakdownOfProduction() : GameDataManager::ProductionBreakdown{};
    const int level = manager ? manager->moneyNumLevel : 0;
    // All amounts share the manager's one moneyNumLevel, so the total and its parts are formatted
    // on the same scale and can be compared.
    const auto amount = [level](int count) { return PerSecond(Constants::FormatBigMoney(count, level)); };
    SetValue(production, amount(parts.total));
    for (size_t i = 0; i < bodies.size(); ++i) {
        Row& row = bodies[i];
        const bool shown = i < parts.bodies.size();
        if (row.object) row.object->SetActive(shown);
        // Leaving here also guards the read of parts.bodies below: with 4 entries, rows 0 to 3 are
        // filled and row 4 onwards only hides.
        if (!shown) continue;
        if (row.name) row.name->text = BodyName(static_cast<int>(i));
        SetValue(row, amount(parts.bodies[i]));
    }
    SetValue(boost, "+" + amount(parts.boost));
    SetValue(satellites, "+" + amount(parts.satellites));
}

// Names come from the planet list's Data. Without a list, or with an index outside it, the body
// gets its number counted from one, so index 2 reads "#3".
std::string StatisticsView::BodyName(int index) const {
    const auto* list = world().FindObjectOfType<ShopListView>();
    if (list && index >= 0 && index < static_cast<int>(list->Data.size())) {
        return MyLanguageHelper::GetI2Text(list->Data[static_cast<size_t>(index)].name);
    }
    return fmt::format("#{}", index + 1);
}

std::string StatisticsView::FormatDuration(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Hours are not wrapped into days, while minutes and seconds are padded to two digits. For
    // 3725 seconds, 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5, giving "1:02:05".
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
