/*
 * Carries a wheel from its prize list to a landed prize. Awake finds the HUD and the game data,
 * and Start builds the sectors; StartLottery then picks the prize and Update turns the wheel each
 * frame until the spin ends. Control passes to the derived class in OnLanded, which can show the
 * panel and leaves the payout to that class. nowPrizeId links these steps: the spin target, the
 * log, the panel and NowPrize all follow from it.
 */
#include "rewards/wheel_view.h"

#include <climits>
#include <cmath>

#include "app/look.h"
#include "core/constants.h"
#include "core/game_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"
#include "rewards/wheel_prize_picker.h"

using engine::GameObject;


WheelFace::Parts WheelView::BuildWheelFrame(GameObject& root, WheelView& view, const std::string& title) {
    const WheelFace::Parts parts = WheelFace::Build(root, title);
    view.closeBtn = parts.closeBtn;
    view.lotteryViewTrn = parts.lotteryView;
    view.giftWheelTran = parts.wheel;
    view.prizeItemParent = parts.items;
    view.showPrizeViewTrn = parts.prizeView;
    view.showPrizeText = parts.prizeText;
    // The order must match the PrizeType values, diamonds 0 and atoms 1, as ShowPrizePanel picks
    // the pictures by these positions.
    view.showPrizeImgs = {parts.prizeImgs[0], parts.prizeImgs[1]};
    return parts;
}

std::string WheelView::TypeName(PrizeType type) { return type == PrizeType::Energy ? "Energy" : "Diamond"; }

void WheelView::Awake() {
    if (!mainCanvasController) mainCanvasController = Port<OfferHud>::OnObject(world(), "Canvas");
    GameObject* container = world().Find("MainContainer");
    if (!gameDataManager && container) gameDataManager = container->GetComponent<GameDataManager>();
    random_.seed(static_cast<std::uint32_t>(engine::Random::Range(0, INT_MAX)));
    // The settings are copied here, so a change to spinSettings after Awake does not reach the
    // spin.
    spin_ = WheelSpin(spinSettings);
}

void WheelView::Start() {
    SetShown(lotteryViewTrn, true);
    SetShown(showPrizeViewTrn, false);
    CreatePrizeItems();
    SetWheelAngle(0.0f);
    // CloseBtnClick is virtual, so the click runs the derived class's version.
    if (closeBtn) BindClick(*closeBtn, this, &WheelView::CloseBtnClick);
}

std::string WheelView::PrizeText(const PrizeItem& prize) const {
    if (prize.prizeType == PrizeType::Diamond) return "+" + std::to_string(prize.prizeNum);
    return "+" + Constants::FormatBigMoney(prize.prizeNum, gameDataManager ? gameDataManager->moneyNumLevel : 0);
}

void WheelView::CreatePrizeItems() {
    for (const auto& item : prizeItems) {
        if (item) world().Destroy(item.get());
    }
    prizeItems.clear();
    WheelFace::DivideWheel(giftWheelTran.get(), prizeItemsData.size());
    // This return also keeps the division below from dividing by zero.
    if (prizeItemsData.empty() || !prizeItemParent) return;
    itemAngle = 360.0f / static_cast<float>(prizeItemsData.size());
    for (std::size_t i = 0; i < prizeItemsData.size(); ++i) {
        PrizeItem& prize = prizeItemsData[i];
        // Must come before the name and label are made, since it may change prizeNum.
        PreparePrize(i, prize);
        const std::string name = TypeName(prize.prizeType) + ":" + std::to_string(prize.prizeNum);
        GameObject& sector = WheelFace::BuildSector(*prizeItemParent, name, prize.prizeType == PrizeType::Diamond,
                                         PrizeText(prize), i % 2 == 0);
        // With eight prizes each sector takes 45 degrees, so sector 3 sits at 135.
        const float angle = itemAngle * static_cast<float>(i);
        sector.transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, angle));
        prizeItems.emplace_back(&sector);
    }
}

void WheelView::SetWheelAngle(float angle) {
    // The stored angle keeps its full turns for the next Begin; only the drawn rotation is
    // reduced, so -1100 is shown as -20.
    wheelAngle_ = angle;
    if (giftWheelTran) giftWheelTran->transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, std::fmod(angle, 360.0f)));
}

void WheelView::StartLottery() {
    if (startLottery || prizeItemsData.empty()) return;
    std::vector<float> weights;
    for (const PrizeItem& prize : prizeItemsData) weights.push_back(prize.probability);
    const WheelPrizePicker picker(std::move(weights));
    nowPrizeId = picker.GetPrizeId(random_);
    // The offset varies where the wheel stops without changing the prize. Eight sectors reach 22.5
    // degrees either side of their centres, so 20 stays inside; with more than nine, the wheel
    // could stop over a neighbour.
    std::uniform_real_distribution<float> offset(-LandingSpread, LandingSpread);
    spin_.Begin(wheelAngle_, picker.TargetAngle(nowPrizeId, offset(random_)));
    startLottery = true;
    engine::Log::Info(TypeName(NowPrize().prizeType) + ":" + std::to_string(NowPrize().prizeNum));
}

void WheelView::Update() {
    if (!startLottery) return;
    SetWheelAngle(spin_.Advance(world().clock().deltaTime()));
    if (spin_.running()) return;
    // Cleared before OnLanded, because button handlers that check this flag would still refuse the
    // prize.
    startLottery = false;
    OnLanded();
}

void WheelView::ShowPrizePanel() {
    const PrizeItem& prize = NowPrize();
    SetText(showPrizeText, PrizeText(prize));
    SetShown(showPrizeImgs[0], prize.prizeType == PrizeType::Diamond);
    SetShown(showPrizeImgs[1], prize.prizeType == PrizeType::Energy);
    SetShown(lotteryViewTrn, false);
    SetShown(showPrizeViewTrn, true);
}

void WheelView::DestroyView() { PopupDialog::Close(gameObject()); }
