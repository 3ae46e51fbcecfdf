/*
 * Start begins the load with activation held back, Update eases the bar through EaseLoading, and a
 * full bar hands over to the Opening coroutine, which releases the scene. isLoading gates Update,
 * which dereferences the operation without a test; it turns true only once Start has a non-null
 * one.
 */
#include "app/async_load_scene.h"

#include <fmt/format.h>

#include "app/loading_progress.h"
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
    const auto shown = EaseLoading(*operation, world().clock().deltaTime(), loadingSpeed, targetValue, loadingValue);
    if (shown && loadProgress) loadProgress->SetFillAmount(*shown);
    if (LoadingFull(loadingValue)) {
        // Cleared before the coroutine starts, so that later frames cannot start a second Opening.
        isLoading = false;
        StartCoroutine(Opening());
    }
}

engine::Routine AsyncLoadScene::Opening() {
    co_await engine::WaitForSeconds(OpeningDelay);
    operation->allowSceneActivation = true;
}
