#pragma once
// Ports of the HUD and the planet list to features that land later: the rewarded-video
// service, the bonus-bar countdown, the collect effect, the offline-earnings dialog, the
// achievement screen and records, the daily rewards' clocks and the next-galaxy entry. Every operation has a safe default, so that
// each interface is also its own "not built yet" object (see core/port.h); docs/ARCHITECTURE.md
// lists where each is found.
#include <functional>
#include <string>

#include "services/ad_ports.h"

class MainCanvasController;

// The coins (type 0) or diamonds (type 1) that fly to the balance before a reward is credited.
// Without the effect nothing flies and nothing is credited.
class CollectEffect {
public:
    virtual ~CollectEffect() = default;
    virtual void StartCollectEffect(int /*type*/, std::function<void()> /*collectedCallback*/) {}
};

// The dialog that pays what was earned while the game was closed.
class MoneyDialog {
public:
    virtual ~MoneyDialog() = default;
    virtual void RefreshMoneyText(int /*moneyCount*/, int /*minuteCount*/) {}
};

// The achievement screen, kept under the HUD once created.
class AchievementScreen {
public:
    virtual ~AchievementScreen() = default;
    virtual void SetMainCanvas(MainCanvasController* /*hud*/) {}
    virtual void InitView() {}
};

// The achievement records of the galaxy: the HUD's red point shows while one can be claimed,
// and the developer reset empties them.
class AchievementRecords {
public:
    virtual ~AchievementRecords() = default;
    virtual bool AchIsReceive() { return false; }
    virtual void ClearAllData() {}
};

// The daily rewards' clocks: whether the check-in calendar is due now, and the seconds until the
// main wheel's next free spin (the wheel button's red point shows at 0).
class DailyRewards {
public:
    virtual ~DailyRewards() = default;
    virtual bool IsCheckInDue() { return false; }
    virtual int FreePrizeSeconds() { return 1; }
};

// The entry at the end of the planet list that leads on to the next galaxy.
class NextGalaxyEntry {
public:
    virtual ~NextGalaxyEntry() = default;
    virtual void RefreshView(int /*unlockNum*/, int /*galaxyIndex*/) {}
};
