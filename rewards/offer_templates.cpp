/*
 * Ties each offer view's template path to that view's own Build function, so the resources can
 * create an offer by path and each layout stays with its class.
 */
#include "rewards/offer_templates.h"

#include "engine/resources/resources.h"
#include "rewards/auto_tap_view.h"
#include "rewards/bonus_ads_view.h"
#include "rewards/boost_ads_view.h"
#include "rewards/shop_small_view.h"

void RegisterOfferTemplates(engine::Resources& resources) {
    resources.RegisterTemplate(BoostAdsView::TemplatePath, BoostAdsView::Build);
    resources.RegisterTemplate(BonusAdsView::TemplatePath, BonusAdsView::Build);
    resources.RegisterTemplate(AutoTapView::TemplatePath, AutoTapView::Build);
    resources.RegisterTemplate(ShopSmallView::TemplatePath, ShopSmallView::Build);
}
