#include "core/game_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "core/buffs.h"
#include "core/constants.h"
#include "core/stored_record.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"

using engine::Log;
using engine::PlayerPrefs;

namespace {

// The piece tables of galaxies 1 to 5, by body index; galaxy 6 has none of its own.
const std::array<std::vector<std::span<const int>>, 5>& PieceTables() {
    // The position in each inner list is the body index, so the order must not change. The spans
    // refer to static arrays and stay valid for the whole run.
    static const std::array<std::vector<std::span<const int>>, 5> tables{{
        {GameData::Sun_Pieces, GameData::Mercury_Pieces, GameData::Venus_Pieces, GameData::Earth_Pieces,
         GameData::Mars_Pieces, GameData::Jupiter_Pieces, GameData::Saturn_Pieces, GameData::Uranus_Pieces,
         GameData::Neptune_Pieces},
        {GameData::Planet2_1_Pieces, GameData::Planet2_2_Pieces, GameData::Planet2_3_Pieces,
         GameData::Planet2_4_Pieces, GameData::Planet2_5_Pieces, GameData::Planet2_6_Pieces,
         GameData::Planet2_7_Pieces, GameData::Planet2_8_Pieces},
        {GameData::Planet3_1_Pieces, GameData::Planet3_2_Pieces, GameData::Planet3_3_Pieces,
         GameData::Planet3_4_Pieces, GameData::Planet3_5_Pieces, GameData::Planet3_6_Pieces,
         GameData::Planet3_7_Pieces, GameData::Planet3_8_Pieces},
        {GameData::Planet4_1_Pieces, GameData::Planet4_2_Pieces, GameData::Planet4_3_Pieces,
         GameData::Planet4_4_Pieces, GameData::Planet4_5_Pieces, GameData::Planet4_6_Pieces,
         GameData::Planet4_7_Pieces, GameData::Planet4_8_Pieces},
        {GameData::Sun_Pieces_2, GameData::Mercury_Pieces_2, GameData::Venus_Pieces_2, GameData::Earth_Pieces_2,
         GameData::Mars_Pieces_2, GameData::Jupiter_Pieces_2, GameData::Saturn_Pieces_2, GameData::Uranus_Pieces_2,
         GameData::Neptune_Pieces_2},
    }};
    return tables;
}

// 32-bit products wrap instead of overflowing, whatever grade a record holds.
int WrappingMultiply(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

bool NeedsMoneyLevelStep(int galaxyIndex) {
    // Compared in 64 bits, so subtracting one cannot overflow whatever index is stored. At money
    // level 0, galaxy 1 needs no step (0 < 0 fails) and galaxy 2 does (0 < 1).
    return GameData::GetMoneyNumLevel() < static_cast<long long>(galaxyIndex) - 1;
}

// Saves the new record before returning it, still without a body; AddNewPlanet then appends one
// and saves again. galaxyLevel copies the restart counter, so a restart must raise that counter
// before the next record is built.
AllPlanetData CreateDefaultRecord() {
    AllPlanetData data;
    data.level = 1;
    data.ex = 0;
    data.atomNum = 100;
    data.atomNumLevel = 1;
    data.galaxyLevel = GameData::GetGalaxyResetLevel();
    GameData::SaveDataWhenLeave(data);
    return data;
}

}  // namespace

int GameData::GetMoneyNumLevel() { return PlayerPrefs::GetInt(MONEY_NUM_LEVEL, 0); }

void GameData::SetMoneyNumLevel(int numLevel) { PlayerPrefs::SetInt(MONEY_NUM_LEVEL, numLevel); }

int GameData::GetGalaxyResetLevel() { return PlayerPrefs::GetInt(GALAXY_RESET_LEVEL, 1); }

void GameData::AddGalaxyResetLevel() {
    // Added as unsigned so that the largest int wraps instead of overflowing. A missing key reads
    // as 1, so the first restart stores 2.
    PlayerPrefs::SetInt(GALAXY_RESET_LEVEL, static_cast<int>(static_cast<std::uint32_t>(GetGalaxyResetLevel()) + 1u));
}

int GameData::GetCurrentGalaxyIndex() { return PlayerPrefs::GetInt(CURRENT_GALAXY_INDEX, 1); }

void GameData::SetCurrentGalaxyIndex(int index) { PlayerPrefs::SetInt(CURRENT_GALAXY_INDEX, index); }

std::string GameData::GalaxyLastPlanetLockedKey(int galaxyIndex) {
    // Galaxy 3 gives "3_GALAXY_LAST_PLANET_LOCKED".
    return fmt::format(fmt::runtime(GALAXY_LAST_PLANET_LOCKED), galaxyIndex);
}

bool GameData::IsGalaxyLastPlanetUnlocked(int galaxyIndex) {
    return PlayerPrefs::GetInt(GalaxyLastPlanetLockedKey(galaxyIndex), 0) == 1;
}

void GameData::UnlockedGalaxyLastPlanet(int galaxyIndex) {
    PlayerPrefs::SetInt(GalaxyLastPlanetLockedKey(galaxyIndex), 1);
}

void GameData::ClearUnlockedGalaxyData() {
    for (int galaxy = 1; galaxy <= GalaxyCount; ++galaxy) PlayerPrefs::SetInt(GalaxyLastPlanetLockedKey(galaxy), 0);
}

AllPlanetData GameData::GetAllGameData() {
    // The whole record is for a developer's eyes only; the game's log says what was loaded.
    const std::string text = PlayerPrefs::GetString(ALL_GAME_DATA, "");
    Log::Debug("GetAllGameData: " + text);
    if (auto stored = stored_record::Read<AllPlanetData>(ALL_GAME_DATA)) {
        size_t bodies = 0;
        for (int galaxy = 1; galaxy <= GalaxyCount; ++galaxy) bodies += stored->PlanetList(galaxy)->size();
        Log::Info(fmt::format("GetAllGameData: a record of {} bodies ({} bytes)", bodies, text.size()));
        return *stored;
    }
    Log::Info("GetAllGameData: no record yet, a new one is made");
    AddNewPlanet(0);
    return stored_record::Read<AllPlanetData>(ALL_GAME_DATA).value_or(AllPlanetData{});
}

// Reads the store directly instead of through GetAllGameData, which calls this method when there
// is no record and would recurse. It does not look for an existing entry, so calling it twice with
// one index adds the body twice. It changes the stored record only: a caller holding a copy must
// read it again.
void GameData::AddNewPlanet(int _index) {
    Log::Info(fmt::format("AddNewPlanet {}", _index));
    const auto stored = stored_record::Read<AllPlanetData>(ALL_GAME_DATA);
    AllPlanetData data = stored ? *stored : CreateDefaultRecord();
    if (auto* list = data.PlanetList(GetCurrentGalaxyIndex())) {
        // An index outside the nine names gets an empty name instead of reading past the table.
        const bool named = _index >= 0 && _index < static_cast<int>(PLANETS_NAME.size());
        list->push_back(
            {_index, named ? std::string(PLANETS_NAME[static_cast<size_t>(_index)]) : std::string(), 1, false});
    }
    SaveDataWhenLeave(data);
}

// Every save of the record is a purchase, an unlock, a level-up or a scene exit the player
// has seen: it goes to disk at once.
void GameData::SaveAllGameData(std::string_view data) {
    PlayerPrefs::SetString(ALL_GAME_DATA, data);
    PlayerPrefs::Save();
}

void GameData::SaveDataWhenLeave(const AllPlanetData& all_planet_data) {
    SaveAllGameData(engine::ToJson(all_planet_data));
}

// Production between purchases is committed at once too, so a killed game keeps it, but
// without the disk sync a purchase gets: one sync a second would cost more than the frame.
void GameData::WriteProduction(const AllPlanetData& all_planet_data) {
    PlayerPrefs::SetString(ALL_GAME_DATA, engine::ToJson(all_planet_data));
    PlayerPrefs::Commit();
}

std::optional<std::vector<PlanetData>> GameData::CurrentPlanetList() {
    const AllPlanetData data = GetAllGameData();
    // Returns a copy of the list, so changes to it do not reach the record.
    if (const auto* list = data.PlanetList(GetCurrentGalaxyIndex())) return *list;
    return std::nullopt;
}

SinglePlanetEntity GameData::GetSinglePlanetData() {
    if (auto stored = stored_record::Read<SinglePlanetEntity>(CURRENT_SINGLE_PLANET_DATA)) return *stored;
    const SinglePlanetEntity fresh = SinglePlanetEntity::Default();
    // Stored at once, so the next read finds this record instead of building another.
    SaveSPData(fresh);
    return fresh;
}

void GameData::SaveSPData(const SinglePlanetEntity& spData) {
    PlayerPrefs::SetString(CURRENT_SINGLE_PLANET_DATA, engine::ToJson(spData));
    PlayerPrefs::Save();
}

void GameData::WriteSPProduction(const SinglePlanetEntity& spData) {
    PlayerPrefs::SetString(CURRENT_SINGLE_PLANET_DATA, engine::ToJson(spData));
    PlayerPrefs::Commit();
}

std::span<const int> GameData::GetPlanetPieces(int index) { return PiecesOf(GetCurrentGalaxyIndex(), index); }

std::span<const int> GameData::PiecesOf(int galaxy, int index) {
    const auto& tables = PieceTables();
    // Bad arguments give the one-entry default and not an empty span, so a grade maximum is at
    // least 10.
    if (galaxy < 1 || galaxy > static_cast<int>(tables.size()) || index < 0) return Default_Pieces;
    const auto& bodies = tables[static_cast<size_t>(galaxy - 1)];
    if (index >= static_cast<int>(bodies.size())) return Default_Pieces;
    return bodies[static_cast<size_t>(index)];
}

int GameData::BodyCountOf(int galaxy) { return HasSingleStar(galaxy) ? 9 : 8; }

bool GameData::HasSingleStar(int galaxy) { return galaxy == 1 || galaxy == 5; }

int GameData::GetPlanetGradeMax(int index, int galaxy) {
    const auto pieces = PiecesOf(galaxy, index);
    // The highest grade is the whole table added up: body 0 of galaxy 1 has 10 + 600 + 811 + 667 =
    // 2088.
    return std::accumulate(pieces.begin(), pieces.end(), 0);
}

int GameData::GetPlanetProduct(int index, int planetGrade, int galaxy) {
    // Grade times body position counted from 1, doubled after galaxy 1: index 2 at grade 50 makes
    // 150 in galaxy 1 and 300 in the others. An index outside 0 to 8 counts as 1 before the
    // doubling, whatever the grade.
    const int product = index >= 0 && index <= 8 ? WrappingMultiply(planetGrade, index + 1) : 1;
    return galaxy > 1 ? WrappingMultiply(product, 2) : product;
}

// Gives the price of one grade, before the galaxy's price factor and the unit conversion that
// GameDataManager applies. Index 3 at grade 20 costs 40 x 20 = 800; index 0 costs 609 at grade 609
// and 1220 at grade 610.
int GameData::GetUpgradeMoney(int index, int planetGrade) {
    static constexpr std::array<int, 9> kFactors{1, 8, 24, 40, 50, 72, 84, 96, 144};
    if (index < 0 || index >= static_cast<int>(kFactors.size())) return 0;
    // The star's price doubles from grade 610 on.
    const int factor = index == 0 && planetGrade >= 610 ? 2 : kFactors[static_cast<size_t>(index)];
    return WrappingMultiply(planetGrade, factor);
}

int GameData::GetUpgradeLevelEx(int level) {
    // Single precision, as the levels were always computed; clamped before the conversion
    // so that no level can overflow it.
    const float extra = static_cast<float>(level) / 100.0f * 250.0f;
    return 250 + static_cast<int>(std::clamp(extra, 0.0f, 250.0f));
}

// Writes the money level key itself but changes only the caller's copy of the record, so the
// caller must save it when this returns true. Entering galaxy 2 from level 0 with 45678 atoms
// leaves 45 at level 1; the division drops the remainder.
bool GameData::ApplyMoneyLevelStep(AllPlanetData& data, int galaxyIndex) {
    if (!NeedsMoneyLevelStep(galaxyIndex)) return false;
    SetMoneyNumLevel(galaxyIndex - 1);
    data.atomNum /= 1000;
    data.atomNumLevel = static_cast<int>(static_cast<std::uint32_t>(data.atomNumLevel) + 1u);
    return true;
}

void GameData::EnterGalaxy(int galaxyIndex) {
    // The level is only ever raised here, so going back from galaxy 3 to galaxy 1 (2 < 0 fails)
    // leaves the atoms as they are.
    if (NeedsMoneyLevelStep(galaxyIndex)) {
        AllPlanetData data = GetAllGameData();
        ApplyMoneyLevelStep(data, galaxyIndex);
        Log::Info(fmt::format("SetMoneyNumLevel: {}", GetMoneyNumLevel()));
        SaveDataWhenLeave(data);
    }
    SetCurrentGalaxyIndex(galaxyIndex);
}

// Every key of the restart is written before the one save, so a game killed on the way keeps
// either the whole old journey or the whole new one. The restart has no last-planet key to
// clear: the fresh record holds only the first body, and the video unlocks stay earned.
void GameData::ResetAllData() {
    // The new record is not built here but by the next read, when the raised restart counter and
    // galaxy 1 are already in place.
    PlayerPrefs::SetString(ALL_GAME_DATA, "");
    AddGalaxyResetLevel();
    SetMoneyNumLevel(0);
    SetCurrentGalaxyIndex(1);
    PlayerPrefs::Save();
    Log::Info(fmt::format("GalaxyResetLevel: {}", GetGalaxyResetLevel()));
}

void GameData::ClearData() {
    SaveAllGameData("");
    PlayerPrefs::SetInt(GALAXY_RESET_LEVEL, 1);
    // The galaxy stays, so the money level is set to the one it asks for; entering it again then
    // takes no step and does not divide the new balance.
    SetMoneyNumLevel(GetCurrentGalaxyIndex() - 1);
    Constants::SetDiamondCount(300);
    Buffs::Clear();
    ClearUnlockedGalaxyData();
}
