/*
 * Looks up built-in layers by exact, case-sensitive name and joins them into masks.
 */
#include "engine/query/layer_mask.h"

#include <utility>

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    static constexpr std::pair<std::string_view, int> kNames[] = {
        {"Default", kDefault}, {"TransparentFX", kTransparentFX}, {"Ignore Raycast", kIgnoreRaycast},
        {"Water", kWater},     {"UI", kUI},
    };
    for (const auto& [known, layer] : kNames) {
        if (known == name) return layer;
    }
    return -1;
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // An unknown name gives -1, for which Bit returns 0. "Water" and "UI" give 16 | 32 = 48.
    for (std::string_view name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

}  // namespace engine
