#pragma once
// One cell of the achievement list: the planet's picture, title, level, progress bar and
// diamond reward, and the claim button. A plain claim pays at once; the claim of the last
// level is made by watching a video and pays three times the reward.
#include <memory>
#include <string>

#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "rewards/ach_data.h"
#include "services/ad_ports.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class AchievementView;

class AchievementItem : public engine::Component {
public:
    static constexpr int VideoMultiplier = 3;

    engine::Ref<AchievementView> achievementView;
    engine::Ref<engine::Text> achievementName_Text;
    engine::Ref<engine::Text> achievementLV_Text;
    engine::Ref<engine::Text> achievementIntroduction_Text;
    engine::Ref<engine::Text> achievementDimand_Text;
    engine::Ref<engine::Image> achievementProgress_Image;
    engine::Ref<engine::Image> achievementBG_Image;
    engine::Ref<engine::Button> achievement_Btn;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::GameObject> Ads;
    engine::Ref<engine::GameObject> NoAds;
    engine::Ref<engine::GameObject> finishTextGo;
    std::shared_ptr<engine::Sprite> isGetBtnSprite;
    std::shared_ptr<engine::Sprite> noGetBtnSprite;
    std::shared_ptr<engine::Sprite> diamondWhite;
    std::shared_ptr<engine::Sprite> diamondGrey;
    int id = 0;
    std::string key;
    float nowProgress = 0.0f;
    float targetProgress = 0.0f;
    AchData achData;

    void CellInit();
    void GetPriceBtnClick();

protected:
    void Awake() override;

private:
    void GetSucc();
    // Advances the record and pays `multiplier` times its reward; a record that cannot be
    // claimed (any more) pays nothing.
    void Claim(int multiplier);
    void SetButton(bool enabled, const std::shared_ptr<engine::Sprite>& look);

    Port<RewardVideo> ads_;
    engine::RoutineHandle readyPoll_;
};
