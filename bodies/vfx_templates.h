#pragma once
// The effect templates the effects helper plays:
//   "Prefabs/Effects/TouchPop"   the tap burst: a warm flash with a spray of sparks
//   "Prefabs/Effects/MoneyText"  the rising amount, a 3D text in the tap's yellow
//   "Prefabs/Effects/UpgradeFX"  the flash and sparks about a body whose layer is complete,
//                                sized for a body of radius 5 at scale 1
namespace engine {
class Resources;
class World;
}
class VfxHelper;

inline constexpr const char* kTouchPopPath = "Prefabs/Effects/TouchPop";
inline constexpr const char* kMoneyTextPath = "Prefabs/Effects/MoneyText";
inline constexpr const char* kUpgradeFxPath = "Prefabs/Effects/UpgradeFX";

void RegisterVfxTemplates(engine::Resources& resources);
// "VfxHelper": the effects helper of a scene, holding the three templates above.
VfxHelper& BuildVfxHelper(engine::World& world);
