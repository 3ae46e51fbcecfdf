/*
 * Reads the running game into plain values: a snapshot of the galaxy being played and the
 * purchases on offer. Both go through Production and List, which find their components under
 * MainContainer, hold them by reference and look again whenever the reference is empty. Quoting is
 * not a pure read, as Options changes the panel's purchase size while it works and then restores
 * it.
 */
#include "sim/game_probe.h"

#include <array>
#include <cmath>
#include <numeric>

#include "app/my_language_helper.h"
#include "core/constants.h"
#include "core/game_data.h"
#include "core/game_data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/main_game_controller.h"
#include "game/shop_list_view.h"

namespace {

// GamePlayer::ChooseSize presses the Max button for the 100.
constexpr std::array kSizes{1, 10, 100};

}  // namespace

// One money level is a factor of 1000: 2.5 at level 2 is 2,500,000 atoms.
double WholeAtoms(double amount, int moneyLevel) { return amount * std::pow(1000.0, moneyLevel); }

void FillAccount(GameSnapshot& snapshot, const PlayStats& stats) {
    // The 0.0 makes the sum run in double; an integer 0 would cut off the fraction at every
    // addition.
    snapshot.atomsEarned = std::accumulate(stats.atomsEarned.begin(), stats.atomsEarned.end(), 0.0);
    snapshot.diamonds = Constants::GetDiamondCount();
}

GameDataManager* GameProbe::Production() {
    if (!production_) {
        engine::GameObject* container = world_.Find("MainContainer");
        production_ = container ? container->GetComponent<GameDataManager>() : nullptr;
        // Read together with a newly found production, so a journey begun on the map is noticed
        // when the game scene is back.
        if (production_) resetLevel_ = GameData::GetGalaxyResetLevel();
    }
    return production_.get();
}

ShopListView* GameProbe::List() {
    if (!list_) {
        engine::GameObject* container = world_.Find("MainContainer");
        auto* controller = container ? container->GetComponent<MainGameController>() : nullptr;
        list_ = controller ? controller->shopListView.get() : nullptr;
    }
    return list_.get();
}

// False also while the last body is not on the list at all. A watched video is remembered per
// galaxy, which saves asking the game data again on later snapshots.
bool GameProbe::LastBodyLocked(int galaxy, int bodiesOnList) {
    if (bodiesOnList < GameData::BodyCountOf(galaxy) || lastUnlocked_.contains(galaxy)) return false;
    if (!GameData::IsGalaxyLastPlanetUnlocked(galaxy)) return true;
    lastUnlocked_.insert(galaxy);
    return false;
}

std::optional<GameSnapshot> GameProbe::Snapshot(bool account) {
    GameDataManager* production = Production();
    // Until the planet list has read its file, its bodies have no names to report.
    const ShopListView* shop = List();
    if (!production || !shop || shop->Data.empty()) return std::nullopt;
    GameSnapshot snapshot;
    snapshot.galaxy = production->galaxyIndex;
    snapshot.level = production->nowAllPlanetData.level;
    snapshot.moneyLevel = production->moneyNumLevel;
    snapshot.atoms = WholeAtoms(production->nowAllPlanetData.atomNum, snapshot.moneyLevel);
    snapshot.production = WholeAtoms(
        static_cast<double>(production->moneyBonusMulti) * production->GetAllAtomProduct(), snapshot.moneyLevel);
    if (const auto* list = production->CurrentPlanetList()) {
        for (const PlanetData& body : *list) snapshot.grades.push_back(body.grade);
    }
    // Without the account, atomsEarned and diamonds stay at 0, which then does not mean the player
    // has none.
    if (account) FillAccount(snapshot, production->stats);
    snapshot.resetLevel = resetLevel_;
    snapshot.lastBodyLocked = LastBodyLocked(snapshot.galaxy, static_cast<int>(snapshot.grades.size()));
    return snapshot;
}

std::vector<PurchaseOption> GameProbe::Options() {
    std::vector<PurchaseOption> options;
    GameDataManager* production = Production();
    const auto* list = production ? production->CurrentPlanetList() : nullptr;
    if (!list) return options;
    const int galaxy = production->galaxyIndex;
    const int last = GameData::BodyCountOf(galaxy) - 1;
    // The size the player had chosen, put back after the loop. A return added in between would
    // leave the panel on a quoted size.
    const int chosen = production->panelIncreaseNum;
    for (int body = 0; body < static_cast<int>(list->size()); ++body) {
        const int grade = (*list)[static_cast<size_t>(body)].grade;
        if (body == last && !GameData::IsGalaxyLastPlanetUnlocked(galaxy)) continue;
        for (const int size : kSizes) {
            // The quote is the list's own, at each size; the player's choice is put back at once.
            production->SetPanelAddNum(size);
            const GameDataManager::PurchaseQuote quote = production->QuotePurchase(body);
            // A quote of no grades means there is nothing to sell at this size.
            if (quote.grades <= 0) continue;
            // Uses the grades the quote grants, not the size asked for: at grade 5 with 10
            // granted, the gain is the product at 15 less that at 5.
            const int gained = GameData::GetPlanetProduct(body, grade + quote.grades, galaxy) -
                               GameData::GetPlanetProduct(body, grade, galaxy);
            // Brings the gain into the current money unit. In galaxy 2 at money level 1 the
            // exponent is 0 and the gain stays as it is; at level 2 it is divided by 1000.
            const double gain = static_cast<double>(gained) /
                                std::pow(1000.0, production->moneyNumLevel - galaxy + 1);
            options.push_back({body, size, quote.price, gain, quote.allowed});
        }
    }
    production->SetPanelAddNum(chosen);
    return options;
}

std::string GameProbe::BodyName(int body) {
    ShopListView* list = List();
    // Falls back to a name such as "body 3" while the list has no data or the index is out of
    // range.
    if (!list || body < 0 || body >= static_cast<int>(list->Data.size())) return "body " + std::to_string(body);
    return MyLanguageHelper::GetI2Text(list->Data[static_cast<size_t>(body)].name);
}
