/*
 * Plays the running game one step per call, choosing what to do from the screen as it stands. Act
 * tries a playing video, then the map, and with the game scene's production at hand a pop-up, the
 * offers and a purchase, stopping at the first that reports it acted. What it knows comes from the
 * probe and from objects found by path; what it does goes out through the hands, so the paths must
 * match the scene's object names. Waits between steps are kept as moments on the caller's clock,
 * which must keep advancing for them to end.
 */
#include "sim/game_player.h"

#include <fmt/format.h>

#include "app/scene_names.h"
#include "core/game_data.h"
#include "core/game_data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "game/main_canvas_controller.h"
#include "game/shop_list_view.h"
#include "game/top_view.h"

namespace {

// How often the player looks again when nothing wanted doing.
constexpr double kLookSeconds = 0.2;
// A demo video pays once its five-second countdown is over.
constexpr double kVideoSeconds = 5.5;
// Counts row clicks that left the grade as it was. After four of them in a row the fifth attempt
// clicks nothing, sets the count back to zero and reports nothing done.
constexpr int kIdleClicks = 4;
// An offer's button is not clicked again sooner than this: one that opens nothing (a screen
// not built yet) must not keep the player from playing.
constexpr double kOfferRetrySeconds = 30.0;

// The rows hang below this path as Item_0, Item_1 and so on, numbered by the body's index.
constexpr const char* kList = "Canvas/BottomContainer/Face/ShopList/Content";
constexpr const char* kLevelUp = "Canvas/MainView/TopBar/LevelView/LevelUpBtn";
constexpr const char* kNextGalaxy = "Canvas/BottomContainer/Face/ShopList/Content/NextGalaxyView/NextBtn";
constexpr const char* kBoost = "Canvas/MainView/LeftColumn/BoostBtn";
constexpr const char* kBoostRunning = "Canvas/MainView/LeftColumn/BoostBtn/TimeText";
constexpr const char* kAutoTap = "Canvas/MainView/LeftColumn/ClickFireBtn";
constexpr const char* kBlackHole = "Canvas/MainView/RightColumn/BlackholeBtn";
constexpr const char* kMapBlackHole = "Canvas/GalaxyView/SystemBox/BlackHoleBtn";
constexpr const char* kHoleDialog = "Canvas/GalaxyView/HoleAdsView";

// Searches depth first below the root, which is not tested itself. An inactive object hides its
// whole subtree, while a button of the right name that is not interactable is passed over and its
// children are still searched. Null when nothing matches.
engine::Button* FindButton(engine::GameObject& root, std::string_view name) {
    for (engine::Transform* child : root.transform().children()) {
        engine::GameObject& object = child->gameObject();
        if (!object.activeSelf()) continue;
        auto* button = object.GetComponent<engine::Button>();
        if (object.name() == name && button && button->interactable) return button;
        if (engine::Button* found = FindButton(object, name)) return found;
    }
    return nullptr;
}

}  // namespace

// An idle look at 10.0 makes calls before 10.2 return false at once; after a step that acted, the
// next call looks again without waiting.
bool GamePlayer::Act(double now) {
    if (now < nextLook_) return false;
    // The order matters: the test of Production() guards the calls after it, as Buy and ChooseSize
    // use that pointer without checking it.
    const bool acted = WatchVideo(now) || OnMap() || (probe_.Production() && (AnswerPopup() || TakeOffers(now) || Buy()));
    if (!acted) nextLook_ = now + kLookSeconds;
    return acted;
}

// The last body is on the list before its video is watched, so a full count is not enough and the
// unlock is asked for as well.
bool GamePlayer::JourneyDone(int galaxy, int bodiesOnList) {
    const int last = GameData::GalaxyCount - 1;
    return galaxy == last && bodiesOnList == GameData::BodyCountOf(last) && GameData::IsGalaxyLastPlanetUnlocked(last);
}

