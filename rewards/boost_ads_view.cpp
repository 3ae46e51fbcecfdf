/*
 * Runs the boost offer in one of three states, chosen in Start from the seconds left: a fresh
 * boost, an extension with the remaining time beside it, or a bare countdown without buttons. Both
 * running states count down into ShowNormalView, which restores the fresh offer. Grants and videos
 * are handed to mainCanvasController.
 */
#include "rewards/boost_ads_view.h"

#include "app/look.h"
#include "app/my_language_helper.h"
#include "core/buffs.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/hud_buffs.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"

using engine::GameObject;

void BoostAdsView::ShowNormalView() {
    SetButtonsShown(true);
    SetShown(tipTimeText ? &tipTimeText->gameObject() : nullptr, false);
    SetText(contentText, MyLanguageHelper::GetI2Text("Tip_7"));
}

void BoostAdsView::Start() {
    OfferView::Start();
    SetText(titleText, MyLanguageHelper::GetI2Text("TripleBoost"));
    SetText(contentText, MyLanguageHelper::GetI2Text("Tip_7"));
    const int left = Buffs::GetBoostLeftTime();
    const auto show = [this](int seconds) {
        SetText(timerText, MinutesSeconds(seconds));
        SetText(tipTimeText, MinutesSeconds(seconds));
    };
    if (left <= 0) {
        ShowNormalView();
    } else if (left > MaxLeftToExtend) {
        SetButtonsShown(false);
        SetShown(numText ? &numText->gameObject() : nullptr, false);
        // The buttons come back when the whole countdown ends, not when it passes MaxLeftToExtend:
        // with 700 seconds left they stay hidden for 700, not 40. The return below skips the
        // estimate, whose label is hidden here.
        StartCountdown(left, show, [this] { ShowNormalView(); });
        return;
    } else {
        SetShown(btnsGo, true);
        SetShown(timerGo, false);
        SetShown(tipTimeText ? &tipTimeText->gameObject() : nullptr, true);
        SetText(contentText, "+6 min");
        StartCountdown(left, show, [this] { ShowNormalView(); });
    }
    const float multi = BonusMulti();
    // The boost adds two productions on top of the normal one. A multiplier of 3 raises k to 2, so
    // 100 a second gains 400 per boosted second instead of 200; comparing with 2.99 tolerates a
    // float just under 3.
    const double k = multi > 2.99f ? static_cast<double>(multi) - 1.0 : 1.0;
    const int seconds = left <= 0 ? HudBuffs::BoostSeconds : HudBuffs::BoostExtensionSeconds;
    // In 64 bits: the gain of a large production must not wrap into a negative estimate.
    SetText(numText, PlusAmount(2.0 * k * static_cast<double>(static_cast<long long>(seconds) * ProductionPerSecond())));
}

void BoostAdsView::Grant() {
    if (mainCanvasController) mainCanvasController->BoostAdsSucc();
}

void BoostAdsView::ShowVideo() {
    if (mainCanvasController) mainCanvasController->ShowBoostAds();
}

GameObject& BoostAdsView::Build(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "BoostAdsView");
    auto* view = root.AddComponent<BoostAdsView>();
    GameObject& face = BuildOffer(root, *view, {.videoLabel = MyLanguageHelper::GetI2Text("Watch_Video")});
    view->tipTimeText = &HudWidgets::Label(face, "TipTimeText", "00:00", Look::TextBody, Look::Positive(),
                                           {0.5f, 1.0f}, {0.0f, -360.0f}, {400.0f, 56.0f});
    view->tipTimeText->gameObject().SetActive(false);
    return root;
}
