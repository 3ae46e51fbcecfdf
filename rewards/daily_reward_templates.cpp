/*
 * Ties the template path of each daily-reward screen to the function that builds it, so the screen
 * can be created by path; registration has to come before the first request for any of these
 * paths.
 */
#include "rewards/daily_reward_templates.h"

#include <string>

#include "engine/resources/resources.h"
#include "rewards/check_in_view.h"
#include "rewards/gift_wheel_view.h"
#include "rewards/wheel_normal_view.h"
#include "rewards/wheel_small_view.h"

void RegisterDailyRewardTemplates(engine::Resources& resources) {
    resources.RegisterTemplate(std::string(CheckInView::TemplatePath), CheckInView::Build);
    resources.RegisterTemplate(std::string(WheelNormalView::TemplatePath), WheelNormalView::Build);
    resources.RegisterTemplate(std::string(WheelSmallView::TemplatePath), WheelSmallView::Build);
    resources.RegisterTemplate(std::string(GiftWheelView::TemplatePath), GiftWheelView::Build);
}
