#pragma once
// A store where every body of the Milky Way stands at its last grade (its last body's video
// watched), past the first run: the game opens on the way on to the next galaxy. With
// `gradesShort`, the last body stands that many grades below its maximum, with the atoms to
// buy them.
#include <memory>
#include <string>

#include "core/constants.h"
#include "core/game_data.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"

inline engine::PrefEntries GalaxyOneCompleteStore(int gradesShort = 0) {
    auto prefs = std::make_shared<engine::MemoryPrefs>();
    const auto previous = engine::PlayerPrefs::Backend();
    engine::PlayerPrefs::SetBackend(prefs);
    AllPlanetData record = GameData::GetAllGameData();
    record.planetList1.clear();
    for (int i = 0; i < GameData::BodyCountOf(1); ++i) {
        const int max = GameData::GetPlanetGradeMax(i, 1);
        record.planetList1.push_back({i, std::string(GameData::PLANETS_NAME[static_cast<size_t>(i)]), max, true});
    }
    if (gradesShort > 0) {
        PlanetData& last = record.planetList1.back();
        last.grade -= gradesShort;
        last.isMaxGrade = false;
        record.atomNum = 100'000'000;
    }
    GameData::SaveDataWhenLeave(record);
    GameData::UnlockedGalaxyLastPlanet(1);
    Constants::NoFirstPlay();
    engine::PlayerPrefs::SetBackend(previous);
    return prefs->All();
}
