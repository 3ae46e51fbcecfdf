/*
 * Derives a view's name from its template path and defines the fixed kinds. Comparison uses the
 * path alone, so a UIType built elsewhere from the same path finds the same view in UIManager's
 * map.
 */
#include "app/ui_type.h"

#include <fmt/format.h>

UIType::UIType(std::string_view path) : path_(path) {
    // "View/MapView" has its last slash at 4, so the name is "MapView"; a path with no slash is
    // its own name.
    const size_t slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::string UIType::ToString() const { return fmt::format("path : {0} name : {1}", path_, name_); }

const UIType UIType::OptionMenu("View/OptionMenuView");
const UIType UIType::NextMenu("View/NextMenuView");
const UIType UIType::MainMenu("View/MainMenuView");
const UIType UIType::HomeView("View/HomeView");
const UIType UIType::GameView("View/GameView");
const UIType UIType::WinView("View/WinView");
const UIType UIType::LoseView("View/LoseView");
// The view's object is named after the path, not the constant: here "IdleSettingsView".
const UIType UIType::SettingsView("View/IdleSettingsView");
const UIType UIType::TestLevelView("View/TestLevelView");
const UIType UIType::WaitView("View/WaitView");
const UIType UIType::MapView("View/MapView");
const UIType UIType::LevelUpView("View/LevelUpView");
const UIType UIType::OfflineMoneyView("View/OfflineMoneyView");
const UIType UIType::MapUnlockView("View/MapUnlockView");
const UIType UIType::MaxLevelView("View/MaxLevelView");
const UIType UIType::GalaxyView("Views/Home/GalaxyView");
const UIType UIType::SettingView("Views/Home/SettingView");
const UIType UIType::CheckInView("Views/CheckInView");
// Likewise, this kind's object is named "UpgradeSatelliteView".
const UIType UIType::UpSatelliteView("Views/UpgradeSatelliteView");
const UIType UIType::HomeLotteryView("Views/HomeLotteryView");
const UIType UIType::StatisticsView("Views/Main/StatisticsView");
