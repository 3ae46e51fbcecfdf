#pragma once
// An entry of the view stack: which kind of view it opens. The game's two contexts open the
// galaxy map and the settings screen.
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
