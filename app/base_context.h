#pragma once
// An entry of the view stack: which kind of view it opens. The game's contexts open the galaxy
// map, the settings screen and, over the game's HUD, the statistics.
#include "app/ui_type.h"

class BaseContext {
public:
    explicit BaseContext(const UIType& viewType) : ViewType(viewType) {}
    virtual ~BaseContext() = default;

    const UIType& ViewType;
};

class GalaxyViewContext : public BaseContext {
public:
    GalaxyViewContext() : BaseContext(UIType::GalaxyView) {}
};

class SettingViewContext : public BaseContext {
public:
    SettingViewContext() : BaseContext(UIType::SettingView) {}
};

class StatisticsViewContext : public BaseContext {
public:
    StatisticsViewContext() : BaseContext(UIType::StatisticsView) {}
};
