/*
 * Start chooses the next scene, sets the opening alpha and starts FadeIn, which steps the alpha
 * once a frame and then loads that scene. The default language is set while the fade is already
 * under way.
 */
#include "app/logo_controller.h"

#include <algorithm>
#include <array>
#include <functional>

#include "app/my_language_helper.h"
#include "app/scene_names.h"
#include "core/constants.h"
#include "engine/scene/world.h"

void LogoController::Start() {
    nextScene = std::string(Constants::IsFirstPlay() ? SceneNames::MyGalaxy : SceneNames::MyGame);
    UpdateAlpha(splashLogo.get(), static_cast<float>(startAlphaRange));
    StartCoroutine(FadeIn());
    // -1 means that no language index is stored.
    if (MyLanguageHelper::GetLanguageIndex() == -1 &&
        MyLanguageHelper::HasLanguage(MyLanguageHelper::DefaultLanguage)) {
        MyLanguageHelper::SetLanguage(MyLanguageHelper::DefaultLanguage);
    }
}

void LogoController::UpdateAlpha(const engine::Image* img, float alpha) {
    if (!img) return;
    // Copied before the loop, because img may be one of the graphics that the loop recolours.
    const engine::vec4 color(engine::vec3(img->color), alpha);
    const std::array<engine::Graphic*, 3> graphics{splashLogo.get(), bgImg.get(), logoText.get()};
    for (engine::Graphic* graphic : graphics) {
        if (graphic) graphic->color = color;
    }
}

engine::Routine LogoController::FadeIn() {
    currentTime = 0.0f;
    const float from = static_cast<float>(startAlphaRange);
    const float to = static_cast<float>(endAlphaRange) / 255.0f;
    while (currentTime <= fadeDuration) {
        currentTime += world().clock().deltaTime();
        // The last pass steps beyond the duration and the clamp makes it end on exactly 1: with a
        // duration of 1, 0.98 plus a 0.03 frame is 1.01, read as 1. A duration of zero counts as
        // finished, which avoids the division.
        const float t = std::clamp(fadeDuration > 0.0f ? currentTime / fadeDuration : 1.0f, 0.0f, 1.0f);
        UpdateAlpha(splashLogo.get(), from + (to - from) * std::clamp(engine::Evaluate(smoothCurve, t), 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    async = world().scenes().LoadSceneAsync(nextScene);
    if (!async) co_return;
    // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice.
    std::function<bool()> loaded = [operation = async] { return operation->isDone; };
    // The predicate holds its own shared pointer, so the operation lives as long as the wait does.
    co_await engine::WaitUntil(std::move(loaded));
}
