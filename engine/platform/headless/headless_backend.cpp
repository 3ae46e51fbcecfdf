/*
 * Gives a world its screen size and the text layout and video playback that need no window, and
 * writes captures from the stored size alone, without reading the world.
 */
#include "engine/platform/headless/headless_backend.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/headless/fixed_text_geometry.h"
#include "engine/platform/headless/headless_video_playback.h"
#include "engine/platform/png_writer.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace engine {

bool HeadlessBackend::Open(World& world) {
    world.screen().SetSize(width_, height_);
    world.SetTextGeometry(std::make_shared<const FixedTextGeometry>());
    world.SetVideoPlayback(std::make_shared<HeadlessVideoPlayback>());
    return true;
}

bool HeadlessBackend::CaptureScreenshot(const std::filesystem::path& file) {
    // The space behind everything: near-black blue.
    constexpr std::uint8_t kEmpty[4] = {0x07, 0x0B, 0x1A, 0xFF};
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    // The bytes run red, green, blue, alpha for each pixel, so i % 4 picks the channel: byte 5 is
    // a green one and gets 0x0B.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = kEmpty[i % 4];
    return WritePng(file, width_, height_, rgba);
}

}  // namespace engine
