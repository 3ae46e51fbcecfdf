#pragma once
// What the main wheel and the small level-up wheel share: the prize list authored in the
// template, the sectors built from it round the wheel, the weighted pick made before the wheel
// turns, the spin onto the picked sector, the prize panel and the diamond payout. The sector
// labels hang from the wheel, so they turn with it.
#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/offer_hud.h"
#include "rewards/wheel_face.h"
#include "rewards/wheel_spin.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class GameDataManager;

class WheelView : public engine::Component {
public:
    enum class PrizeType { Diamond = 0, Energy = 1 };
    struct PrizeItem {
        PrizeType prizeType = PrizeType::Diamond;
        int prizeNum = 0;
        float probability = 0.0f;  // weight in percent
    };
    // The wheel stops within this many degrees of the picked sector's centre.
    static constexpr float LandingSpread = 20.0f;

    engine::Ref<engine::GameObject> showPrizeViewTrn;
    engine::Ref<engine::GameObject> lotteryViewTrn;
    // The turning wheel; its sector labels are made under prizeItemParent.
    engine::Ref<engine::GameObject> giftWheelTran;
    engine::Ref<engine::GameObject> prizeItemParent;
    engine::Ref<engine::Text> showPrizeText;
    // The prize panel's pictures by prize type: diamonds, atoms.
    std::array<engine::Ref<engine::GameObject>, 2> showPrizeImgs;
    engine::Ref<engine::Button> closeBtn;
    std::vector<PrizeItem> prizeItemsData;
    WheelSpin::Settings spinSettings;
    float itemAngle = 0.0f;
    bool startLottery = false;
    std::vector<engine::Ref<engine::GameObject>> prizeItems;
    std::size_t nowPrizeId = 0;
    // The HUD on "Canvas" that the prizes are paid through.
    Port<OfferHud> mainCanvasController;
    engine::Ref<GameDataManager> gameDataManager;

    // Ignored while the wheel turns; once the prize shows, it takes the prize.
    virtual void CloseBtnClick() = 0;

    float WheelAngle() const { return wheelAngle_; }
    // "Diamond" or "Energy", as sector names and the log show them.
    static std::string TypeName(PrizeType type);

protected:
    // The wheel's look (WheelFace) on `root`, its parts taken by `view`.
    static WheelFace::Parts BuildWheelFrame(engine::GameObject& root, WheelView& view, const std::string& title);

    void Awake() override;
    void Start() override;
    void Update() override;

    // The prize the small wheel recomputes from the production before its sector is made.
    virtual void PreparePrize(std::size_t /*index*/, PrizeItem& /*prize*/) {}
    // The spin has stopped on nowPrizeId.
    virtual void OnLanded() = 0;

    void CreatePrizeItems();
    // Picks the prize, then turns the wheel three turns and more onto it.
    void StartLottery();
    const PrizeItem& NowPrize() const { return prizeItemsData.at(nowPrizeId); }
    // "+20", or "+2.4K" atoms in the current money level.
    std::string PrizeText(const PrizeItem& prize) const;
    // Swaps the wheel for the prize panel showing the picked prize.
    void ShowPrizePanel();
    void DestroyView();

private:
    void SetWheelAngle(float angle);

    WheelSpin spin_;
    float wheelAngle_ = 0.0f;
    std::mt19937 random_;
};
