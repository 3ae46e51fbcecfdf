/*
 * Keeps no state of its own and passes each question on to the class that owns the rule.
 */
#include "rewards/daily_rewards_keeper.h"

#include "rewards/my_achievement_helper.h"
#include "rewards/wheel_normal_view.h"

bool DailyRewardsKeeper::IsCheckInDue() { return MyAchievementHelper::IsKeepLoginDay(); }

int DailyRewardsKeeper::FreePrizeSeconds() { return WheelNormalView::GetFreePrizeSeconds(); }
