#include "services/setting_view.h"

#include <array>
#include <utility>

#include "app/language_listener.h"
#include "app/my_language_helper.h"
#include "app/view_stack_root.h"
#include "core/constants.h"
#include "core/system_language.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "services/galaxy_map_texts.h"
#include "services/music_bg_manager.h"
#include "services/my_audio_helper.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void SettingView::SetTrigger(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}

void SettingView::OnEnter(BaseContext& context) {
    // A cached screen comes back from hiding, even in the middle of its exit.
    StopCoroutine(hideRoutine_);
    gameObject().SetActive(true);
    AnimateView::OnEnter(context);
    TakePopFrom(context);
    Inint();
}

void SettingView::OnExit(BaseContext& context) {
    AnimateView::OnExit(context);
    StopCoroutine(hideRoutine_);
    hideRoutine_ = StartCoroutine(HideAfterExit());
}

// The screen pauses and resumes with the same animations it enters and leaves with.
void SettingView::OnPause(BaseContext&) { SetTrigger("OnExit"); }
void SettingView::OnResume(BaseContext&) { SetTrigger("OnEnter"); }

void SettingView::TakePopFrom(BaseContext& context) {
    popViewStack = nullptr;
    ViewStackRoot* root = ViewStackRoot::Find(world());
    // Only the stack that has just entered this screen may be popped by it.
    if (!root || root->contextManager()->PeekOrNull() != &context) return;
    const engine::Ref<ViewStackRoot> stack(root);
    popViewStack = [stack] {
        if (stack) stack->contextManager()->Pop();
    };
}

engine::Routine SettingView::HideAfterExit() {
    co_await engine::WaitForSeconds(ExitSeconds);
    gameObject().SetActive(false);
}

engine::Transform* SettingView::LanguageButton(int type) const {
    if (type < 1 || type > static_cast<int>(languageBtns.size())) return nullptr;
    return languageBtns[static_cast<size_t>(type - 1)].get();
}

void SettingView::Inint() {
    galaxyView = Port<GalaxyMapTexts>::OnObject(world(), "GalaxyView");
    isCloseAudio = !Constants::IsUseAudio();
    isCloseViber = !Constants::IsUseViber();
    Show(musicCloseObj, isCloseAudio);
    Show(shockCloseObj, isCloseViber);
    languageType = MyLanguageHelper::GetLanguageIndex();
    // A stored index without a button (never chosen, or out of range) starts from English.
    if (!LanguageButton(languageType)) languageType = 1;
    SelectedLanguage(LanguageButton(languageType), languageType);
}

void SettingView::SelectedLanguage(engine::Transform* parent, int type) {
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
        if (MyLanguageHelper::CurrentLanguage() != before) LanguageListener::NotifyAll(world());
        if (languageText) languageText->text = LanguageEndonym(type);
    }
    RefreshTexts();
    CloseLanguageBtnClick();
}

void SettingView::RefreshTexts() {
    if (tilteText) tilteText->text = MyLanguageHelper::GetI2Text("Settings");
    for (size_t i = 0; i < languageNameTexts.size(); ++i) {
        if (languageNameTexts[i]) languageNameTexts[i]->text = LanguageEndonym(static_cast<int>(i) + 1);
    }
}

void SettingView::MusicBtnClick() {
    isCloseAudio = !isCloseAudio;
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

void SettingView::OpenLanguageBtnClick() {
    Show(settingViewObj, false);
    Show(languageViewObj, true);
}

void SettingView::CloseLanguageBtnClick() {
    Show(settingViewObj, true);
    Show(languageViewObj, false);
    galaxyView->RefreshLocalText();
}

void SettingView::CloseSettingView() {
    galaxyView->OpenTitle();
    if (!popViewStack) {
        gameObject().SetActive(false);
        return;
    }
    // Once only: a second click during the exit animation must not pop the map beneath.
    const std::function<void()> pop = std::exchange(popViewStack, nullptr);
    pop();
}

std::string SettingView::LanguageEndonym(int type) {
    static constexpr std::array<const char*, LanguageCount> kNames{
        "English", "", "Deutsch", "Français", "Русский", "Español", "日本語", "한국어", "العربية", "Português"};
    if (type == 2) return SystemLanguage::IsChineseSimplified() ? "简体中文" : "繁體中文";
    if (type < 1 || type > LanguageCount) return {};
    return kNames[static_cast<size_t>(type - 1)];
}
