#include "progression/next_galaxy.h"

#include <fmt/format.h>

#include "app/my_language_helper.h"
#include "app/scene_names.h"
#include "app/term_format.h"
#include "core/game_data.h"
#include "core/game_data_manager.h"
#include "core/stored_record.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "progression/galaxy_completion.h"

namespace {

// The listener holds a Ref to its owner, so a click after the owner is destroyed does nothing.
template <typename T>
void BindNext(T& owner, const engine::Ref<engine::Button>& button) {
    if (!button) return;
    engine::Ref<T> self(&owner);
    button->AddListener([self] {
        if (self) self->ClickNext();
    });
}

bool HasNextGalaxy() { return GalaxyCompletion::IsPlayable(GameData::GetCurrentGalaxyIndex() + 1); }

}  // namespace

bool MoveToNextGalaxy(engine::World& world, bool logStep) {
    const int n = GameData::GetCurrentGalaxyIndex();
    if (!GalaxyCompletion::IsPlayable(n + 1)) return false;
    GameDataManager* manager = nullptr;
    if (engine::GameObject* container = world.Find("MainContainer")) manager = container->GetComponent<GameDataManager>();
    if (manager) {
        // The live record is the one that counts; the production writes it back as the scene ends.
        if (GameData::ApplyMoneyLevelStep(manager->nowAllPlanetData, n + 1) && logStep) {
            engine::Log::Info(fmt::format("SetMoneyNumLevel: {0}", n));
        }
        GameData::SetCurrentGalaxyIndex(n + 1);
    } else {
        // From the single planet's game: the stored record steps with the money level.
        GameData::EnterGalaxy(n + 1);
    }
    world.scenes().LoadScene(SceneNames::MyGame);
    return true;
}

void NextGalaxyItem::Awake() { BindNext(*this, nextBtn); }

void NextGalaxyItem::RefreshView(int unlockNum, int /*galaxyIndex*/) {
    if (!HasNextGalaxy()) {
        // Nothing lies beyond: the entry says so and never offers a button.
        if (unlockText) unlockText->text = MyLanguageHelper::GetI2Text("NextGalaxy_None");
        return;
    }
    if (unlockNum > 0) {
        if (unlockText) unlockText->text = FormatCount("NextGalaxy_PlanetsLeft", unlockNum);
        return;
    }
    if (!nextBtn || nextBtn->gameObject().activeSelf()) return;
    nextBtn->gameObject().SetActive(true);
    if (lockImgGo) lockImgGo->SetActive(false);
    if (unlockText) unlockText->gameObject().SetActive(false);
    if (animator) animator->SetEnabled(true);
    if (uiEffect) uiEffect->SetEffectFactor(0.0f);
}

void NextGalaxyItem::ClickNext() {
    if (!MoveToNextGalaxy(world(), false)) return;
    // Another click before the scene changes would advance the index by one more galaxy.
    if (nextBtn) nextBtn->interactable = false;
}

void NextGalaxyBtn::Awake() { BindNext(*this, nextBtn); }

void NextGalaxyBtn::Start() {
    if (nextText) nextText->text = MyLanguageHelper::GetI2Text("NextGalaxy");
    // A way on only to a galaxy the map has opened, never a way round building this one.
    const auto stored = stored_record::Read<AllPlanetData>(GameData::ALL_GAME_DATA);
    const int next = GameData::GetCurrentGalaxyIndex() + 1;
    if (!stored || !GalaxyCompletion::IsUnlocked(GalaxyCompletion::Of(*stored), next)) gameObject().SetActive(false);
}

void NextGalaxyBtn::ClickNext() {
    if (!MoveToNextGalaxy(world(), true)) return;
    if (nextBtn) nextBtn->interactable = false;
}
