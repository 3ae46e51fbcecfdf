#pragma once
// The settings screen: the music and vibration switches and the panel of ten languages. A view
// of the galaxy map's view stack: the stack calls OnEnter, OnExit, OnPause and OnResume, and
// the close button pops it (`popViewStack`; with none set, the screen just hides).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/animator.h"
#include "engine/ui/text.h"

class GalaxyMapTexts;

class SettingView : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Views/Home/SettingView";
    static constexpr int LanguageCount = 10;

    bool isCloseAudio = false;
    bool isCloseViber = false;
    engine::Ref<engine::GameObject> settingViewObj;
    engine::Ref<engine::GameObject> languageViewObj;
    engine::Ref<engine::GameObject> musicCloseObj;
    engine::Ref<engine::GameObject> shockCloseObj;
    engine::Ref<engine::Transform> selectLanguageBox;
    std::vector<engine::Ref<engine::Transform>> languageBtns;  // entry i is language i + 1
    int languageType = -1;
    GalaxyMapTexts* galaxyView = nullptr;
    engine::Ref<engine::Text> tilteText;
    engine::Ref<engine::Animator> animator;
    // The screen's other texts, redrawn in the new language when it changes.
    std::vector<std::pair<engine::Ref<engine::Text>, std::string>> localTexts;
    // The names of the languages on their buttons (entry i is language i + 1).
    std::vector<engine::Ref<engine::Text>> languageNameTexts;
    // The chosen language's name on the main panel's language row.
    engine::Ref<engine::Text> languageText;
    std::function<void()> popViewStack;

    void OnEnter();
    void OnExit();
    void OnPause();
    void OnResume();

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
    void RefreshTexts();
    engine::Transform* LanguageButton(int type) const;
};
