// The window remembers itself: resized, closed and opened again it comes back at that size and
// place, fullscreen comes back fullscreen at the display's size, and a size given for the run
// wins without touching what is stored.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/platform/sdl/sdl_backend.h"
#include "engine/platform/sdl/window_placement.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class WindowPlacementGlTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::SetBackend(std::make_shared<MemoryPrefs>()); }
    void TearDown() override { PlayerPrefs::SetBackend(nullptr); }

    // A run of the game's window: opened (0 x 0: as stored), a few frames, then `act`.
    template <typename Act>
    bool Run(int width, int height, Act act) {
        World world;
        SdlBackend backend(width, height);
        backend.SetAudio(false);
        backend.SetVsync(false);
        if (!backend.Open(world)) return false;
        for (int i = 0; i < 5; ++i) {
            backend.PollEvents(world);
            SDL_Delay(10);
        }
        act(backend, world, SDL_GL_GetCurrentWindow());
        for (int i = 0; i < 5; ++i) {
            backend.PollEvents(world);
            SDL_Delay(10);
        }
        return true;
    }
};

TEST_F(WindowPlacementGlTest, AResizedWindowOpensAgainAtThatSizeAndFullscreenComesBack) {
    const bool opened = Run(0, 0, [](SdlBackend&, World&, SDL_Window* window) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        EXPECT_EQ(w, 540) << "the first start opens at the default size";
        SDL_SetWindowSize(window, 600, 800);
        SDL_SetWindowPosition(window, 40, 30);
    });
    if (!opened) GTEST_SKIP() << "no display";
    const std::optional<WindowPlacement> saved =
        WindowPlacement::Load(PlayerPrefs::GetString(WindowPlacement::kLastDisplayKey));
    ASSERT_TRUE(saved.has_value()) << "kept per display";
    EXPECT_EQ(saved->width, 600);
    EXPECT_EQ(saved->height, 800);
    Run(0, 0, [](SdlBackend& backend, World& world, SDL_Window* window) {
        int w = 0, h = 0, x = 0, y = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GetWindowPosition(window, &x, &y);
        EXPECT_EQ(w, 600);
        EXPECT_EQ(h, 800);
        EXPECT_EQ(x, 40);
        EXPECT_EQ(y, 30);
        EXPECT_EQ(world.screen().width(), 600);
        // F11, as the key asks for it.
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&event);
        backend.PollEvents(world);
        backend.Render(world);
        EXPECT_TRUE(backend.fullscreen());
    });
    Run(0, 0, [](SdlBackend& backend, World& world, SDL_Window*) {
        EXPECT_TRUE(backend.fullscreen()) << "fullscreen comes back";
        SDL_Rect display{};
        SDL_GetDisplayBounds(0, &display);
        EXPECT_EQ(world.screen().width(), display.w) << "and draws at the display's size";
        EXPECT_EQ(world.screen().height(), display.h);
    });
    // --window wins for its run and leaves the stored place alone.
    Run(700, 900, [](SdlBackend& backend, World&, SDL_Window* window) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        EXPECT_FALSE(backend.fullscreen());
        EXPECT_EQ(w, 700);
        SDL_SetWindowSize(window, 720, 920);
    });
    const std::optional<WindowPlacement> after = WindowPlacement::Load(PlayerPrefs::GetString(WindowPlacement::kLastDisplayKey));
    ASSERT_TRUE(after.has_value());
    EXPECT_TRUE(after->fullscreen);
    EXPECT_EQ(after->width, 600);
}

TEST(WindowPlacementFit, AWindowOffItsDisplayOrTooLargeIsBroughtBack) {
    struct Case {
        WindowPlacement stored;
        WindowPlacement fitted;
    };
    const Case cases[] = {
        {{100, 50, 600, 800, false}, {100, 50, 600, 800, false}},   // inside: as it was
        {{3000, -200, 600, 800, true}, {1320, 0, 600, 800, true}},  // off to the right and above
        {{0, 0, 3000, 2000, false}, {0, 0, 1920, 1040, false}},     // larger than the display
        {{10, 10, 100, 100, false}, {10, 10, 360, 640, false}},     // below the smallest window
    };
    for (const Case& c : cases) {
        const WindowPlacement got = c.stored.FittedInto(0, 0, 1920, 1040, 360, 640);
        EXPECT_EQ(ToJson(got), ToJson(c.fitted)) << ToJson(c.stored);
    }
}

}  // namespace
}  // namespace engine
