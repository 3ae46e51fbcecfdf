/*
 * Puts the gift's title and amount on the common offer pop-up and passes its video requests on: a
 * tap goes to adsBtn, and ShowVideo asks the main canvas controller to play.
 */
#include "rewards/shop_small_view.h"

#include "app/my_language_helper.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"
#include "game/video_button.h"

using engine::GameObject;

void ShopSmallView::Start() {
    OfferView::Start();
    SetText(titleText, MyLanguageHelper::GetI2Text("ShopSmall"));
    // This is only the label; changing it does not change what is paid, since nothing in this
    // class pays.
    SetText(numText, "+20");
    SetButtonsShown(true);
}

void ShopSmallView::ShowVideo() {
    if (mainCanvasController) mainCanvasController->ShowShopSmallAds();
}

void ShopSmallView::ClickDiamondsAds() {
    if (adsBtn) adsBtn->ClickAdsBtn();
}

GameObject& ShopSmallView::Build(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "ShopSmallView");
    auto* view = root.AddComponent<ShopSmallView>();
    BuildOffer(root, *view,
               {.diamondButton = false, .freeRewards = false, .diamondGain = true, .videoLabel = MyLanguageHelper::GetI2Text("Watch_Video")});
    return root;
}
