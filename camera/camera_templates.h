#pragma once
// The templates the main camera's finish-level sequence instantiates, and the body icons it
// shows:
//   "Views/Main/AchievementBar"   the bar that drops in at the top of the HUD, with the
//                                 children "AchieveText", "TimeText" and "Icon"
//   "Prefabs/RingNova_Achieve"    a glowing ring, radius 1.5 at scale 1, flat about its body
//   "Sprites/Planets{g}/{name}"   a body's icon (see planet_icons.h)
// and the overview cameras' name label:
//   "Prefabs/UI/OverlookIndicator"  a label with the children "Name" (a text) and "Arrow"
#include <string_view>

inline constexpr std::string_view OverlookIndicatorPath = "Prefabs/UI/OverlookIndicator";

namespace engine {
class Resources;
}

void RegisterCameraTemplates(engine::Resources& resources);
