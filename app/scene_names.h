#pragma once
// The scenes of the build, by the names every loader uses. The logo scene comes first.
#include <array>
#include <string_view>

struct SceneNames {
    static constexpr std::string_view MyLogo = "MyLogo";        // splash logo and routing
    static constexpr std::string_view MyGalaxy = "MyGalaxy";    // galaxy map and system selection
    static constexpr std::string_view MyLoading = "MyLoading";  // big-bang opening before the first game
    static constexpr std::string_view MyGame = "MyGame";        // the current galaxy with the main HUD
    static constexpr std::string_view MyTrivia = "MyTrivia";    // science tip and bar while the map loads
    static constexpr std::string_view MyPlanet = "MyPlanet";    // single-planet mode

    static constexpr std::array<std::string_view, 6> All{MyLogo, MyGalaxy, MyLoading, MyGame, MyTrivia, MyPlanet};
};