// Needs videos too, because the dialog on the map is answered through its video button.
bool GamePlayer::TakeBlackHole(double now) {
    GameDataManager* production = probe_.Production();
    const auto* bodies = production ? production->CurrentPlanetList() : nullptr;
    if (!choices_.blackHole || !choices_.videos || !bodies) return false;
    if (!JourneyDone(production->galaxyIndex, static_cast<int>(bodies->size())) || !Offer(kBlackHole, now)) return false;
    // Remembers the journey's number so that IntoBlackHole can tell, by the number changing, that
    // the next journey has begun.
    leavingJourney_ = GameData::GetGalaxyResetLevel();
    return true;
}

// On the map: the black hole's dialog, and its video once one is ready.
bool GamePlayer::IntoBlackHole() {
    // A changed number means the black hole was taken. Clearing the mark and returning false lets
    // OnMap go on to pick a galaxy in the same call.
    if (GameData::GetGalaxyResetLevel() != leavingJourney_) {
        leavingJourney_ = 0;
        return false;
    }
    engine::GameObject* dialog = hands_.Shown(kHoleDialog);
    // The dialog is not up yet, so this step opens it and a later call answers it.
    if (!dialog) return hands_.Click(kMapBlackHole);
    return ClickFirst(*dialog, {"AdsBtn"});
}

bool GamePlayer::OnMap() {
    if (hands_.world().scenes().activeScene() != SceneNames::MyGalaxy) return false;
    // Zero stands for no black hole under way, which works because real journeys count from 1.
    if (leavingJourney_ > 0 && IntoBlackHole()) return true;
    const std::string galaxy =
        fmt::format("Canvas/GalaxyView/BottomPanel/SystemList/Content/Galaxy_{}", GameData::GetCurrentGalaxyIndex());
    return hands_.Click(galaxy);
}

bool GamePlayer::WatchVideo(double now) {
    // A video plays with the game's clock stopped; only then is its overlay looked for.
    if (hands_.world().clock().timeScale() > 0.0f || !hands_.Shown("DemoVideoOverlay")) {
        // Forgets the start once no video is playing, so the next one gets a full countdown of its
        // own.
        videoSince_ = -1.0;
        return false;
    }
    // The first sighting starts the count: an overlay seen at 100.0 is closed from 105.5 on. The
    // time has to come from the caller, as the game's own clock stands still meanwhile.
    if (videoSince_ < 0.0) videoSince_ = now;
    if (now - videoSince_ < kVideoSeconds) return false;
    return hands_.Click("DemoVideoOverlay/CloseBtn");
}

// The names are in order of preference. The first one found decides the result: if its click
// fails, the later names are not tried.
bool GamePlayer::ClickFirst(engine::GameObject& root, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (engine::Button* button = FindButton(root, name)) return hands_.Click(*button);
    }
    return false;
}

// A pop-up pays by video when the player watches them, else by its free button; one with
// neither is closed as Escape closes it.
bool GamePlayer::AnswerPopup() {
    engine::GameObject* canvas = hands_.Shown("Canvas");
    auto* hud = canvas ? canvas->GetComponent<MainCanvasController>() : nullptr;
    engine::GameObject* popup = canvas ? TopView::FindPopup(*canvas, hud) : nullptr;
    // A playing video is the top window; WatchVideo closes it once it has paid.
    if (!popup || popup->name() == "DemoVideoOverlay") return false;
    // A video button that is missing, not interactable or not clicked falls through to the free
    // button, and that one to Escape.
    if (choices_.videos && ClickFirst(*popup, {"AdsBtn", "GetAdsBtn"})) return true;
    if (ClickFirst(*popup, {"CollectBtn", "CloseBtnCollect"})) return true;
    hands_.Press(engine::Key::Escape);
    // Counts as a step whether or not the window closed, so nothing behind it is tried in this
    // call.
    return true;
}

// A path not seen before starts at 0.0 in the map and is ready at once. The wait begins with a
// click that succeeded: clicked at 40, the offer is tried again from 70, while a failed click may
// be repeated on the next look.
bool GamePlayer::Offer(const std::string& path, double now) {
    if (now < retryAt_[path] || !hands_.Click(path)) return false;
    retryAt_[path] = now + kOfferRetrySeconds;
    return true;
}

