/*
 * Runs rewarded videos as a small state machine driven by the video handle's events. A show begins
 * by stopping the clock and the music and storing the callbacks, then completion, close and
 * failure events lead to a single ending that picks one callback. The showing flag stays set from
 * the start until that ending, even through the short wait after an early close, so a second show
 * cannot overlap the first. Afterwards the handle is replaced and a new video is loaded.
 */
#include "services/ads_manager.h"

#include <fmt/format.h>

#include "app/loom.h"
#include "core/game_data_manager.h"
#include "engine/core/log.h"
#include "services/ad_ports.h"
#include "services/i_video_ad_bridge.h"
#include "services/video_off_tip.h"

namespace {

constexpr int kRewardedVideo = 2;
constexpr int kDefaultAd = 1;

// Looked up afresh at each use; when the object or its component is absent the result is null and
// the callers leave the music alone.
BackgroundMusic* Music(engine::World& world) {
    engine::GameObject* helper = world.Find("Helper/BgmHelper");
    return helper ? helper->GetComponent<BackgroundMusic>() : nullptr;
}

}  // namespace

// Readiness is only a question: the callbacks of a video that is playing stay in place.
bool AdsManager::IsAdsReady(int type) {
    if (type == kRewardedVideo) return rewardAd && rewardAd->IsAdPlayable();
    return type == kDefaultAd;
}

// Creates the handle on first use or after a failure dropped it; otherwise the existing handle
// loads again.
void AdsManager::FillRewardAd() {
    if (!rewardAd) InstanceRewardAd();
    rewardAd->LoadAd();
}

void AdsManager::DisposeRewardAd() {
    if (rewardAd) {
        rewardAd->Dispose();
        rewardAd.reset();
    }
    FillRewardAd();
}

void AdsManager::ShowDefaultAd(std::function<void()> /*sucAction*/, std::function<void()> /*failAction*/) {}

void AdsManager::InstanceRewardAd() {
    // The service's events come back through the dispatcher, made here on the main thread.
    Loom::Initialize();
    rewardAd = std::make_unique<QUOR::VideoAd>(REWARD_PID);
    QUOR::VideoAd& ad = *rewardAd;
    ad.VideoAdEnd = [](bool, bool) { engine::Log::Info("VideoAdEnd"); };
    ad.VideoAdError = [this](int code) { OnVideoFailed("errorMessage : ", code); };
    ad.VideoAdShowFail = [this](int code) { OnVideoFailed("showFailMessage : ", code); };
    ad.VideoAdPlayable = [] { engine::Log::Info("VideoAdPlayable"); };
    ad.VideoAdStart = [this] {
        // A start event that arrives after the close must not wipe out a completion, so the flag
        // is reset only while the video is open.
        if (showing_ && !closed_) rewardAdSucc = false;
        engine::Log::Info("VideoAdStart");
    };
    ad.VideoAdClose = [this] { OnVideoClose(); };
    ad.VideoAdClick = [] { engine::Log::Info("VideoAdClick"); };
    ad.VideoCompleted = [this] { OnVideoCompleted(); };
}

void AdsManager::ShowRewardVideo(const std::string& videoType, std::function<void()> onSuccess,
                                 std::function<void()> onFail) {
    if (!HasVideoService()) return VideoOffTip::Show(world());
    // This check comes before any state changes, so a refused call leaves the running show's
    // callbacks and the clock untouched.
    if (showing_ || !rewardAd || !rewardAd->IsAdPlayable()) return;
    StopClockAndMusic();
    sucAction = std::move(onSuccess);
    failAction = std::move(onFail);
    closedEarly_ = nullptr;
    rewardAdSucc = false;
    closed_ = false;
    // The whole state is ready before playback begins, because the events ignore a show that is
    // not marked as showing.
    showing_ = true;
    rewardAd->PlayAdVideo();
    if (auto* log = world().FindObjectOfType<RewardVideoLog>()) log->LogRewardVideo(videoType);
}

