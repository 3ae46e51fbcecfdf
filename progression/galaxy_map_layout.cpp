/*
 * Builds the galaxy map, its list cells and the two next-galaxy controls as object trees in code,
 * and wires them by storing each widget in a field of the component that drives it. Builders are
 * registered under template paths, except the next-galaxy entry, which fills a slot its caller
 * already made. The components do the later work: here texts are mostly left empty, bars at zero,
 * and hints, locks and the loading group hidden. Order within the map matters, since later
 * siblings draw over earlier ones, and the panel's height constant also places what sits around
 * it.
 */
#include "progression/galaxy_map_layout.h"

#include <fmt/format.h>

#include "app/localized_label.h"
#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/ui_factory.h"
#include "app/ui_type.h"
#include "assets/galaxy_art.h"
#include "core/game_data.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "bodies/underline.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/hud_widgets.h"
#include "game/popup_dialog.h"
#include "progression/galaxy_completion.h"
#include "progression/galaxy_view.h"
#include "progression/hole_ads_view.h"
#include "progression/sp_rename_view.h"
#include "progression/next_galaxy.h"
#include "progression/system_btn_item.h"
#include "services/my_cross_share.h"

using engine::GameObject;
using engine::vec2;
using engine::vec4;
using W = HudWidgets;

namespace {

constexpr float kMargin = Look::SafeMargin;
constexpr float kTopRow = 120.0f;
constexpr float kCellHeight = 150.0f;
constexpr float kCellSpacing = 14.0f;
// Six cells exactly fill the list, so each galaxy shows once until the player scrolls.
constexpr float kListHeight = GalaxyCompletion::GalaxyCount * (kCellHeight + kCellSpacing) - kCellSpacing;
constexpr float kPanelHeader = 96.0f;
// The list is 6 * 164 - 14 = 970 high, so the panel is 970 + 96 + 32 = 1098. Of the last 32, 16
// lie under the list and 16 between it and the header. The lock tip's place and the panel's hidden
// position follow from this height.
constexpr float kPanelHeight = kListHeight + kPanelHeader + 32.0f;
// Leaves 7 above and below the picture in a cell of 150.
constexpr float kPictureSize = 136.0f;
// A little lower than a planet row: the end of the list still shows part of the last rows.
constexpr float kNextEntryHeight = 120.0f;
const vec4 kBarTrack = Look::Rgb(0x0B1230, 0.9f);
const vec4 kButtonTop = Look::Rgb(0x2A3A7A);
const vec4 kButtonBottom = Look::Rgb(0x1B2757);

std::string L(std::string_view term) { return MyLanguageHelper::GetI2Text(term); }

// A bar: a rounded track with a horizontal fill in the atom colour.
engine::Image& Bar(GameObject& parent, std::string name, vec2 anchor, vec2 position, vec2 size) {
    GameObject& track = W::Child(parent, std::move(name), anchor, position, size);
    W::Gradient(track, kBarTrack, kBarTrack, size.y * 0.5f).raycastTarget = false;
    GameObject& fill = UiFactory::CreateStretched(track, "Fill", 3.0f);
    // The fill is inset by 3, so its radius is 3 smaller and the two outlines stay parallel: a bar
    // 24 high has a track radius of 12 and a fill radius of 9.
    engine::Image& image = W::Gradient(fill, Look::Atom(), W::Shade(Look::Atom(), 0.7f), size.y * 0.5f - 3.0f);
    image.raycastTarget = false;
    image.fillMethod = engine::FillMethod::Horizontal;
    image.fillAmount = 0.0f;
    // Hands back the fill and not the track, so the owner moves the bar through fillAmount, which
    // starts at 0.
    return image;
}

// Makes one blank row for the circular list. It knows no galaxy yet: SystemBtnItem gets the
// handles to the picture, name, progress and lock, and the row can then be filled for whichever
// galaxy it shows.
GameObject& BuildCell(engine::World& world) {
    GameObject& cell = world.CreateObject("Cell");
    cell.AddComponent<engine::RectTransform>();
    W::Panel(cell, Look::PanelCornerRadius);
    // The button is on the cell itself, so the whole row is the tap area; the images on top have
    // raycasts off so that they don't catch the tap.
    auto* button = cell.AddComponent<engine::Button>();
    auto* item = cell.AddComponent<SystemBtnItem>();
    item->button = button;
    GameObject& picture = W::Child(cell, "SystemImage", {0.0f, 0.5f}, {20.0f, 0.0f}, vec2(kPictureSize));
    item->systemImage = &UiFactory::AddImage(picture, Look::White());
    item->systemImage->preserveAspect = true;
    item->systemImage->raycastTarget = false;
    // Text starts at 136 + 48 = 184. The picture ends at 20 + 136 = 156, which leaves a gap of 28.
    // The progress row below uses the same left edge.
    item->systemNameText = &W::Label(cell, "SystemNameText", "", Look::TextTitle, Look::White(), {0.0f, 0.5f},
                                     {kPictureSize + 48.0f, 30.0f}, {560.0f, 64.0f}, engine::TextAnchor::MiddleLeft, true);
    GameObject& progress = W::Child(cell, "SystemProgress", {0.0f, 0.5f}, {kPictureSize + 48.0f, -34.0f}, {720.0f, 48.0f});
    item->systemProgressObject = &progress;
    item->systemLVProgress = &Bar(progress, "SystemLVProgress", {0.0f, 0.5f}, {0.0f, 0.0f}, {440.0f, 24.0f});
    // Starts at 460, which is 20 past the end of the 440 wide bar.
    item->systemLvText = &W::Label(progress, "SystemLvText", "0%", Look::TextBody, Look::Atom(), {0.0f, 0.5f},
                                   {460.0f, 0.0f}, {140.0f, 48.0f}, engine::TextAnchor::MiddleLeft, true);
    GameObject& lock = W::Child(cell, "LockObject", {1.0f, 0.5f}, {-36.0f, 0.0f}, {84.0f, 84.0f});
    W::Picture(lock, "UI/Icons/Lock", Look::Locked()).raycastTarget = false;
    item->lockObject = &lock;
    lock.SetActive(false);
    return cell;
}

// Two pairs: entering and resuming share one motion, leaving and pausing the other. Triggers are
// found by these strings, so a name changed here has to change wherever it is fired.
void AddViewTriggers(engine::Animator& animator) {
    animator.AddTrigger("OnEnter", engine::Animator::PopIn(0.96f, 0.3f));
    animator.AddTrigger("OnResume", engine::Animator::PopIn(0.96f, 0.3f));
    animator.AddTrigger("OnExit", engine::Animator::ScaleTo(0.96f, 0.2f));
    animator.AddTrigger("OnPause", engine::Animator::ScaleTo(0.96f, 0.2f));
}

// The pill of a balance: icon and amount.
engine::Text& BalancePill(GameObject& top, std::string name, std::string_view icon, vec4 color, vec2 position,
                          engine::Image*& iconImage) {
    GameObject& pill = W::Child(top, std::move(name), {0.5f, 0.5f}, position, {300.0f, kTopRow * 0.8f});
    // The pill is 120 * 0.8 = 96 high and the radius is 120 * 0.4 = 48, half of that, which makes
    // the ends full half circles. Change the two factors together.
    W::Panel(pill, kTopRow * 0.4f);
    GameObject& iconObject = W::Child(pill, "Icon", {0.0f, 0.5f}, {16.0f, 0.0f}, vec2(64.0f));
    // The icon goes out through the reference parameter because the return value is already taken
    // by the amount's text.
    iconImage = &W::Picture(iconObject, icon, color);
    iconImage->raycastTarget = false;
    return W::Label(pill, "Text", "0", Look::TextBody, Look::White(), {0.0f, 0.5f}, {96.0f, 0.0f}, {190.0f, 64.0f},
                    engine::TextAnchor::MiddleLeft, true);
}

// The maker's other apps, one in turn each time it opens: the app's name (a link, underlined) and
// its preview over the dimmed map, the store button under them. The player runs on an object of
// its own, since it prepares the clip while the panel is still hidden.
MyCrossShare& BuildCrossShare(GameObject& view) {
    GameObject& holder = UiFactory::CreateStretched(view, "CrossShare");
    // The component sits on the holder, which stays active, and not on the panel that is switched
    // on and off; on the panel, hiding it would switch off the component as well.
    auto* share = holder.AddComponent<MyCrossShare>();
    GameObject& root = UiFactory::CreateStretched(holder, "CrossSharePanel");
    const PopupDialog::Parts parts = PopupDialog::Frame(root, "", {860.0f, 720.0f});
    share->crossShareGo = &root;
    // The frame's title, created empty, serves as the app's name, so the share component can
    // rewrite it for each app.
    share->shareNameText = parts.title;
    parts.title->gameObject().AddComponent<Underline>();
    BindClick(*parts.closeBtn, share, &MyCrossShare::HideAll);
    // 768 by 432 is a 16:9 picture; a clip of another shape would need a different size here.
    GameObject& picture = W::Child(*parts.face, "VideoRawImage", {0.5f, 1.0f}, {0.0f, -128.0f}, {768.0f, 432.0f});
    share->videoRawImage = &UiFactory::AddImage(picture, Look::White());
    share->videoRawImage->raycastTarget = false;
    engine::Button& store = PopupDialog::ActionButton(*parts.face, "ShareBtn", {0.0f, 32.0f}, "", true);
    W::Picture(W::Child(store.gameObject(), "Play", {0.5f, 0.5f}, {0.0f, 0.0f}, vec2(56.0f)), "UI/Icons/Play", Look::White())
        .raycastTarget = false;
    share->shareBtn = &store;
    share->videoPlayer = UiFactory::CreateStretched(holder, "VideoPlayer").AddComponent<engine::VideoPlayer>();
    share->videoPlayer->gameObject().SetActive(false);
    // Hidden only after everything inside has been built and wired; the holder above it remains
    // active.
    root.SetActive(false);
    return *share;
}

// Returns the button that opens the cross-promotion, which is made last, over everything.
// A round button of the map's column: its drawn icon and its caption in the current language.
engine::Button& MapButton(GameObject& box, const char* name, int slot, const char* icon, vec4 color, const char* term) {
    // Slots step down by 150: 0, 150 and 300. With buttons 110 high that leaves 40 under each for
    // its caption, and the third ends at 410 inside the box of 430. A fourth slot would need a
    // taller box.
    engine::Button& button = W::RoundButton(box, name, {0.5f, 1.0f}, {0.0f, -150.0f * static_cast<float>(slot)}, 110.0f,
                                            MyLanguageHelper::GetI2Text(term));
    engine::Image& picture = W::Picture(W::Child(button.gameObject(), "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, vec2(64.0f)), icon, color);
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    // Relies on RoundButton naming its caption child "Caption"; the lookup is used directly, so a
    // rename there must be followed here.
    LocalizedLabel::Attach(*button.gameObject().transform().Find("Caption")->gameObject().GetComponent<engine::Text>(), term);
    return button;
}

// Fills the row with the back button and the two balances, then the column of round buttons under
// it. The last of those is returned without a click handler, because the panel it opens has not
// been built yet.
engine::Button& BuildTopBar(GameObject& view, GalaxyView& galaxy, engine::Resources& resources) {
    GameObject& top = W::Child(view, "TopView", {0.5f, 1.0f}, {0.0f, -kMargin}, {1080.0f - 2.0f * kMargin, kTopRow});
    galaxy.topViewGo = &top;
    engine::Button& back = W::PillButton(top, "BackBtn", {0.0f, 0.5f}, {0.0f, 0.0f}, {200.0f, kTopRow}, kButtonTop,
                                         kButtonBottom, "", Look::TextBody, Look::White());
    BindClick(back, &galaxy, &GalaxyView::ClickBackBtn);
    LocalizedLabel::Attach(*back.gameObject().GetComponentInChildren<engine::Text>(), "Galaxy_Back");
    engine::Image* icon = nullptr;
    // The pills are 300 wide and their centres 320 apart, at -70 and 250, which leaves 20 between
    // them.
    galaxy.diamondText = &BalancePill(top, "DiamondView", "UI/Icons/Diamond", Look::Diamond(), {-70.0f, 0.0f}, icon);
    galaxy.diamondImage = icon;
    // Overwrites icon, so the diamond's pointer has to be stored before this call.
    galaxy.energyText = &BalancePill(top, "EnergyView", "UI/Icons/Atom", Look::Atom(), {250.0f, 0.0f}, icon);
    galaxy.energyImage = icon;

    // The settings and the black hole open views of their own; their buttons show once those exist.
    // Inset a little more than the margin, so the captions stay on the screen.
    GameObject& box = W::Child(view, "SystemBox", {1.0f, 1.0f}, {-kMargin - 16.0f, -kMargin - kTopRow - 24.0f}, {120.0f, 430.0f});
    galaxy.systemBoxObj = &box;
    engine::Button& settings = MapButton(box, "SettingBtn", 0, "UI/Icons/Gear", Look::White(), "Settings");
    BindClick(settings, &galaxy, &GalaxyView::SettingBtnOnClick);
    // Asked once, while the map is being built: the view's template must be registered by then for
    // the button to show.
    settings.gameObject().SetActive(resources.HasTemplate(UIType::SettingView.Path()));
    engine::Button& hole = MapButton(box, "BlackHoleBtn", 1, "UI/Icons/BlackHole", Look::Rgb(0xB48CFF), "Hud_BlackHole");
    BindClick(hole, &galaxy, &GalaxyView::BlackHoleOnClick);
    // One answer drives both the button and its hint. Without the view, tutorHandHole is never set
    // here, and the hand stays an inactive object.
    const bool holeOpens = resources.HasTemplate("Views/Home/HoleAdsView");
    hole.gameObject().SetActive(holeOpens);
    GameObject& holeHand = W::Child(box, "TutorHandHole", {0.5f, 1.0f}, {-90.0f, -190.0f}, vec2(100.0f));
    engine::Image& holeHandImage = W::Picture(holeHand, "UI/Icons/Hand", Look::White());
    holeHand.AddComponent<engine::Animator>()->SetIdle(engine::Animator::Pulse(1.15f, 0.8f));
    holeHand.SetActive(false);
    // The hint points at the black hole only where there is one to open.
    if (holeOpens) galaxy.tutorHandHole = &holeHandImage;
    engine::Button& more = MapButton(box, "CrossShareBtn", 2, "UI/Icons/Apps", Look::Positive(), "Map_MoreGames");
    return more;
}

void BuildList(GameObject& panel, GalaxyView& galaxy) {
    GameObject& viewport = W::Child(panel, "SystemList", {0.5f, 0.0f}, {0.0f, 16.0f}, {1080.0f - 2.0f * kMargin - 32.0f, kListHeight});
    // Draws nothing visible, but gives the viewport a graphic over its whole area, gaps between
    // the cells included.
    UiFactory::AddImage(viewport, vec4(0.0f));
    // Clips the cells to the viewport; they would otherwise show over the header and below the
    // panel while scrolling. The content must stay a child of this object for that.
    viewport.AddComponent<engine::RectMask2D>();
    GameObject& content = viewport.world().CreateObject("Content", &viewport.transform());
    auto* contentRect = content.AddComponent<engine::RectTransform>();
    auto* scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll->content = contentRect;
    auto* list = viewport.AddComponent<engine::CircularList>();
    // Size and spacing have to be the constants kListHeight is computed from, or the six cells no
    // longer fill the viewport exactly.
    list->itemSize = kCellHeight;
    list->spacing = kCellSpacing;
    list->createRow = BuildCell;
    galaxy.uICircularScrollView = list;
}

void BuildBottomPanel(GameObject& view, GalaxyView& galaxy) {
    GameObject& panel = W::Child(view, "BottomPanel", {0.5f, 0.0f}, {0.0f, kMargin}, {1080.0f - 2.0f * kMargin, kPanelHeight});
    galaxy.bottomPanel = &panel;
    // The panel rests kMargin above the bottom edge. Lowered to minus its height and the margin,
    // its top edge ends kMargin below the screen, so no strip of it stays in view.
    galaxy.bottomPanelHiddenY = -(kPanelHeight + kMargin);
    GameObject& face = W::Panel(panel, Look::PanelCornerRadius);
    galaxy.yourGalaxyText = &W::Label(face, "YourGalaxyText", L("YourGalaxy"), Look::TextTitle, Look::White(),
                                      {0.0f, 1.0f}, {32.0f, -12.0f}, {700.0f, 80.0f}, engine::TextAnchor::MiddleLeft, true);
    // Built before the hand, so that the hand is drawn over the cells.
    BuildList(panel, galaxy);
    // The hand points at the first galaxy's cell, which opens at the top of the list.
    GameObject& hand = W::Child(panel, "TutorHand", {1.0f, 1.0f}, {-100.0f, -kPanelHeader - 70.0f}, vec2(120.0f));
    galaxy.tutorHand = &W::Picture(hand, "UI/Icons/Hand", Look::White());
    // Lets a tap on the hand go through to the cell it points at.
    galaxy.tutorHand->raycastTarget = false;
    hand.AddComponent<engine::Animator>()->SetIdle(engine::Animator::Pulse(1.15f, 0.8f));
    hand.SetActive(false);
}

void BuildLoading(GameObject& view, GalaxyView& galaxy) {
    // At 260 above the bottom edge this lies within the area the panel covers at rest. It is built
    // after the panel and so draws over it.
    GameObject& group = W::Child(view, "Loading", {0.5f, 0.0f}, {0.0f, 260.0f}, {840.0f, 140.0f});
    galaxy.loadingGroup = &group;
    galaxy.loadingText = &W::Label(group, "LoadingText", "", Look::TextBody, Look::White(), {0.5f, 1.0f}, {0.0f, 0.0f},
                                   {840.0f, 64.0f}, engine::TextAnchor::MiddleCenter, true);
    galaxy.loadingFill = &Bar(group, "LoadingBar", {0.5f, 0.0f}, {0.0f, 16.0f}, {840.0f, 36.0f});
    group.SetActive(false);
}

// Assembles the map from back to front: backdrop, top bar, title and lock tip, bottom panel,
// loading group, and the cross-promotion on top. A new part's place in this sequence decides what
// it covers and what covers it.
GameObject& BuildGalaxyView(engine::World& world) {
    GameObject& view = world.CreateObject("GalaxyView");
    view.AddComponent<engine::RectTransform>()->Stretch(0.0f);
    auto* galaxy = view.AddComponent<GalaxyView>();
    // The 3D view fills the top of the screen above the list; space continues below it.
    GameObject& backdrop = UiFactory::CreateStretched(view, "Backdrop");
    auto* backdropRect = backdrop.GetComponent<engine::RectTransform>();
    // Anchors are shares of the parent, so lowering the top one limits the backdrop to the bottom
    // of the screen: with a y of 0.4 it would fill the lowest 40 %.
    backdropRect->anchorMax = {1.0f, Look::MapViewport.y};
    UiFactory::AddImage(backdrop, Look::White(),
                        UiFactory::ShapeSprite(engine::SpriteShape::Rectangle, Look::SpaceDeep(), Look::SpaceDeep(), "MapBackdrop"))
        .raycastTarget = false;
    galaxy->backdrop = &backdrop;
    auto* animator = view.AddComponent<engine::Animator>();
    AddViewTriggers(*animator);
    galaxy->_animator = animator;
    // Galaxies count from 1 and the array from 0, so galaxy 1 goes to slot 0 and galaxy 6 to slot
    // 5. The sixth is loaded too, although it can't be played, because the list has a cell for it.
    for (int g = 1; g <= GalaxyCompletion::GalaxyCount; ++g) {
        galaxy->systemSprites[static_cast<size_t>(g - 1)] = world.resources().Load<engine::Sprite>(assets::GalaxyPicturePath(g));
    }
    engine::Button& crossShareBtn = BuildTopBar(view, *galaxy, world.resources());
    // Lies across the top bar's row, from 40 to 180 below the margin against the bar's 0 to 120,
    // and starts hidden.
    GameObject& title = W::Child(view, "TitleText", {0.5f, 1.0f}, {0.0f, -kMargin - 40.0f}, {1000.0f, 140.0f});
    UiFactory::AddText(title, "", Look::TextHuge, Look::White()).bold = true;
    title.SetActive(false);
    galaxy->titleTextGo = &title;
    // Over the 3D map: on a plate of its own, two lines at most inside the screen's margins.
    galaxy->lockTipText = &W::PlatedLabel(view, "LockTipText", "", Look::TextTitle, Look::White(), {0.5f, 0.0f},
                                          {0.0f, kMargin + kPanelHeight + 40.0f}, {960.0f, 140.0f});
    galaxy->lockTipText->bold = true;
    galaxy->lockTipText->gameObject().SetActive(false);
    BuildBottomPanel(view, *galaxy);
    BuildLoading(view, *galaxy);
    // The panel is built inside this argument, which makes it the view's last child, and only now
    // is there a component for the returned button to call.
    BindClick(crossShareBtn, &BuildCrossShare(view), &MyCrossShare::InitShareItems);
    return view;
}

// NextGalaxyBtn is on the root and the pill is its child of equal size, so the pill can be hidden
// while the component stays active. The caption starts empty and is left to the component.
GameObject& BuildNextGalaxyBtn(engine::World& world) {
    GameObject& root = world.CreateObject("NextGalaxyBtn");
    root.AddComponent<engine::RectTransform>()->SetAnchored({0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, Look::PrimaryButtonHeight});
    auto* next = root.AddComponent<NextGalaxyBtn>();
    engine::Button& button = W::PillButton(root, "NextBtn", {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, Look::PrimaryButtonHeight},
                                           Look::Positive(), W::Shade(Look::Positive(), 0.7f), "", Look::TextTitle,
                                           Look::SpaceDeep());
    next->nextBtn = &button;
    next->nextText = button.gameObject().GetComponentInChildren<engine::Text>(true);
    return root;
}

}  // namespace

// Has to run before one of these paths is asked for. The map's builder checks for the settings and
// black hole templates only once, so registering those after it leaves their buttons hidden in
// that map.
void RegisterProgressionTemplates(engine::Resources& resources) {
    resources.RegisterTemplate(UIType::GalaxyView.Path(), BuildGalaxyView);
    resources.RegisterTemplate("Views/Main/NextGalaxyBtn", BuildNextGalaxyBtn);
    resources.RegisterTemplate(HoleAdsView::TemplatePath, HoleAdsView::Build);
    resources.RegisterTemplate(SPRenameView::TemplatePath, SPRenameView::Build);
}

// Fills a slot that the caller has already placed among the rows. It expects the slot's parent to
// be the list's content and the grandparent to carry the RecyclingList; where that doesn't hold,
// sizing and placing are skipped and the widgets are still built.
void BuildNextGalaxyEntry(GameObject& slot) {
    auto* item = slot.AddComponent<NextGalaxyItem>();
    // The entry follows the rows, so the list makes room to scroll it into view.
    engine::Transform* content = slot.transform().parent();
    engine::Transform* viewport = content ? content->parent() : nullptr;
    if (auto* list = viewport ? viewport->gameObject().GetComponent<engine::RecyclingList>() : nullptr) {
        if (auto* rect = slot.GetComponent<engine::RectTransform>()) {
            rect->sizeDelta.y = kNextEntryHeight;
            // Reserves room after the last row for the gap and the entry: with a spacing of 14
            // that is 14 + 120 = 134. Without it, the list could not scroll far enough to show the
            // entry.
            list->trailing = list->spacing + kNextEntryHeight;
            // With the pivot on the lower edge, the position below sets how far that edge is from
            // the anchor, whatever the entry's height. The anchors stay as the slot had them.
            rect->pivot = {0.5f, 0.0f};
            rect->anchoredPosition = {0.0f, list->padding};
        }
    }
    W::Panel(slot, Look::PanelCornerRadius);
    // Read once, when the entry is built; a later change of the current galaxy does not alter the
    // picture.
    const int next = GameData::GetCurrentGalaxyIndex() + 1;
    GameObject& picture = W::Child(slot, "NextImage", {0.0f, 0.5f}, {16.0f, 0.0f}, vec2(100.0f));
    // The last galaxy has no next one to picture.
    const auto sprite = next <= GameData::GalaxyCount
                            ? slot.world().resources().Load<engine::Sprite>(assets::GalaxyPicturePath(next))
                            : nullptr;
    UiFactory::AddImage(picture, Look::White(), sprite).raycastTarget = false;
    // The entry starts in its locked look: the effect at factor 1, the lock showing, the button
    // inactive. NextGalaxyItem keeps a handle to each, so it can change them together.
    item->uiEffect = picture.AddComponent<GreyOutEffect>();
    item->uiEffect->SetEffectFactor(1.0f);
    // Centred on the picture: 38 + 28 = 66, the same as 16 + 50.
    GameObject& lock = W::Child(slot, "LockImg", {0.0f, 0.5f}, {38.0f, 0.0f}, vec2(56.0f));
    W::Picture(lock, "UI/Icons/Lock", Look::Locked()).raycastTarget = false;
    item->lockImgGo = &lock;
    item->unlockText = &W::Label(slot, "UnlockText", "", Look::TextBody, Look::Locked(), {0.0f, 0.5f}, {140.0f, 0.0f},
                                 {600.0f, 80.0f}, engine::TextAnchor::MiddleLeft, true);
    engine::Button& button = W::PillButton(slot, "NextBtn", {1.0f, 0.5f}, {-20.0f, 0.0f}, {420.0f, 96.0f}, Look::Positive(),
                                           W::Shade(Look::Positive(), 0.7f), "", Look::TextBody, Look::SpaceDeep());
    item->nextBtn = &button;
    item->nextText = &LocalizedLabel::Attach(*button.gameObject().GetComponentInChildren<engine::Text>(true), "NextGalaxy");
    auto* animator = button.gameObject().AddComponent<engine::Animator>();
    animator->SetIdle(engine::Animator::Pulse(1.05f, 1.2f));
    // The pulse is prepared but switched off, so the button keeps still until the animator is
    // enabled through the item.
    animator->SetEnabled(false);
    item->animator = animator;
    button.gameObject().SetActive(false);
}
