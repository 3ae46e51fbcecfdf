#pragma once
// A kind of full-screen view: the resource path of its template and its name (the part of
// the path after the last "/"), which the view's object takes. The kinds are fixed instances.
#include <string>
#include <string_view>

class UIType {
public:
    explicit UIType(std::string_view path);

    const std::string& Path() const { return path_; }
    const std::string& Name() const { return name_; }
    std::string ToString() const;

    bool operator==(const UIType& other) const { return path_ == other.path_; }
    bool operator<(const UIType& other) const { return path_ < other.path_; }

    static const UIType OptionMenu;
    static const UIType NextMenu;
    static const UIType MainMenu;
    static const UIType HomeView;
    static const UIType GameView;
    static const UIType WinView;
    static const UIType LoseView;
    static const UIType SettingsView;
    static const UIType TestLevelView;
    static const UIType WaitView;
    static const UIType MapView;
    static const UIType LevelUpView;
    static const UIType OfflineMoneyView;
    static const UIType MapUnlockView;
    static const UIType MaxLevelView;
    static const UIType GalaxyView;  // the galaxy map
    static const UIType SettingView;  // the settings screen
    static const UIType CheckInView;
    static const UIType UpSatelliteView;
    static const UIType HomeLotteryView;
    static const UIType StatisticsView;  // the game's statistics, over the HUD

private:
    std::string path_;
    std::string name_;
};
