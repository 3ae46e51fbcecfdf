#pragma once
// The player's satellites: reading and storing each galaxy's list, the unlock rule and the
// purchase. A purchase is stored at once, in the same save as its diamonds, so a game that
// ends right after it keeps both or neither.
#include <string>
#include <string_view>
#include <vector>

#include "bodies/sate_data.h"

namespace engine {
class Resources;
}

class SatelliteData {
public:
    static constexpr std::string_view jsonFilePath = "JsonData/satellite_data";
    static constexpr std::string_view PREF_SATELLITE_DATA = "PREF_SATELLITE_DATA_3";
    static constexpr int Price = 30;

    enum class BuyResult { Bought, AlreadyBought, Locked, NotEnoughDiamonds, NoSuchSatellite };

    // The player's list of galaxy 1 to 6 (empty for any other); an unreadable stored copy is
    // backed up and replaced by the shipped one.
    static std::vector<SateData> GetSateData(int galaxyIndex, engine::Resources& resources);
    static std::vector<SateData> GetAllUnlockSates(int galaxyIndex, engine::Resources& resources);
    static void SaveSateData(int galaxyIndex, const std::vector<SateData>& sateDatas, engine::Resources& resources);
    // Puts the galaxy's shipped list back (the developer reset).
    static void ClearSateData(int galaxyIndex, engine::Resources& resources);
    static std::string ReadFile(engine::Resources& resources);
    // The galaxy's list as shipped, with no player's changes: where the scene puts the slots.
    static std::vector<SateData> GetShippedSateData(int galaxyIndex, engine::Resources& resources);

    // Brings every field into range (a satellite is bought once: level 0 or 1); returns the
    // names of the fields it changed.
    static std::vector<std::string> Repair(AllSateData& all);
    // Why a stored text cannot be read as the satellites; empty when it can.
    static std::string ProblemWith(std::string_view text);

    // Bought satellites of the galaxy, read from the store alone (nothing stored: none bought).
    static int ObtainedCount(int galaxyIndex);

    // Makes available every satellite whose planet the player has moved past; once the galaxy's
    // last body is unlocked, all of them. True when any record changed.
    static bool ApplyUnlockRule(std::vector<SateData>& sateDatas, int lastUnlockedIndex, int bodyCount);
    // Buys record `position` of the galaxy's list `sateDatas` and stores the list and the
    // diamonds together.
    static BuyResult Buy(int galaxyIndex, std::vector<SateData>& sateDatas, int position,
                         engine::Resources& resources);
};
