/*
 * Values a tapped flyer's gift and pays it once, plain or multiplied. SetType fixes the kind and
 * the amounts, then the close button, a free reward or a video's answer leads to Pay. Pay starts
 * the collect effect, and the effect's callback credits the HUD and destroys the view. Until then
 * the view is merely hidden, so late callbacks still have an object to reach.
 */
#include "rewards/gift_meteor_view.h"

#include <climits>

#include "app/term_format.h"
#include "core/constants.h"
#include "core/game_data_manager.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/main_canvas_controller.h"

namespace {

int Saturate(long long value) { return value > INT_MAX ? INT_MAX : value < 0 ? 0 : static_cast<int>(value); }

constexpr std::array<int, 2> kSecondsOfProduction{40, 60};

}  // namespace

int GiftMeteorView::GiftAmount(int type, int production, int diamondDraw) {
    if (type == Aerolite) return diamondDraw == 0 ? 10 : 5;
    // Type 1 earns 60 seconds and the other atom types 40. The product is taken in 64 bits and
    // then clamped: 100,000,000 a second for 60 seconds is 6,000,000,000 and comes out as INT_MAX.
    const int seconds = kSecondsOfProduction[type == 1 ? 1 : 0];
    return Saturate(static_cast<long long>(production) * seconds);
}

int GiftMeteorView::Times(int amount, int times) { return Saturate(static_cast<long long>(amount) * times); }

void GiftMeteorView::Awake() { ads_ = Port<RewardVideo>::InScene(world()); }

void GiftMeteorView::SetType(int type) {
    starType = type;
    Init();
}

void GiftMeteorView::Init() {
    const bool diamonds = starType == Aerolite;
    SetShown(diamondImg, diamonds);
    SetShown(adsDiamondImg, diamonds);
    SetShown(atomImg, !diamonds);
    SetShown(adsAtomImg, !diamonds);
    int production = 0;
    int moneyLevel = 0;
    // Without the container or its manager both values stay 0, which makes an atom gift worth 0
    // and leaves a diamond gift unchanged.
    if (engine::GameObject* container = world().Find("MainContainer")) {
        if (auto* manager = container->GetComponent<GameDataManager>()) {
            production = manager->GetAllAtomProduct();
            moneyLevel = manager->moneyNumLevel;
        }
    }
    // The draw is made for each type but matters to the aerolite alone, where 0 gives 10 diamonds
    // and anything else 5. Calling SetType again draws anew.
    totalAmount = GiftAmount(starType, production, engine::Random::Range(0, 2));
    totalMulti = Multiplier(starType);
    SetText(bonusNumText, diamonds ? std::to_string(totalAmount) : Constants::FormatBigMoney(totalAmount, moneyLevel));
    SetText(adsMultiText, FormatTerm("MultipleStr", std::to_string(totalMulti)));
}

void GiftMeteorView::Start() {
    if (panelView) {
        panelView->transform().SetLocalScale(engine::vec3(0.0f));
        engine::TweenScale(panelView->transform(), 1.0f, PopInSeconds);
    }
}

void GiftMeteorView::FreeGrant() {
    gameObject().SetActive(false);
    // A free reward earns the multiplied amount without a video: 10 diamonds become 30.
    PayMulti();
}

void GiftMeteorView::ClickAdsBtn() {
    BindReward(*ads_, "GiftMeteor", this, &GiftMeteorView::PayMulti, &GiftMeteorView::PayPlain);
    // Closed early, the video pays nothing: the gift comes back so its plain amount can be taken.
    ads_->WhenClosedEarly(WhileAlive(this, &GiftMeteorView::ComeBack));
    // Hidden rather than destroyed, so the video's answer can still pay and ComeBack can show the
    // gift again.
    gameObject().SetActive(false);
}

void GiftMeteorView::ComeBack() { gameObject().SetActive(true); }

void GiftMeteorView::ClickCloseBtn() {
    gameObject().SetActive(false);
    PayPlain();
}

void GiftMeteorView::Pay(int n) {
    // One gift, whatever mix of buttons and video answers reaches it.
    if (paid_) return;
    // Set before the effect starts, so another answer arriving while it plays is dropped.
    paid_ = true;
    engine::GameObject* canvas = world().Find("Canvas");
    auto* hud = canvas ? canvas->GetComponent<MainCanvasController>() : nullptr;
    if (!hud) return;
    engine::Ref<MainCanvasController> owner(hud);
    engine::Ref<GiftMeteorView> self(this);
    const bool diamonds = starType == Aerolite;
    // The HUD and the view are held as separate references and tested apart, because either may be
    // gone when the effect ends; the credit needs just the HUD.
    hud->popups.PlayCollectEffect(diamonds ? HudPopups::DiamondEffect : HudPopups::CoinEffect, [owner, self, diamonds, n] {
        if (owner) {
            if (diamonds) {
                owner->AddDiamond(n);
            } else {
                owner->AddAtom(n);
            }
        }
        if (self) self->world().Destroy(&self->gameObject());
    });
}
