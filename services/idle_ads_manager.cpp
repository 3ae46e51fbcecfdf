/*
 * Raises two negative counters by one each second in a coroutine started by Awake, and leaves them
 * alone from 0 upwards.
 */
#include "services/idle_ads_manager.h"

#include <climits>
#include <cstdlib>

#include "engine/core/random.h"

void IdleAdsManager::Awake() {
    meteorTimeSec = -20;
    bonusTimeSec = -10;
    StartCoroutine(CountDown());
}

void IdleAdsManager::EndMeteorAds() { meteorTimeSec = -10 * engine::Random::Range(2, 5); }

// INT_MIN has no positive counterpart in an int, so it maps to INT_MAX; -7 gives 7.
int IdleAdsManager::GetBonusTime() { return bonusTimeSec == INT_MIN ? INT_MAX : std::abs(bonusTimeSec); }

engine::Routine IdleAdsManager::CountDown() {
    for (;;) {
        co_await engine::WaitForSeconds(1.0);
        if (meteorTimeSec < 0) ++meteorTimeSec;
        if (bonusTimeSec < 0) ++bonusTimeSec;
    }
}
