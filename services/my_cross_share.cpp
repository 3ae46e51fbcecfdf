/*
 * Picks one app from a rotating list and opens its panel once the preview plays or is given up.
 * InitShareItems chooses the app and passes it to ShowShareItemView, which sets the name and
 * starts the ShowPreview routine; that routine loads, prepares and plays the clip across frames,
 * then calls ShowPanel. Awake fills the list, so InitShareItems has to come after it. The button's
 * click uses currentShareItem, the item shown last.
 */
#include "services/my_cross_share.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/desktop_shell.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/video/video_clip.h"

void MyCrossShare::Awake() {
    // Items already set on the component win over the list file. If the file is missing or does
    // not parse, the list stays empty and InitShareItems returns without showing anything.
    if (!shareItems.empty()) return;
    CrossShareList file;
    const auto asset = world().resources().LoadText(shareItemsFile);
    if (asset && engine::FromJson(asset->text(), file)) shareItems = std::move(file.data);
}

void MyCrossShare::Start() {
    if (!shareBtn) return;
    // The listener tests this reference, so a click after the component is gone does nothing.
    const engine::Ref<MyCrossShare> self(this);
    shareBtn->AddListener([self] {
        if (self) self->ClickShare();
    });
}

void MyCrossShare::InitShareItems() {
    mList = shareItems;
    if (mList.empty()) return;
    const int count = static_cast<int>(mList.size());
    // A stored index out of range (the list got shorter) starts again at the first app.
    int index = engine::PlayerPrefs::GetInt(PREF_CROSSSHARE_CUR_INDEX, 0);
    if (index < 0 || index >= count) index = 0;
    currentIndex = index;
    ShowShareItemView(mList[static_cast<size_t>(index)]);
    // Stores the next app's index, not this one's: with 3 apps, index 2 is shown and 0 is stored.
    engine::PlayerPrefs::SetInt(PREF_CROSSSHARE_CUR_INDEX, index + 1 >= count ? 0 : index + 1);
}

void MyCrossShare::ShowShareItemView(const CrossShareItem& item) {
    currentShareItem = item;
    if (shareNameText) shareNameText->text = item.name;
    // Both routines would drive the same player, so the old preview ends before the new one
    // starts.
    StopCoroutine(preview_);
    preview_ = StartCoroutine(ShowPreview(item.videoPath));
}

engine::Routine MyCrossShare::ShowPreview(std::string videoPath) {
    if (!videoPlayer) {
        ShowPanel();
        co_return;
    }
    // The player lets go of the old clip first; otherwise it would still be in use when unused
    // assets are unloaded.
    ReleaseClip();
    world().resources().UnloadUnusedAssets();
    const std::shared_ptr<engine::ResourceRequest> load = world().resources().LoadAsync(videoPath);
    // One budget covers loading and preparing: a load of 2 s leaves 1 s of the 3 for preparing. It
    // counts unscaled time, so slowed game time does not stretch it.
    double waited = 0.0;
    while (!load->isDone && waited < PreviewWaitSeconds) {
        co_await engine::NextFrame();
        waited += world().clock().unscaledDeltaTime();
    }
    auto clip = load->isDone ? load->As<engine::VideoClip>() : nullptr;
    if (!clip) {
        engine::Log::Warning("cross-promotion: no preview at " + videoPath + "; the panel shows the name alone");
        ShowPanel();
        co_return;
    }
    videoPlayer->gameObject().SetActive(true);
    videoPlayer->clip = std::move(clip);
    videoPlayer->isLooping = true;
    videoPlayer->SetDirectAudioMute(0, true);
    videoPlayer->Prepare();
    while (videoPlayer->isPreparing() && waited < PreviewWaitSeconds) {
        co_await engine::NextFrame();
        waited += world().clock().unscaledDeltaTime();
    }
    if (!videoPlayer->isPrepared()) {
        engine::Log::Warning("cross-promotion: the preview " + videoPath + " cannot be played here; the panel shows the name alone");
        ReleaseClip();
        ShowPanel();
        co_return;
    }
    videoPlayer->targetImage = videoRawImage;
    videoPlayer->Play();
    ShowPanel();
}

void MyCrossShare::ShowPanel() {
    if (crossShareGo) crossShareGo->SetActive(true);
}

void MyCrossShare::ReleaseClip() {
    if (!videoPlayer) return;
    videoPlayer->Stop();
    videoPlayer->clip.reset();
    videoPlayer->gameObject().SetActive(false);
}

void MyCrossShare::HideAll() {
    if (crossShareGo) crossShareGo->SetActive(false);
    if (videoPlayer) videoPlayer->gameObject().SetActive(false);
}

void MyCrossShare::OnDestroy() {
    StopCoroutine(preview_);
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->clip.reset();
    }
}

std::string MyCrossShare::StorePage(const std::string& appID) {
    // The empty id needs its own test, because all_of is true for an empty range.
    const bool digits = !appID.empty() && std::all_of(appID.begin(), appID.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? std::string(kStorePage) + appID : std::string();
}

void MyCrossShare::ClickShare() {
    const std::string page = StorePage(currentShareItem.appID);
    if (page.empty()) return engine::Log::Warning("cross-promotion: the app has no store id");
    engine::Log::Info("cross-promotion: store page " + page);
    // No browser here: the address is shown and put on the clipboard to open by hand.
    engine::DesktopShell::Get().SetClipboardText(page);
    engine::DesktopShell::Get().ShowNotice(page);
}
