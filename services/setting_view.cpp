/*
 * Drives the settings screen: each click handler changes a stored option, then redraws the
 * controls from what is stored. Entering the screen runs Init, which reads the switches and the
 * language and ends in SelectedLanguage, the method that applies a language and returns to the
 * main panel. Volume, text scale, notation and the other options share ShowOptions for their
 * redraw. The galaxy view is looked up in Init and used by the closing methods, so Init has to run
 * before them.
 */
#include "services/setting_view.h"

#include <array>

#include "app/language_listener.h"
#include "app/my_language_helper.h"
#include "core/constants.h"
#include "core/game_options.h"
#include "core/system_language.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "services/ads_manager.h"
#include "services/comfort_settings.h"
#include "services/demo_video_mode.h"
#include "services/galaxy_map_texts.h"
#include "services/music_bg_manager.h"
#include "services/my_audio_helper.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Init runs on each entry, so the controls pick up options changed since the last visit.
void SettingView::OnEnter(BaseContext& context) {
    StackedView::OnEnter(context);
    Init();
}

// Types count from 1 and the list from 0: type 1 is languageBtns[0]. Type 0 and types past the end
// give null, which Init uses to detect a stored index without a button.
engine::Transform* SettingView::LanguageButton(int type) const {
    if (type < 1 || type > static_cast<int>(languageBtns.size())) return nullptr;
    return languageBtns[static_cast<size_t>(type - 1)].get();
}

void SettingView::Init() {
    // Looked up before anything else, because SelectedLanguage at the end of Init reaches it
    // through CloseLanguageBtnClick.
    galaxyView = Port<GalaxyMapTexts>::OnObject(world(), "GalaxyView");
    // These flags are the inverse of the stored switches: true means off, and the "close" mark is
    // shown.
    isCloseAudio = !Constants::IsUseAudio();
    isCloseViber = !Constants::IsUseViber();
    Show(musicCloseObj, isCloseAudio);
    Show(shockCloseObj, isCloseViber);
    ShowOptions();
    languageType = MyLanguageHelper::GetLanguageIndex();
    // A stored index without a button (never chosen, or out of range) starts from English.
    if (!LanguageButton(languageType)) languageType = 1;
    // Takes the path that applies a chosen language, so opening the screen also stores the index,
    // places the selection box and leaves the main panel showing.
    SelectedLanguage(LanguageButton(languageType), languageType);
}

void SettingView::SelectedLanguage(engine::Transform* parent, int type) {
    // Stored as given; the range is tested only below, before the language is applied.
    engine::PlayerPrefs::SetInt(MyLanguageHelper::PREF_LANGUAGE_INDEX, type);
    if (parent && selectLanguageBox) {
        selectLanguageBox->SetParent(parent, false);
        selectLanguageBox->SetLocalPosition(engine::vec3(0.0f));
        // Behind the language's name, not over it.
        selectLanguageBox->SetAsFirstSibling();
    }
    if (type >= 1 && type <= LanguageCount) {
        // Every screen of the scene speaks the new language at once.
        const std::string before = MyLanguageHelper::CurrentLanguage();
        MyLanguageHelper::SetLanguage(MyLanguageHelper::LanguageName(type));
        // Entering the screen selects the current language again, so listeners are told only when
        // the language really changed.
        if (MyLanguageHelper::CurrentLanguage() != before) LanguageListener::NotifyAll(world());
        if (languageText) languageText->text = LanguageEndonym(type);
    }
    // Comes after SetLanguage, so the title is looked up in the new language.
    RefreshTexts();
    CloseLanguageBtnClick();
}

void SettingView::RefreshTexts() {
    if (tilteText) tilteText->text = MyLanguageHelper::GetI2Text("Settings");
    for (size_t i = 0; i < languageNameTexts.size(); ++i) {
        // Entry 0 belongs to type 1. Each name is written in its own language, so these labels do
        // not follow the chosen one.
        if (languageNameTexts[i]) languageNameTexts[i]->text = LanguageEndonym(static_cast<int>(i) + 1);
    }
}

void SettingView::MusicBtnClick() {
    isCloseAudio = !isCloseAudio;
    // Stored before the music is told, since ApplyAudioSwitch is given no value.
    Constants::SetUseAudio(!isCloseAudio);
    Show(musicCloseObj, isCloseAudio);
    // The player hears the switch at once: the music stops or comes back now, sounds stop now.
    if (MusicBgManager* music = MusicBgManager::Find(world())) music->ApplyAudioSwitch();
    if (MyAudioHelper* audio = MyAudioHelper::instance.get(); audio && isCloseAudio) audio->StopSwitchedSounds();
}

