#pragma once
// A scene named "Demo" that exercises the desktop backend: a lit planet inside a ring of
// 20 000 instanced pieces, an orbit line with a moon, a star with an additive glow and
// particles, and a HUD with texts, icons, a button that counts taps, fill bars and a
// scrolling list. Registers the "UI/" sprite factory too.
namespace engine {

class World;

inline constexpr int kDemoPieceCount = 20000;

void RegisterDemoScene(World& world);

}  // namespace engine
