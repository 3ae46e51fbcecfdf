#pragma once
// The templates the main camera's finish-level sequence instantiates, and the body icons it
// shows:
//   "Views/Main/AchievementBar"   the bar that drops in at the top of the HUD, with the
//                                 children "AchieveText", "TimeText" and "Icon"
//   "Prefabs/RingNova_Achieve"    a glowing ring, radius 1.5 at scale 1, flat about its body
//   "Sprites/Planets{g}/{name}"   a body's icon (see planet_icons.h)
// and the overview cameras' name label and the off-screen pointer:
//   "Prefabs/UI/OverlookIndicator"  a label with the children "Name" (a text) and "Arrow"
//   "Prefabs/UI/TargetIndicator"    the children "Icon" (a ring), "Cursor" and "Name"
#include <string_view>

inline constexpr std::string_view OverlookIndicatorPath = "Prefabs/UI/OverlookIndicator";
inline constexpr std::string_view TargetIndicatorPath = "Prefabs/UI/TargetIndicator";

namespace engine {
class Resources;
}

void RegisterCameraTemplates(engine::Resources& resources);
