/*
 * Checks that a warning label is shown while the preferences store reports a commit error, and
 * hidden once the error is gone. The test flips one flag in a fake store, steps the world so the
 * change can take effect, and then looks at the label.
 */
#include "engine/app/save_warning.h"

#include <gtest/gtest.h>

#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace {

// A store whose commits fail while `failing` is set.
struct FlakyPrefs : engine::MemoryPrefs {
    bool failing = false;
    std::string CommitError() const override { return failing ? "cannot save: disk full" : ""; }
};

TEST(SaveWarningTest, ShowsWhileSavesFailAndStaysAcrossScenes) {
    auto prefs = std::make_shared<FlakyPrefs>();
    engine::PlayerPrefs::SetBackend(prefs);
    engine::World world;
    world.scenes().Register("A", [](engine::World& w) { w.CreateObject("InA"); });
    world.scenes().Register("B", [](engine::World& w) { w.CreateObject("InB"); });
    engine::SaveWarning::Create(world);
    world.scenes().LoadSceneImmediately("A");
    // A label that does not exist and one that is inactive both count as not shown.
    const auto shown = [&] {
        const auto* label = world.FindIncludingInactive("SaveWarning/Label");
        return label != nullptr && label->activeInHierarchy();
    };
    world.Step(1.0 / 60);
    EXPECT_FALSE(shown());

    prefs->failing = true;
    world.Step(1.0 / 60);
    EXPECT_TRUE(shown());
    // The store is still failing here, so a warning lost with scene A would fail the next check.
    world.scenes().LoadSceneImmediately("B");
    world.Step(1.0 / 60);
    EXPECT_TRUE(shown());

    prefs->failing = false;
    world.Step(1.0 / 60);
    EXPECT_FALSE(shown());
    engine::PlayerPrefs::SetBackend(nullptr);
}

}  // namespace
