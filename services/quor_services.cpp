/*
 * Forwards the static calls to the bridge PlatformBridge holds for each service, creating it on
 * first use. Rewards travel the other way: ReceiveReward queues them for the main thread, where
 * RewardedCallback runs.
 */
#include "services/quor_services.h"

#include "app/loom.h"
#include "engine/core/log.h"
#include "services/platform_bridge.h"

namespace QUOR {

void QuorRank::GoToRankPage() { PlatformBridge<RankBridge>::Get().GoToRankPage(); }

void QuorRank::ReportData(const std::string& userName, std::int64_t score) {
    PlatformBridge<RankBridge>::Get().ReportData(userName, score);
}

void QuorRank::ReportEntryApp() { PlatformBridge<RankBridge>::Get().ReportEntryApp(); }

int QuorRank::GetRank() { return PlatformBridge<RankBridge>::Get().GetRank(); }

void QuorRank::ReceiveReward(int type) {
    // The callback is read when the queued task runs, not when the reward arrives, so one set in
    // between still gets it.
    Loom::QueueOnMainThread([type] {
        if (RewardedCallback) RewardedCallback(type);
    });
}

void QuorReward::ShowRewardDialog() {
    engine::Log::Info("showRewardDialog");
    PlatformBridge<RewardWallBridge>::Get().ShowRewardDialog();
}

void QuorReward::ShowRewardPage() {
    engine::Log::Info("showRewardActivity");
    PlatformBridge<RewardWallBridge>::Get().ShowRewardPage();
}

void QuorShare::ShareScreenShot(const std::string& path) { PlatformBridge<ShareBridge>::Get().ShareScreenShot(path); }

}  // namespace QUOR
