#pragma once
// Layers are numbers 0 to 31 on GameObject::layer(); masks hold one bit per layer. Cameras
// draw and ray casts hit only the layers in their mask.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kDefault = 0;
    static constexpr int kTransparentFX = 1;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kWater = 4;
    static constexpr int kUI = 5;
    // Layers from here up are the game's own.
    static constexpr int kFirstUserLayer = 8;
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;

    // The bit of a layer; none for a number outside 0 to 31.
    static constexpr std::uint32_t Bit(int layer) {
        return layer >= 0 && layer < 32 ? (1u << static_cast<unsigned>(layer)) : 0u;
    }
    static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }
    // The built-in layer named so, or -1.
    static int NameToLayer(std::string_view name);
    // The mask of the named built-in layers (unknown names add nothing).
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
