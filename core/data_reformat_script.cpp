/*
 * Lifts the stored grade of three finished bodies in the first galaxy's list to the sum of their
 * present piece tables. The stored code is compared with the target first, so later starts leave
 * the record alone.
 */
#include "core/data_reformat_script.h"

#include <numeric>
#include <span>

#include "core/constants.h"
#include "core/game_data.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"

using engine::PlayerPrefs;

namespace {

int Sum(std::span<const int> pieces) { return std::accumulate(pieces.begin(), pieces.end(), 0); }

void RaiseFinishedBody(std::vector<PlanetData>& list, size_t position, std::span<const int> pieces) {
    // Unfinished bodies keep their grade and a missing one is skipped; a finished Jupiter gets 10
    // + 600 + 616 + 637 = 1863.
    if (position < list.size() && list[position].isMaxGrade) list[position].grade = Sum(pieces);
}

}  // namespace

void DataReformatScript::Start() {
    if (Constants::IsFirstPlay()) return;
    if (PlayerPrefs::GetInt(GameData::LAST_DATA_REFORMAT_CODE, 0) >= targetCode) return;
    PlayerPrefs::SetInt(GameData::LAST_DATA_REFORMAT_CODE, targetCode);
    engine::Log::Info("ReformatData");
    ReformatData();
}

void DataReformatScript::ReformatData() {
    AllPlanetData data = GameData::GetAllGameData();
    RaiseFinishedBody(data.planetList1, 5, GameData::Jupiter_Pieces);
    RaiseFinishedBody(data.planetList1, 7, GameData::Uranus_Pieces);
    RaiseFinishedBody(data.planetList1, 8, GameData::Neptune_Pieces);
    GameData::SaveDataWhenLeave(data);
}
