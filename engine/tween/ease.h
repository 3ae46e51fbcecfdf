#pragma once
// Standard easing curves on [0, 1]. The game's default is OutQuad.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
