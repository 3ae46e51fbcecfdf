#include "app/async_load_scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/my_language_helper.h"
#include "app/scene_names.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"

void AsyncLoadScene::Start() {
    ShowTip();
    if (loadUI) loadUI->SetActive(true);
    operation = world().scenes().LoadSceneAsync(SceneNames::MyGalaxy);
    if (!operation) return;
    operation->allowSceneActivation = false;
    isLoading = true;
}

void AsyncLoadScene::ShowTip() {
    if (!loadText) return;
    const int tip = engine::Random::Range(0, TipCount);
    loadText->text = MyLanguageHelper::GetI2Text(fmt::format("science_{0}", tip));
    if (MyLanguageHelper::CurrentLanguage() == "Arabic") loadText->alignment = engine::TextAnchor::MiddleRight;
}

void AsyncLoadScene::Update() {
    if (!isLoading) return;
    EaseBar();
    if (std::trunc(loadingValue * 100.0f) == 100.0f) {
        isLoading = false;
        StartCoroutine(Opening());
    }
}

// Approaches the load's progress by a per-frame factor and snaps only within 0.01, so the
// bar never jumps.
void AsyncLoadScene::EaseBar() {
    targetValue = operation->progress >= 0.9f ? 1.0f : operation->progress;
    if (loadingValue == targetValue) return;
    const float factor = std::clamp(world().clock().deltaTime() * loadingSpeed, 0.0f, 1.0f);
    loadingValue += (targetValue - loadingValue) * factor;
    if (loadProgress) loadProgress->SetFillAmount(loadingValue);
    if (std::abs(loadingValue - targetValue) < 0.01f) loadingValue = targetValue;
}

engine::Routine AsyncLoadScene::Opening() {
    co_await engine::WaitForSeconds(OpeningDelay);
    operation->allowSceneActivation = true;
}
