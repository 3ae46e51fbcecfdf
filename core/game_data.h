#pragma once
// The player's progress: the saved record, the keys that say which galaxy is played and in
// which unit atoms are counted, and the fixed catalogue the economy is computed from (body
// names, piece tables, production, upgrade costs, experience per level). Every accessor goes
// straight to the preferences store.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/all_planet_data.h"
#include "core/single_planet_entity.h"

class GameData {
public:
    GameData() = delete;

    // Preference keys.
    static constexpr std::string_view ALL_GAME_DATA = "ALL_GAME_DATA";
    static constexpr std::string_view CURRENT_GALAXY_INDEX = "CURRENT_GALAXY_INDEX";
    static constexpr std::string_view MONEY_NUM_LEVEL = "MONEY_NUM_LEVEL";
    static constexpr std::string_view GALAXY_RESET_LEVEL = "GALAXY_RESET_LEVEL";
    static constexpr std::string_view CURRENT_SINGLE_PLANET_DATA = "CURRENT_SINGLE_PLANET_DATA";
    static constexpr std::string_view LAST_DATA_REFORMAT_CODE = "LAST_DATA_REFORMAT_CODE";
    // Per galaxy: 1 once its last planet was unlocked by watching a video.
    static constexpr std::string_view GALAXY_LAST_PLANET_LOCKED = "{0}_GALAXY_LAST_PLANET_LOCKED";
    // Text under a record key that could not be read is kept here ("<key>_CORRUPT_BACKUP").
    static constexpr std::string_view CORRUPT_BACKUP_SUFFIX = "_CORRUPT_BACKUP";

    static constexpr std::array<std::string_view, 9> PLANETS_NAME{"Sun",     "Mercury", "Venus",  "Earth",  "Mars",
                                                                  "Jupiter", "Saturn",  "Uranus", "Neptune"};
    static constexpr int LevelMax = 9999;
    static constexpr int GalaxyCount = 6;

    // Piece tables: entry 0 is the number of grades of the first stage, entry k the pieces of layer k.
    static constexpr std::array Sun_Pieces{10, 600, 811, 667};
    static constexpr std::array Mercury_Pieces{10, 766, 881, 515};
    static constexpr std::array Venus_Pieces{10, 646, 707, 641, 601};
    static constexpr std::array Earth_Pieces{10, 500, 447, 530, 523};
    static constexpr std::array Mars_Pieces{10, 600, 579, 593};
    static constexpr std::array Jupiter_Pieces{10, 600, 616, 637};
    static constexpr std::array Saturn_Pieces{10, 700, 668, 626, 528, 460, 600};
    static constexpr std::array Uranus_Pieces{10, 702, 790, 651};
    static constexpr std::array Neptune_Pieces{10, 700, 717, 659};
    static constexpr std::array Planet2_1_Pieces{20, 1402, 1323, 1244, 1360};
    static constexpr std::array Planet2_2_Pieces{10, 701, 622, 628};
    static constexpr std::array Planet2_3_Pieces{10, 701, 622, 622, 692};
    static constexpr std::array Planet2_4_Pieces{10, 701, 622, 685};
    static constexpr std::array Planet2_5_Pieces{10, 701, 622, 713};
    static constexpr std::array Planet2_6_Pieces{10, 701, 622, 798};
    static constexpr std::array Planet2_7_Pieces{10, 701, 622, 777};
    static constexpr std::array Planet2_8_Pieces{10, 701, 622, 622, 755};
    static constexpr std::array Planet3_1_Pieces{30, 2358, 1866, 2028};
    static constexpr std::array Planet3_2_Pieces{10, 881, 668, 659};
    static constexpr std::array Planet3_3_Pieces{10, 701, 622, 622, 692};
    static constexpr std::array Planet3_4_Pieces{10, 701, 641, 680};
    static constexpr std::array Planet3_5_Pieces{10, 713, 601, 616};
    static constexpr std::array Planet3_6_Pieces{10, 646, 622, 688};
    static constexpr std::array Planet3_7_Pieces{10, 701, 622, 777};
    static constexpr std::array Planet3_8_Pieces{10, 701, 622, 622, 648};
    static constexpr std::array Planet4_1_Pieces{10, 701, 622, 676, 718};
    static constexpr std::array Planet4_2_Pieces{10, 701, 622, 623};
    static constexpr std::array Planet4_3_Pieces{10, 701, 622, 622, 640};
    static constexpr std::array Planet4_4_Pieces{10, 701, 685, 684};
    static constexpr std::array Planet4_5_Pieces{10, 701, 622, 694};
    static constexpr std::array Planet4_6_Pieces{10, 701, 622, 656};
    static constexpr std::array Planet4_7_Pieces{10, 701, 622, 628};
    static constexpr std::array Planet4_8_Pieces{10, 701, 622, 622, 755};
    static constexpr std::array Sun_Pieces_2{10, 600, 464, 466};
    static constexpr std::array Mercury_Pieces_2{10, 766, 464, 479};
    static constexpr std::array Venus_Pieces_2{10, 646, 473, 641, 475};
    static constexpr std::array Earth_Pieces_2{10, 500, 460, 530, 460};
    static constexpr std::array Mars_Pieces_2{10, 600, 579, 462};
    static constexpr std::array Jupiter_Pieces_2{10, 464, 470, 447};
    static constexpr std::array Saturn_Pieces_2{10, 473, 464, 464, 460, 492};
    static constexpr std::array Uranus_Pieces_2{10, 470, 466, 452};
    static constexpr std::array Neptune_Pieces_2{10, 464, 473, 437};
    // Galaxy 6, and any index beyond a galaxy's bodies.
    static constexpr std::array Default_Pieces{10};