void SettingView::ShockBtnClick() {
    isCloseViber = !isCloseViber;
    Constants::SetUseViber(!isCloseViber);
    Show(shockCloseObj, isCloseViber);
}

// The example amount reads 12 345 atoms in each notation: 12.35K, 1.23e4, 12.35e3.
void SettingView::ShowOptions() {
    static constexpr int kExampleAmount = 12345;
    if (notationText) notationText->text = Constants::FormatBigMoney(kExampleAmount, 0, GameOptions::GetNumberNotation());
    Show(xMaxCloseObj, !GameOptions::IsXMaxAffordable());
    Show(videosCloseObj, !DemoVideosSwitchedOn());
    const auto showVolume = [](engine::Image* fill, engine::Text* text, int volume) {
        // Volumes are percentages and the fill a fraction: 70 fills the bar to 0.7 and reads "70
        // %".
        if (fill) fill->SetFillAmount(static_cast<float>(volume) / 100.0f);
        if (text) text->text = std::to_string(volume) + " %";
    };
    showVolume(musicVolumeFill.get(), musicVolumeText.get(), ComfortSettings::MusicVolume());
    showVolume(effectsVolumeFill.get(), effectsVolumeText.get(), ComfortSettings::EffectsVolume());
    if (textScaleText) textScaleText->text = ComfortSettings::TextScaleLabel(ComfortSettings::TextScalePercent());
}

// Heard at once: the music playing now and every sound after follow the new volume.
void SettingView::StepVolume(bool music, int step) {
    if (music) {
        // The step is signed, so one call serves both buttons. ShowOptions later reads the volume
        // back, so the bar shows what ComfortSettings holds rather than the sum made here.
        ComfortSettings::SetMusicVolume(ComfortSettings::MusicVolume() + step);
    } else {
        ComfortSettings::SetEffectsVolume(ComfortSettings::EffectsVolume() + step);
    }
    ComfortSettings::Apply(world());
    ShowOptions();
}

void SettingView::MusicVolumeDownClick() { StepVolume(true, -ComfortSettings::kVolumeStep); }

void SettingView::MusicVolumeUpClick() { StepVolume(true, ComfortSettings::kVolumeStep); }

void SettingView::EffectsVolumeDownClick() { StepVolume(false, -ComfortSettings::kVolumeStep); }

void SettingView::EffectsVolumeUpClick() { StepVolume(false, ComfortSettings::kVolumeStep); }

void SettingView::TextScaleBtnClick() {
    ComfortSettings::NextTextScale();
    // The new scale is stored first and then applied to the scene; the label is read back from the
    // settings.
    ComfortSettings::Apply(world());
    ShowOptions();
}

void SettingView::NotationBtnClick() {
    // Each click moves on to the notation that NextNotation gives for the current one, and the
    // example amount is then redrawn in it.
    GameOptions::SetNumberNotation(GameOptions::NextNotation(GameOptions::GetNumberNotation()));
    ShowOptions();
}

void SettingView::XMaxBtnClick() {
    GameOptions::SetXMaxAffordable(!GameOptions::IsXMaxAffordable());
    ShowOptions();
}

void SettingView::VideosBtnClick() {
    // Flipped before the loaded video is dropped, so the next load sees the new choice. A video on
    // screen at that moment is left alone.
    SetDemoVideosSwitch(!DemoVideosSwitchedOn());
    // The next video comes from the service the switch now names, not the one loaded before.
    if (auto* ads = world().FindObjectOfType<AdsManager>(); ads && !ads->isShowing()) ads->DisposeRewardAd();
    ShowOptions();
}

void SettingView::OpenLanguageBtnClick() {
    Show(settingViewObj, false);
    Show(languageViewObj, true);
}

// Also the last step of SelectedLanguage, so choosing a language returns to the main panel and the
// galaxy view's texts are refreshed with it.
void SettingView::CloseLanguageBtnClick() {
    Show(settingViewObj, true);
    Show(languageViewObj, false);
    galaxyView->RefreshLocalText();
}

void SettingView::CloseSettingView() {
    galaxyView->OpenTitle();
    PopOrHide();
}

std::string SettingView::LanguageEndonym(int type) {
    static constexpr std::array<const char*, LanguageCount> kNames{
        "English", "", "Deutsch", "Français", "Русский", "Español", "日本語", "한국어", "العربية", "Português"};
    // Type 2 is answered before the table is reached, because its name depends on the system's
    // Chinese script. Other types index the table from 1: type 3 reads kNames[2], "Deutsch". A
    // type outside the range gives an empty string.
    if (type == 2) return SystemLanguage::IsChineseSimplified() ? "简体中文" : "繁體中文";
    if (type < 1 || type > LanguageCount) return {};
    return kNames[static_cast<size_t>(type - 1)];
}
