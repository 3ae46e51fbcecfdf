#pragma once
// Greys out the image on the same object: at factor 1 its sprite is shown in greys (a locked
// body's icon), at 0 in its own colours, in between partly. A sprite the image gets later is
// picked up at the next SetEffectFactor.
#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

class GreyOutEffect : public engine::Component {
public:
    float effectFactor = 0.0f;

    void SetEffectFactor(float factor);

    // A copy of the sprite with its colours moved towards their grey by `factor`.
    static std::shared_ptr<engine::Sprite> Greyed(const engine::Sprite& sprite, float factor);

private:
    std::shared_ptr<engine::Sprite> original_;
    std::shared_ptr<engine::Sprite> grey_;
    float greyFactor_ = 0.0f;
};