    // Keys.
    static int GetMoneyNumLevel();
    static void SetMoneyNumLevel(int numLevel);
    static int GetGalaxyResetLevel();
    static void AddGalaxyResetLevel();
    static int GetCurrentGalaxyIndex();
    static void SetCurrentGalaxyIndex(int index);
    static std::string GalaxyLastPlanetLockedKey(int galaxyIndex);
    static bool IsGalaxyLastPlanetUnlocked(int galaxyIndex);
    static void UnlockedGalaxyLastPlanet(int galaxyIndex);
    static void ClearUnlockedGalaxyData();

    // Record. Each read returns a separate copy; nothing changes until it is stored.
    // Unreadable text is kept under its backup key and a fresh record takes its place.
    static AllPlanetData GetAllGameData();
    static void AddNewPlanet(int _index);
    static void SaveAllGameData(std::string_view data);
    static void SaveDataWhenLeave(const AllPlanetData& all_planet_data);
    // The record as production left it, committed at once without a disk sync.
    static void WriteProduction(const AllPlanetData& all_planet_data);
    // Empty for a galaxy index outside 1 to 6.
    static std::optional<std::vector<PlanetData>> CurrentPlanetList();
    // The single-planet record, saved on its own, whatever the main record holds: to disk at
    // once (purchases, names, leaving), or committed without a disk sync (production).
    static SinglePlanetEntity GetSinglePlanetData();
    static void SaveSPData(const SinglePlanetEntity& spData);
    static void WriteSPProduction(const SinglePlanetEntity& spData);

    // Bodies of a galaxy: a single star and eight planets in galaxies 1 and 5, eight bodies in
    // the others (whose first is a multiple star in galaxies 2 and 3).
    static int BodyCountOf(int galaxy);
    static bool HasSingleStar(int galaxy);

    // Catalogue. The piece table is shared: callers only read it. The galaxy defaults to the
    // current one; a caller that keeps the galaxy in memory passes it.
    static std::span<const int> GetPlanetPieces(int index);
    // The same table for any galaxy, whichever is played (the model generator builds them all).
    static std::span<const int> PiecesOf(int galaxy, int index);
    static int GetPlanetGradeMax(int index, int galaxy = GetCurrentGalaxyIndex());
    static int GetPlanetProduct(int index, int planetGrade, int galaxy = GetCurrentGalaxyIndex());
    static int GetUpgradeMoney(int index, int planetGrade);
    static int GetUpgradeLevelEx(int level);

    // Money-level step of entering a galaxy: when the money level is below galaxyIndex - 1,
    // raises it to that, divides the record's atoms by 1000 once and counts the step in
    // atomNumLevel. Returns whether it stepped. Leaves the current galaxy alone.
    static bool ApplyMoneyLevelStep(AllPlanetData& data, int galaxyIndex);
    // Entering a galaxy from the map: the step on the stored record, then the current galaxy.
    static void EnterGalaxy(int galaxyIndex);

    // Black-hole restart: a new run from galaxy 1; diamonds and settings stay.
    static void ResetAllData();
    // Developer reset: empty record in the current galaxy, 300 diamonds, buffs cleared.
    static void ClearData();
};
