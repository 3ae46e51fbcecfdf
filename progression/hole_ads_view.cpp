/*
 * Lays out the black-hole dialog and drives its one offer. Build creates the widgets with empty
 * captions and stores them in the component's fields; Start later fills in the words and picks the
 * locked or the open look by asking the GalaxyView on the parent object. The video button starts
 * out dead, and Start hands it to VideoButton when the black hole is open. From there a tap goes
 * through ClickAdsBtn to the reward video, which is given ResetData and Close as its two outcomes.
 */
#include "progression/hole_ads_view.h"

#include <fmt/format.h>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/scene_names.h"
#include "app/term_format.h"
#include "core/game_data.h"
#include "core/port.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"
#include "game/video_button.h"
#include "progression/galaxy_view.h"
#include "services/ad_ports.h"

using engine::GameObject;

// The dialog must be a direct child of the object that carries GalaxyView. Under any other parent
// the captions keep the visibility Build gave them and the button stays dead.
void HoleAdsView::Start() {
    if (adsBtn) adsBtn->interactable = false;
    engine::Transform* parent = transform().parent();
    const GalaxyView* galaxy = parent ? parent->gameObject().GetComponent<GalaxyView>() : nullptr;
    if (galaxy) {
        const bool open = galaxy->IfOrionGalaxyUnlocked();
        SetShown(btnTexts[0] ? &btnTexts[0]->gameObject() : nullptr, !open);
        SetShown(btnTexts[1] ? &btnTexts[1]->gameObject() : nullptr, open);
        SetShown(needText ? &needText->gameObject() : nullptr, !open);
        if (open) StartCoroutine(VideoButton::EnableWhenReady(Port<RewardVideo>::InScene(world()), adsBtn));
    }
    SetText(title, MyLanguageHelper::GetI2Text("BlackHole"));
    SetText(resetText, MyLanguageHelper::GetI2Text("Reset"));
    SetText(tipText, MyLanguageHelper::GetI2Text("Tip_5"));
    SetText(unlockText, fmt::format("{0}\n{1}", MyLanguageHelper::GetI2Text("Galaxy_Orion"),
                                    MyLanguageHelper::GetI2Text("Unlock")));
    SetText(needText, FormatTerm("Hole_Needs", MyLanguageHelper::GetI2Text("Galaxy_Virgo")));
}

void HoleAdsView::ClickCloseBtn() { Close(); }

void HoleAdsView::ClickAdsBtn() {
    BindReward(*Port<RewardVideo>::InScene(world()), VideoLabel, this, &HoleAdsView::ResetData, &HoleAdsView::Close);
}

// The world is fetched before Close, so the later steps need nothing from this component once its
// dialog is closing. The reset comes before the scene load, so the map starts from the reset data.
void HoleAdsView::ResetData() {
    engine::World& world = this->world();
    Close();
    GameData::ResetAllData();
    world.scenes().LoadScene(SceneNames::MyGalaxy);
}

void HoleAdsView::Close() { PopupDialog::Close(gameObject()); }

GameObject& HoleAdsView::Build(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "HoleAdsView");
    auto* view = root.AddComponent<HoleAdsView>();
    const PopupDialog::Parts frame = PopupDialog::Frame(root, "", {900.0f, 760.0f});
    view->panelView = frame.panel;
    view->title = frame.title;
    BindClick(*frame.closeBtn, view, &HoleAdsView::ClickCloseBtn);
    view->tipText = &PopupDialog::BodyText(*frame.face, "TipText", "", -140.0f);
    view->needText = &PopupDialog::BodyText(*frame.face, "NeedText", "", -300.0f);
    view->needText->color = Look::Atom();
    view->needText->gameObject().SetActive(false);
    engine::Button& video = PopupDialog::ActionButton(*frame.face, "AdsBtn", {0.0f, 60.0f}, "", true);
    video.interactable = false;
    VideoButton::MarkPlay(video);
    view->adsBtn = &video;
    GameObject& reset = video.gameObject().transform().Find("Text")->gameObject();
    view->resetText = reset.GetComponent<engine::Text>();
    // Slot 1 is the open caption and slot 0, set below, the locked one; Start shows one of them
    // and hides the other.
    view->btnTexts[1] = view->resetText;
    // The play triangle goes with the reset caption; while locked the pill shows a lock and what it waits for.
    engine::Transform& play = *video.gameObject().transform().Find("Play");
    play.SetParent(&reset.transform(), false);
    // Shifts the triangle left by 0.8 of the button's height; at a height of 100 that would be 80
    // units.
    play.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x -= 0.8f * Look::PrimaryButtonHeight;
    view->unlockText = &HudWidgets::Label(video.gameObject(), "UnlockText", "", Look::TextBody, Look::White(), {0.5f, 0.5f},
                                          {30.0f, 0.0f}, {280.0f, Look::PrimaryButtonHeight - 8.0f},
                                          engine::TextAnchor::MiddleCenter, true);
    // As a child of the locked caption, the lock is shown and hidden with it.
    GameObject& lock = HudWidgets::Child(view->unlockText->gameObject(), "Lock", {0.0f, 0.5f}, {-24.0f, 0.0f}, engine::vec2(48.0f));
    HudWidgets::Picture(lock, "UI/Icons/Lock", Look::White()).raycastTarget = false;
    view->btnTexts[0] = view->unlockText;
    BindClick(video, view, &HoleAdsView::ClickAdsBtn);
    return root;
}