bool AdsManager::HasVideoService() { return QUOR::IVideoAdBridge::HasService(); }

void AdsManager::WhenClosedEarly(std::function<void()> onClosedEarly) {
    // Has to be called after ShowRewardVideo, which clears the previous callback; with no show
    // running the new one is dropped.
    if (showing_) closedEarly_ = std::move(onClosedEarly);
}

// Completion before the close only records success, and the close then settles. In the opposite
// order the close has already happened, so completion settles at once.
void AdsManager::OnVideoCompleted() {
    engine::Log::Info("VideoAdCompleted");
    if (!showing_) return;
    rewardAdSucc = true;
    if (closed_) Settle();  // the completion came after the close
}

void AdsManager::OnVideoClose() {
    engine::Log::Info("VideoAdClose");
    if (!showing_ || closed_) return;
    closed_ = true;
    // A watched video settles directly, and the clock stays stopped until its reward callback has
    // returned.
    if (rewardAdSucc) return Settle();
    // The game runs again at once; the outcome waits a moment for a late completion.
    RestoreClockAndMusic();
    grace_ = StartCoroutine(AwaitLateCompletion());
    if (!grace_) Settle();  // no frame loop to wait on
}

engine::Routine AdsManager::AwaitLateCompletion() {
    // Real seconds keep the wait at the same length whatever the game's time scale is.
    co_await engine::WaitForSecondsRealtime(CompletionGraceSeconds);
    if (showing_) Settle();
}

void AdsManager::Settle() {
    EndShow(rewardAdSucc ? Outcome::Watched : Outcome::ClosedEarly);
    DisposeRewardAd();
}

// A failed load drops the handle quietly; a failed show also ends as a failure.
void AdsManager::OnVideoFailed(const char* what, int code) {
    engine::Log::Info(fmt::format("{}{}", what, code));
    // No new load is started here, so a failing service is not asked again in a loop; the next
    // FillRewardAd makes a fresh handle.
    if (rewardAd) rewardAd->Dispose();
    rewardAd.reset();
    if (showing_) EndShow(Outcome::Failed);
}

// The flags are cleared and the chosen callback is moved to a local before it runs, so a later
// event for the same show finds nothing left to pay.
void AdsManager::EndShow(Outcome outcome) {
    grace_.Stop();
    showing_ = false;
    closed_ = false;
    std::function<void()> then = outcome == Outcome::Watched  ? std::move(sucAction)
                                 : outcome == Outcome::Failed ? std::move(failAction)
                                                              : std::move(closedEarly_);
    // A moved-from std::function has an unspecified state, so all three are emptied explicitly,
    // the unused ones included.
    sucAction = nullptr;
    failAction = nullptr;
    closedEarly_ = nullptr;
    // Counted before the reward, which may leave the scene.
    if (outcome == Outcome::Watched) GameDataManager::CountWatchedVideo(world());
    if (then) then();
    RestoreClockAndMusic();
}

void AdsManager::StopClockAndMusic() {
    engine::Clock& clock = world().clock();
    // The scale is remembered rather than assumed to be 1: a game running at 2 goes to 0 and back
    // to 2. A second stop without a restore would save 0, which the showing check in
    // ShowRewardVideo prevents.
    clockScaleBefore_ = clock.timeScale();
    clock.SetTimeScale(0.0f);
    clockStopped_ = true;
    if (BackgroundMusic* music = Music(world())) music->PauseMusic();
}

void AdsManager::RestoreClockAndMusic() {
    // An early close restores at once and EndShow restores again later; this guard makes the
    // second call do nothing, so a scale changed in between is kept.
    if (!clockStopped_) return;
    clockStopped_ = false;
    world().clock().SetTimeScale(clockScaleBefore_);
    if (BackgroundMusic* music = Music(world())) music->ResumeMusic();
}