bool GamePlayer::TakeOffers(double now) {
    // Level-ups and the next galaxy are taken with or without videos; TakeBlackHole checks the
    // player's choices itself.
    if (Offer(kLevelUp, now) || TakeNextGalaxy(now) || TakeBlackHole(now)) return true;
    if (!choices_.videos) return false;
    if (!hands_.Shown(kBoostRunning) && Offer(kBoost, now)) return true;
    if (Offer(kAutoTap, now)) return true;
    const int galaxy = GameData::GetCurrentGalaxyIndex();
    // From here on the last body's video lock is all that is left to take.
    if (GameData::IsGalaxyLastPlanetUnlocked(galaxy)) return false;
    const int last = GameData::BodyCountOf(galaxy) - 1;
    const std::string lock = fmt::format("{}/Item_{}/AdsLockBtn", kList, last);
    GameDataManager* production = probe_.Production();
    const auto* bodies = production ? production->CurrentPlanetList() : nullptr;
    if (!bodies || static_cast<int>(bodies->size()) <= last) return false;
    // When the row had to be scrolled into view, that was the step; the lock is clicked on a later
    // call.
    return !ShowRow(last) || Offer(lock, now);
}

// The way on sits after the list's last row: the list is scrolled to its end first.
bool GamePlayer::TakeNextGalaxy(double now) {
    // The retry time is checked before scrolling as well as in Offer, or the list would be pulled
    // to its end again and again while the button waits.
    if (now < retryAt_[kNextGalaxy] || !hands_.Shown(kNextGalaxy)) return false;
    if (ShopListView* list = probe_.List(); list && list->contentPanel) {
        list->contentPanel->ScrollTo(list->contentPanel->itemCount() - 1);
        hands_.Frame();
    }
    return Offer(kNextGalaxy, now);
}

// False means the list was scrolled and the caller should end its step. True also comes back when
// there is no list to scroll, and the click that follows then has to find the row itself.
bool GamePlayer::ShowRow(int body) {
    if (hands_.Shown(fmt::format("{}/Item_{}", kList, body))) return true;
    ShopListView* list = probe_.List();
    if (!list || !list->contentPanel) return true;
    list->contentPanel->ScrollTo(body);
    hands_.Frame();
    return false;
}

// False after a click on the size button, even one that missed: the next call compares again. A
// size other than 1 or 10 goes to the Max button.
bool GamePlayer::ChooseSize(int size) {
    GameDataManager* production = probe_.Production();
    if (production->panelIncreaseNum == size) return true;
    hands_.Click(size == 1 ? "Canvas/BottomContainer/Face/X1Btn"
                           : size == 10 ? "Canvas/BottomContainer/Face/X10Btn" : "Canvas/BottomContainer/Face/XMaxBtn");
    return false;
}

bool GamePlayer::Buy() {
    const auto options = probe_.Options();
    const auto pick = strategy_.pick(options);
    // A pick that is not allowed yet is waited for; no other option is bought in its place.
    if (!pick || !pick->allowed) return false;
    if (!ChooseSize(pick->size) || !ShowRow(pick->body)) return true;
    // Clicks that buy nothing (something covers the list) give way to taps for a while.
    if (++idleClicks_ > kIdleClicks) {
        idleClicks_ = 0;
        return false;
    }
    GameDataManager& before = *probe_.Production();
    // Grade, galaxy and production are read before the click, since the purchase changes them and
    // the listener is told the values from before.
    const int grade = before.GetGradeAtIndex(pick->body);
    const int galaxy = before.galaxyIndex;
    const double production = static_cast<double>(before.moneyBonusMulti) * before.GetAllAtomProduct();
    if (!hands_.Click(fmt::format("{}/Item_{}", kList, pick->body))) return false;
    // The changed grade, not the click, proves the purchase; only then is the idle count cleared
    // and the listener told.
    if (GameDataManager* after = probe_.Production(); after && after->GetGradeAtIndex(pick->body) != grade) {
        idleClicks_ = 0;
        if (choices_.bought) choices_.bought(galaxy, pick->body, pick->price, production);
    }
    return true;
}
