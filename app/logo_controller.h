#pragma once
// The first scene: fades the logo in, then loads the galaxy map on a first run or the game
// on any later one. It also gives a player who never chose a language the English table.
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class LogoController : public engine::Component {
public:
    engine::Ref<engine::Image> splashLogo;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Text> logoText;
    std::string nextScene;
    float fadeDuration = 1.0f;
    int startAlphaRange = 0;
    int endAlphaRange = 255;
    engine::Ease smoothCurve = engine::Ease::Linear;  // from (0, 0) to (1, 1)
    float currentTime = 0.0f;
    std::shared_ptr<engine::AsyncOperation> async;

    // The logo's colour with the given alpha, on the logo, the background and the text alike.
    void UpdateAlpha(const engine::Image* img, float alpha);

protected:
    void Start() override;

private:
    engine::Routine FadeIn();
};
