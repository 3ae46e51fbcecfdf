#pragma once
// The settings screen's template, "Views/Home/SettingView": a dimmed backdrop, the main panel
// (title, music and vibration switches, the language row, close) and the language panel (ten
// buttons and the highlight frame), hidden until opened.
#include "engine/resources/resources.h"

void RegisterSettingViewTemplate(engine::Resources& resources);
