#pragma once
// The maker's smaller SDK services, each a static facade over a bridge whose base class is the
// inert one of a desktop build: the ranking page and score reports, the reward wall, the
// screenshot share sheet, and the notification registration that does nothing anywhere. The
// phone's bridges derive from these (services/quor_services_android.h).
#include <cstdint>
#include <functional>
#include <string>

namespace QUOR {

class RankBridge {
public:
    virtual ~RankBridge() = default;
    virtual void GoToRankPage() {}
    virtual void ReportData(const std::string& /*userName*/, std::int64_t /*score*/) {}
    virtual void ReportEntryApp() {}
    virtual int GetRank() { return 0; }
};

class RewardWallBridge {
public:
    virtual ~RewardWallBridge() = default;
    virtual void ShowRewardDialog() {}
    virtual void ShowRewardPage() {}
};

class ShareBridge {
public:
    virtual ~ShareBridge() = default;
    virtual void ShareScreenShot(const std::string& /*path*/) {}
};

class QuorRank {
public:
    // The ranking page's reward, on the main thread, when set.
    static inline std::function<void(int)> RewardedCallback;

    static void GoToRankPage();
    static void ReportData(const std::string& userName, std::int64_t score);
    static void ReportEntryApp();
    static int GetRank();
    // The ranking page granted reward `type` (from any thread): passed on from the main thread.
    static void ReceiveReward(int type);
};

class QuorReward {
public:
    static void ShowRewardDialog();
    static void ShowRewardPage();
};

class QuorShare {
public:
    static void ShareScreenShot(const std::string& path);
};

class QuorAdNetwork {
public:
    static void RegisterNotification() {}
};

}  // namespace QUOR
