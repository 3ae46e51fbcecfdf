// The cross-promotion panel shows the maker's apps in turn, wrapping round, and only ever
// builds a store address from an id of digits.
#include <gtest/gtest.h>

#include "assets/promo_clips.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "engine/ui/text.h"
#include "services/my_cross_share.h"
#include "services_fixture.h"

namespace {

class CrossShareTest : public ServicesTest {
protected:
    // The component sits on the parent object, so hiding the panel does not switch it off. No
    // video player is assigned here, which is why the tests on this fixture see the panel without
    // running a frame.
    CrossShareTest() {
        engine::GameObject& object = world.CreateObject("CrossShare");
        panel = &world.CreateObject("Panel", &object.transform());
        panel->SetActive(false);
        name = world.CreateObject("Name", &object.transform()).AddComponent<engine::Text>();
        share = object.AddComponent<MyCrossShare>();
        share->crossShareGo = panel;
        share->shareNameText = name;
    }
    engine::GameObject* panel = nullptr;
    engine::Text* name = nullptr;
    MyCrossShare* share = nullptr;
};

}  // namespace

TEST_F(CrossShareTest, EachSetUpShowsTheNextAppAndTheFifthWrapsToTheFirst) {
    ASSERT_EQ(share->shareItems.size(), 5U) << "the build's list of five apps";
    // The stored index names the app to show next. With five apps, 4 shows the last one and stores
    // 0; the following set-up shows the first and stores 1.
    engine::PlayerPrefs::SetInt(MyCrossShare::PREF_CROSSSHARE_CUR_INDEX, 4);
    share->InitShareItems();
    EXPECT_EQ(name->text, share->shareItems[4].name);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MyCrossShare::PREF_CROSSSHARE_CUR_INDEX), 0);
    share->InitShareItems();
    EXPECT_EQ(name->text, share->shareItems[0].name);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MyCrossShare::PREF_CROSSSHARE_CUR_INDEX), 1);
    share->HideAll();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(CrossShareTest, AStoredIndexBeyondTheListStartsAgainAndOnlyDigitsMakeAnAddress) {
    // An index past the end restarts at 0; it is not reduced by the list's length, which would
    // turn 9 into 4.
    engine::PlayerPrefs::SetInt(MyCrossShare::PREF_CROSSSHARE_CUR_INDEX, 9);
    share->InitShareItems();
    EXPECT_EQ(name->text, share->shareItems[0].name);
    EXPECT_EQ(MyCrossShare::StorePage("1500000001"), "https://apps.apple.com/app/id1500000001");
    // Leading digits do not rescue an id: the whole string is refused, not cut down to 15.
    EXPECT_EQ(MyCrossShare::StorePage("15; rm -rf /"), "");
    EXPECT_EQ(MyCrossShare::StorePage(""), "");
}

namespace {

// The panel with its preview: the player on an object of its own (it must run while the panel
// is still hidden), the picture inside the panel.
class CrossSharePreviewTest : public CrossShareTest {
protected:
    // The clips are registered and both references set before a test calls `InitShareItems`, which
    // from then on waits for the preview instead of showing the panel at once.
    CrossSharePreviewTest() {
        assets::RegisterPromoClips(world.resources());
        player = world.CreateObject("VideoPlayer").AddComponent<engine::VideoPlayer>();
        picture = world.CreateObject("RawImage", &panel->transform()).AddComponent<engine::Image>();
        share->videoPlayer = player;
        share->videoRawImage = picture;
    }
    engine::VideoPlayer* player = nullptr;
    engine::Image* picture = nullptr;
};

}  // namespace

TEST_F(CrossSharePreviewTest, ThePanelShowsOnceTheAppsClipIsPlayingOnItsImage) {
    engine::PlayerPrefs::SetInt(MyCrossShare::PREF_CROSSSHARE_CUR_INDEX, 2);
    share->InitShareItems();
    EXPECT_EQ(name->text, share->shareItems[2].name);
    EXPECT_FALSE(panel->activeSelf()) << "not before the clip is ready";
    // At most 30 frames, half a simulated second, with a short real pause after each so that other
    // threads can get on with the clip.
    ASSERT_TRUE(FramesUntil([&] { return panel->activeSelf(); }, 30));
    ASSERT_NE(player->clip, nullptr);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->isLooping);
    EXPECT_TRUE(player->GetDirectAudioMute(0));
    EXPECT_EQ(player->targetImage.get(), picture);
    Seconds(1.0);
    // One second is 60 application frames. The loose bound proves that the clip advances without
    // tying the test to its frame rate.
    EXPECT_GT(player->frame(), 10);
    // The next set-up replaces the clip with the next app's.
    const auto first = player->clip;
    share->InitShareItems();
    // Playing alone is not enough, since the earlier clip could still satisfy it; the clip must
    // also have changed.
    ASSERT_TRUE(FramesUntil([&] { return player->isPlaying() && player->clip != first; }, 30));
    share->HideAll();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(player->gameObject().activeSelf());
}

// Both failures end alike: the panel appears with its name, and the player is left without a clip
// and switched off.
TEST_F(CrossSharePreviewTest, WithoutAPlayableClipThePanelShowsTheNameAlone) {
    struct Case {
        const char* what;
        const char* videoPath;
        bool platformPlaysVideo;
    };
    for (const Case& c : {Case{"a path nothing makes", "Nowhere/clip", true},
                          Case{"a platform without video", "CrossShare/Video/harbour", false}}) {
        SCOPED_TRACE(c.what);
        // This stays in force for the rest of the test, so the case without video has to come
        // last.
        if (!c.platformPlaysVideo) world.SetVideoPlayback(nullptr);
        // The panel is still showing from the case before, and the wait below would succeed at
        // once if it were not hidden first.
        share->HideAll();
        // With a single app the index wraps to 0 after each set-up, so both cases show this entry.
        share->shareItems = {{"Lonely App", "1500000009", c.videoPath}};
        share->InitShareItems();
        // 240 frames are four simulated seconds, longer than the other waits because the preview
        // has to be given up first.
        ASSERT_TRUE(FramesUntil([&] { return panel->activeSelf(); }, 240)) << "within the preview's bound";
        EXPECT_EQ(name->text, "Lonely App");
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(player->clip, nullptr);
        EXPECT_FALSE(player->gameObject().activeSelf());
    }
}

TEST_F(CrossSharePreviewTest, DestroyingThePanelLetsTheClipGo) {
    share->InitShareItems();
    ASSERT_TRUE(FramesUntil([&] { return player->isPlaying(); }, 30));
    // The player lives on a separate object that outlives this one, so `player` stays valid and
    // its released clip can be checked after the frame.
    world.Destroy(&share->gameObject());
    Frames(1);
    EXPECT_EQ(player->clip, nullptr);
    EXPECT_FALSE(player->isPlaying());
}
