#pragma once
// The settings screen: the music and vibration switches and the panel of ten languages. A view
// of the galaxy map's view stack: the stack calls OnEnter, OnExit, OnPause and OnResume, and
// the close button pops the stack that entered it (`popViewStack`; with none, as when the
// screen is laid over another scene on its own, the screen just hides). It hides itself once
// its exit animation has played, and stays cached for the next push.
#include <functional>
#include <string>
#include <vector>

#include "app/base_view.h"
#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "services/galaxy_map_texts.h"

class SettingView : public AnimateView {
public:
    static constexpr const char* TemplatePath = "Views/Home/SettingView";
    static constexpr int LanguageCount = 10;
    // The length of the exit animation, after which the screen hides.
    static constexpr float ExitSeconds = 0.2f;

    bool isCloseAudio = false;
    bool isCloseViber = false;
    engine::Ref<engine::GameObject> settingViewObj;
    engine::Ref<engine::GameObject> languageViewObj;
    engine::Ref<engine::GameObject> musicCloseObj;
    engine::Ref<engine::GameObject> shockCloseObj;
    engine::Ref<engine::Transform> selectLanguageBox;
    std::vector<engine::Ref<engine::Transform>> languageBtns;  // entry i is language i + 1
    int languageType = -1;
    Port<GalaxyMapTexts> galaxyView;
    engine::Ref<engine::Text> tilteText;
    // The names of the languages on their buttons (entry i is language i + 1).
    std::vector<engine::Ref<engine::Text>> languageNameTexts;
    // The chosen language's name on the main panel's language row.
    engine::Ref<engine::Text> languageText;
    std::function<void()> popViewStack;

    void OnEnter(BaseContext& context) override;
    void OnExit(BaseContext& context) override;
    void OnPause(BaseContext& context) override;
    void OnResume(BaseContext& context) override;

    void Inint();
    void MusicBtnClick();
    void ShockBtnClick();
    void OpenLanguageBtnClick();
    void CloseLanguageBtnClick();
    void CloseSettingView();
    void SelectedLanguage(engine::Transform* parent, int type);

    // A language's name in its own language, as its button shows it (1 to 10; "" otherwise).
    static std::string LanguageEndonym(int type);

private:
    void SetTrigger(const char* trigger);
    void TakePopFrom(BaseContext& context);
    engine::Routine HideAfterExit();
    void RefreshTexts();
    engine::Transform* LanguageButton(int type) const;

    engine::RoutineHandle hideRoutine_;
};
