#pragma once
// The settings screen: the music and vibration switches, the number notation, xMax's purchase
// rule, the music and effects volumes, the text size and the panel of ten languages. A view of the galaxy map's view stack (a `StackedView`:
// its close button pops the stack that entered it; it hides once its exit has played).
#include <string>
#include <vector>

#include "app/stacked_view.h"
#include "core/port.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/galaxy_map_texts.h"

class SettingView : public StackedView {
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
    Port<GalaxyMapTexts> galaxyView;
    engine::Ref<engine::Text> tilteText;
    // The names of the languages on their buttons (entry i is language i + 1).
    std::vector<engine::Ref<engine::Text>> languageNameTexts;
    // The chosen language's name on the main panel's language row.
    engine::Ref<engine::Text> languageText;
    // The chosen number notation, shown as an example amount written in it.
    engine::Ref<engine::Text> notationText;
    // The "off" cover of the switch that lets xMax buy as many grades as the balance pays for.
    engine::Ref<engine::GameObject> xMaxCloseObj;
    // The desktop's stand-in for the phone's reward videos, on by default.
    engine::Ref<engine::GameObject> videosCloseObj;
    // The two volumes' bars and amounts, and the text size.
    engine::Ref<engine::Image> musicVolumeFill;
    engine::Ref<engine::Text> musicVolumeText;
    engine::Ref<engine::Image> effectsVolumeFill;
    engine::Ref<engine::Text> effectsVolumeText;
    engine::Ref<engine::Text> textScaleText;

    void OnEnter(BaseContext& context) override;

    void Init();
    void MusicBtnClick();
    void ShockBtnClick();
    void NotationBtnClick();
    void XMaxBtnClick();
    void VideosBtnClick();
    void MusicVolumeDownClick();
    void MusicVolumeUpClick();
    void EffectsVolumeDownClick();
    void EffectsVolumeUpClick();
    void TextScaleBtnClick();
    void OpenLanguageBtnClick();
    void CloseLanguageBtnClick();
    void CloseSettingView();
    void SelectedLanguage(engine::Transform* parent, int type);

    // A language's name in its own language, as its button shows it (1 to 10; "" otherwise).
    static std::string LanguageEndonym(int type);

protected:
    // The stored choices show from the start, however the screen was opened.
    void Awake() override { ShowOptions(); }

private:
    void RefreshTexts();
    void ShowOptions();
    void StepVolume(bool music, int step);
    engine::Transform* LanguageButton(int type) const;
};
