#pragma once
// The progress record saved under ALL_GAME_DATA: the player's level and atoms and the built
// bodies of each galaxy. Field order is the order of the saved JSON text; fields the text
// lacks keep these defaults (0, empty list).
#include <string>
#include <vector>

#include "engine/json/json_record.h"

// One built body of a galaxy.
struct PlanetData {
    int index = 0;  // position in its galaxy, 0 = the star
    std::string Name;
    int grade = 0;  // grades bought; 1 when unlocked
    bool isMaxGrade = false;

    bool operator==(const PlanetData&) const = default;
    ENGINE_RECORD(PlanetData, index, Name, grade, isMaxGrade)
};

struct AllPlanetData {
    int level = 0;
    int ex = 0;
    int atomNum = 0;       // in units of the money level
    int atomNumLevel = 0;  // raised by one at each money-level step
    int galaxyLevel = 0;   // the run number when the record was made
    std::vector<PlanetData> planetList1;
    std::vector<PlanetData> planetList2;
    std::vector<PlanetData> planetList3;
    std::vector<PlanetData> planetList4;
    std::vector<PlanetData> planetList5;
    std::vector<PlanetData> planetList6;

    // The list of galaxy 1 to 6; null for any other index.
    std::vector<PlanetData>* PlanetList(int galaxyIndex) { return ListIn(*this, galaxyIndex); }
    const std::vector<PlanetData>* PlanetList(int galaxyIndex) const { return ListIn(*this, galaxyIndex); }

    bool operator==(const AllPlanetData&) const = default;
    ENGINE_RECORD(AllPlanetData, level, ex, atomNum, atomNumLevel, galaxyLevel, planetList1, planetList2, planetList3,
                  planetList4, planetList5, planetList6)

private:
    // One body for both constnesses.
    template <typename Self>
    static auto ListIn(Self& self, int galaxyIndex) -> decltype(&self.planetList1) {
        switch (galaxyIndex) {
            case 1: return &self.planetList1;
            case 2: return &self.planetList2;
            case 3: return &self.planetList3;
            case 4: return &self.planetList4;
            case 5: return &self.planetList5;
            case 6: return &self.planetList6;
            default: return nullptr;
        }
    }
};
