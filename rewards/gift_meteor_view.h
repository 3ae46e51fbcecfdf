#pragma once
// The gift of a tapped flyer, "Views/Main/GiftMeteorView" under the HUD: atoms worth 40 s
// (meteor) or 60 s (comet) of production, or 5 or 10 diamonds (aerolite), taken as they are
// or multiplied by watching a video. It pays once, when the collect effect ends.
#include <array>
#include <string_view>

#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "services/ad_ports.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class VideoButton;

class GiftMeteorView : public engine::Component {
public:
    static constexpr std::string_view TemplatePath = "Views/Main/GiftMeteorView";
    static constexpr int Aerolite = 2;
    static constexpr float PopInSeconds = 0.6f;

    engine::Ref<engine::GameObject> panelView;
    // The video button (free rewards while they last); it calls the two ways below.
    engine::Ref<VideoButton> adsBtn;
    engine::Ref<engine::Text> bonusNumText;
    engine::Ref<engine::GameObject> atomImg;
    engine::Ref<engine::GameObject> diamondImg;
    engine::Ref<engine::Text> adsMultiText;
    int starType = 0;
    int totalAmount = 0;
    int totalMulti = 3;
    engine::Ref<engine::GameObject> adsAtomImg;
    engine::Ref<engine::GameObject> adsDiamondImg;

    void SetType(int type);
    // The video button's two ways: watching a video, or one of the day's free rewards.
    void ClickAdsBtn();
    void FreeGrant();
    void ClickCloseBtn();
    // The plain gift of a kind for a production per second, saturating instead of wrapping.
    static int GiftAmount(int type, int production, int diamondDraw);
    static int Multiplier(int type) { return type == 1 ? 2 : 3; }
    // `times` gifts of `amount`, saturating.
    static int Times(int amount, int times);

protected:
    void Awake() override;
    void Start() override;

private:
    void Init();
    // The video closed early: shown again as it was.
    void ComeBack();
    void PayMulti() { Pay(Times(totalAmount, totalMulti)); }
    void PayPlain() { Pay(totalAmount); }
    void Pay(int n);

    Port<RewardVideo> ads_;
    bool paid_ = false;
};
