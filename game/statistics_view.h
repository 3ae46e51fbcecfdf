#pragma once
// The statistics screen over the game's HUD: time played, atoms earned in total and per galaxy,
// taps, purchases, videos watched, the best production, and where the production per second
// comes from now (each body, the boost and the satellites apart). A view of the game's view
// stack, pushed by the HUD's statistics button; it reads the production's live statistics and
// redraws them once a second while it shows.
#include <cstdint>
#include <string>
#include <vector>

#include "app/stacked_view.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

class GameDataManager;
struct PlayStats;

class StatisticsView : public StackedView {
public:
    static constexpr const char* TemplatePath = "Views/Main/StatisticsView";

    // A line of the screen: its name on the left, its value on the right.
    struct Row {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> value;
    };

    Row timePlayed;
    Row taps;
    Row autoTaps;
    Row purchases;
    Row videos;
    Row bestProduction;
    Row atomsEarned;
    std::vector<Row> galaxies;  // galaxy g at entry g - 1
    Row production;  // what each second credits now
    Row boost;
    Row satellites;
    std::vector<Row> bodies;  // body i at entry i; rows past the unlocked bodies hide

    void OnEnter(BaseContext& context) override;
    void CloseBtnClick() { PopOrHide(); }
    void Refresh();

    // Hours, minutes and seconds: "0:05:07", "26:00:00".
    static std::string FormatDuration(std::int64_t seconds);

private:
    engine::Routine RefreshEachSecond();
    void ShowCounts(const PlayStats& stats);
    void ShowProduction(GameDataManager* manager);
    // The localised name of body `index`, as the planet list names it.
    std::string BodyName(int index) const;

    engine::RoutineHandle refreshRoutine_;
};
