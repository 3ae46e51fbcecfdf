// Smoke test of the desktop backend: runs the demo scene for some frames in a real window
// (under Xvfb in CI), saves a screenshot, reads it back and checks that both the HUD and
// the 3D view drew something: many distinct colours in each area, not a blank frame.
//   sdl_smoke OUTPUT.png [FRAMES]
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/app/application.h"
#include "engine/platform/sdl/demo_scene.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "tests/support/stb_image_impl.h"

namespace {

struct Area {
    const char* name;
    float top;     // fractions of the image height, from the top
    float bottom;
    size_t minimumColours;
};

// Distinct colours (ignoring the lowest two bits, which dithering and blending wobble).
size_t DistinctColours(const unsigned char* rgba, int width, int height, const Area& area) {
    std::set<unsigned> colours;
    const int from = static_cast<int>(area.top * static_cast<float>(height));
    const int to = static_cast<int>(area.bottom * static_cast<float>(height));
    for (int y = from; y < to; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = rgba + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            colours.insert(((p[0] >> 2u) << 12u) | ((p[1] >> 2u) << 6u) | (p[2] >> 2u));
        }
    }
    return colours.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sdl_smoke OUTPUT.png [FRAMES]\n");
        return 2;
    }
    const std::string output = argv[1];
    const auto frames = static_cast<std::uint64_t>(argc > 2 ? std::atoi(argv[2]) : 30);
    engine::PlayerPrefs::SetBackend(std::make_unique<engine::MemoryPrefs>());
    engine::World world;
    engine::SdlBackend backend(540, 960);
    backend.SetFrameCap(0);
    backend.SetVsync(false);
    if (!backend.Open(world)) return 1;
    engine::RegisterDemoScene(world);
    if (!world.scenes().LoadSceneImmediately("Demo")) return 1;
    engine::Application application(world, backend);
    application.Run({.seconds = std::nullopt, .frames = frames});
    if (!backend.CaptureScreenshot(output)) {
        std::fprintf(stderr, "FAIL: no screenshot written\n");
        return 1;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(output.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        std::fprintf(stderr, "FAIL: the screenshot is not a readable PNG\n");
        return 1;
    }
    std::printf("renderer: %s\nscreenshot: %s (%d x %d)\ntriangles: %llu, draw calls: %d\n", backend.glRenderer().c_str(),
                output.c_str(), width, height, static_cast<unsigned long long>(backend.lastStats().triangles),
                backend.lastStats().drawCalls);
    // The HUD's top panel and the 3D band between it and the bar.
    const Area areas[] = {{"HUD", 0.03f, 0.2f, 40}, {"3D", 0.25f, 0.5f, 200}};
    bool ok = width == 540 && height == 960;
    for (const Area& area : areas) {
        const size_t colours = DistinctColours(pixels, width, height, area);
        std::printf("%s area: %zu distinct colours (want at least %zu)\n", area.name, colours, area.minimumColours);
        ok = ok && colours >= area.minimumColours;
    }
    stbi_image_free(pixels);
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
