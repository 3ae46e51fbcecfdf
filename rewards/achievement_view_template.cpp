/*
 * Builds the widget tree of the achievement screen and wires it to the screen and cell components,
 * without reading an achievement record. Registration hands over the builder function; running it
 * creates the backdrop, the panel and the list, and gives the list a factory for its rows. The
 * list calls that factory when it wants a row, so cells are made separately from the screen. The
 * cells of one screen share a single set of sprites. The components get their widgets through
 * public Refs assigned here, so a new Ref in a component needs a matching assignment in these
 * builders.
 */
#include "rewards/achievement_view_template.h"

#include <memory>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/term_format.h"
#include "app/ui_factory.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "rewards/achievement_item.h"
#include "rewards/achievement_view.h"

using engine::GameObject;
using engine::vec2;
using engine::vec4;

namespace {

constexpr vec2 kPanelSize{980.0f, 1560.0f};
// Height kept free at the top of the panel for the title and the close button; BuildList derives
// the list's size and offset from it.
constexpr float kHeader = 150.0f;
constexpr float kCellHeight = 230.0f;
// The finish text and the plain claim label use this size too, so they cover the same area as the
// button.
constexpr vec2 kClaimSize{220.0f, 84.0f};
const vec4 kClaimTop = Look::Positive();
const vec4 kClaimBottom = HudWidgets::Shade(Look::Positive(), 0.7f);
const vec4 kIdle = Look::Locked();
const vec4 kGold = Look::Rgb(0xFFD45C);

// Works on a copy because the same source sprite is tinted more than once: colouring it in place
// would let the second tint overwrite the first. A null sprite yields a default one in the tint,
// so callers get a usable pointer.
std::shared_ptr<engine::Sprite> Tinted(const std::shared_ptr<engine::Sprite>& sprite, vec4 tint) {
    auto copy = std::make_shared<engine::Sprite>(sprite ? *sprite : engine::Sprite{});
    copy->gradientTop = tint;
    copy->gradientBottom = tint;
    return copy;
}

// Sprites shared by the cells of a list. Each cell copies the pointers, not the sprites, so
// changing one of these objects later would alter every cell that uses it.
struct CellLooks {
    std::shared_ptr<engine::Sprite> claimable;
    std::shared_ptr<engine::Sprite> idle;
    std::shared_ptr<engine::Sprite> diamondWhite;
    std::shared_ptr<engine::Sprite> diamondGrey;

    static CellLooks Make(engine::World& world) {
        CellLooks looks;
        looks.claimable = UiFactory::ShapeSprite(engine::SpriteShape::RoundedRectangle, kClaimTop, kClaimBottom, "ClaimOn");
        // Half of the height 84 is a radius of 42, which rounds both ends into half circles.
        looks.claimable->cornerRadius = kClaimSize.y * 0.5f;
        looks.idle = UiFactory::ShapeSprite(engine::SpriteShape::RoundedRectangle, kIdle, HudWidgets::Shade(kIdle, 0.7f),
                                            "ClaimOff");
        looks.idle->cornerRadius = kClaimSize.y * 0.5f;
        const auto diamond = world.resources().Load<engine::Sprite>("UI/Icons/Diamond");
        looks.diamondWhite = Tinted(diamond, Look::White());
        looks.diamondGrey = Tinted(diamond, Look::Rgb(0x9098B0));
        return looks;
    }
};

// Creates the three alternatives that share the cell's lower right corner: the plain claim face,
// the video claim face and the finish text. The two faces are children of one button, so both
// kinds of claim arrive at GetPriceBtnClick. The item receives Refs to all three and can switch
// between them.
void BuildClaimButton(GameObject& cell, AchievementItem& item, const CellLooks& looks) {
    engine::Button& claim = HudWidgets::PillButton(cell, "ClaimBtn", {1.0f, 0.0f}, {-28.0f, 26.0f}, kClaimSize, kClaimTop,
                                                   kClaimBottom, "", Look::TextBody, Look::SpaceDeep());
    // Starts with the idle look, although the button was created in the claimable colours, so a
    // cell that has not been filled yet does not look claimable.
    claim.gameObject().GetComponent<engine::Image>()->sprite = looks.idle;
    GameObject& plain = UiFactory::CreateStretched(claim.gameObject(), "NoAds");
    HudWidgets::Label(plain, "Text", MyLanguageHelper::GetI2Text("Achieve_Claim"), Look::TextBody, Look::SpaceDeep(),
                      {0.5f, 0.5f}, {0.0f, 0.0f}, kClaimSize, engine::TextAnchor::MiddleCenter, true);
    GameObject& video = UiFactory::CreateStretched(claim.gameObject(), "Ads");
    GameObject& play = HudWidgets::Child(video, "Play", {0.0f, 0.5f}, {26.0f, 0.0f}, vec2(44.0f));
    HudWidgets::Picture(play, "UI/Icons/Play", Look::SpaceDeep()).raycastTarget = false;
    // The number comes from the item's own multiplier constant, so the label follows when that
    // constant changes.
    HudWidgets::Label(video, "Text", FormatTerm("MultipleStr", std::to_string(AchievementItem::VideoMultiplier)),
                      Look::TextBody, Look::SpaceDeep(), {1.0f, 0.5f}, {-20.0f, 0.0f}, {140.0f, kClaimSize.y},
                      engine::TextAnchor::MiddleCenter, true);
    // Both faces fill the whole button and would overlap, so just the plain one starts visible.
    video.SetActive(false);
    engine::Text& finished = HudWidgets::Label(cell, "FinishText", MyLanguageHelper::GetI2Text("Completed"), Look::TextBody,
                                               Look::Positive(), {1.0f, 0.0f}, {-28.0f, 26.0f}, kClaimSize,
                                               engine::TextAnchor::MiddleCenter, true);
    finished.gameObject().SetActive(false);
    BindClick(claim, &item, &AchievementItem::GetPriceBtnClick);
    item.achievement_Btn = &claim;
    item.NoAds = &plain;
    item.Ads = &video;
    item.finishTextGo = &finished.gameObject();
}

// Builds one empty row: the texts are blank and the planet picture has no sprite until the item is
// filled for a record. The decorative images switch raycastTarget off, so they do not take pointer
// input.
GameObject& BuildCell(engine::World& world, const CellLooks& looks) {
    GameObject& cell = world.CreateObject("AchievementItem");
    cell.AddComponent<engine::RectTransform>();
    auto* item = cell.AddComponent<AchievementItem>();
    HudWidgets::Gradient(cell, Look::Rgb(0x1E2C63, 0.95f), Look::Rgb(0x14204A, 0.95f), Look::PanelCornerRadius)
        .raycastTarget = false;
    // The icon starts at 24 and is 170 wide, ending at 194; the title, the goal and the progress
    // bar start at 220 to stay clear of it.
    GameObject& icon = HudWidgets::Child(cell, "Icon", {0.0f, 0.5f}, {24.0f, 0.0f}, vec2(170.0f));
    engine::Image& picture = UiFactory::AddImage(icon, Look::White());
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    item->achievementBG_Image = &picture;
    item->achievementName_Text = &HudWidgets::Label(cell, "NameText", "", Look::TextTitle, Look::White(), {0.0f, 1.0f},
                                                    {220.0f, -22.0f}, {420.0f, 64.0f}, engine::TextAnchor::MiddleLeft, true);
    item->achievementLV_Text = &HudWidgets::Label(cell, "LvText", "", Look::TextBody, kGold, {1.0f, 1.0f}, {-28.0f, -22.0f},
                                                  {220.0f, 64.0f}, engine::TextAnchor::MiddleCenter, true);
    item->achievementIntroduction_Text =
        &HudWidgets::Label(cell, "IntroText", "", Look::TextSmall, Look::Rgb(0xC8D0F0), {0.0f, 1.0f}, {220.0f, -82.0f},
                           {480.0f, 68.0f}, engine::TextAnchor::MiddleLeft);
    GameObject& bar = HudWidgets::Child(cell, "ProgressBg", {0.0f, 0.0f}, {220.0f, 44.0f}, {460.0f, 30.0f});
    HudWidgets::Gradient(bar, Look::Rgb(0x0B1230, 0.9f), Look::Rgb(0x0B1230, 0.9f), 15.0f).raycastTarget = false;
    // The inset of 3 goes with the radii: the track has 15 and the fill 15 - 3 = 12, which keeps a
    // rim of even width around the corners. Change them together.
    GameObject& fill = UiFactory::CreateStretched(bar, "ProgressValue", 3.0f);
    engine::Image& progress = HudWidgets::Gradient(fill, Look::Atom(), HudWidgets::Shade(Look::Atom(), 0.7f), 12.0f);
    progress.raycastTarget = false;
    progress.fillMethod = engine::FillMethod::Horizontal;
    item->achievementProgress_Image = &progress;
    GameObject& reward = HudWidgets::Child(cell, "RewardImage", {1.0f, 0.5f}, {-170.0f, 16.0f}, vec2(48.0f));
    engine::Image& diamond = UiFactory::AddImage(reward, Look::Diamond(), looks.diamondWhite);
    diamond.raycastTarget = false;
    diamond.preserveAspect = true;
    item->rewardImage = &diamond;
    item->achievementDimand_Text = &HudWidgets::Label(cell, "DiamondText", "", Look::TextBody, Look::White(),
                                                      {1.0f, 0.5f}, {-40.0f, 16.0f}, {120.0f, 56.0f},
                                                      engine::TextAnchor::MiddleLeft, true);
    // The item keeps both button looks and both diamonds, so it can change state by swapping
    // pointers, without loading or creating sprites.
    item->isGetBtnSprite = looks.claimable;
    item->noGetBtnSprite = looks.idle;
    item->diamondWhite = looks.diamondWhite;
    item->diamondGrey = looks.diamondGrey;
    BuildClaimButton(cell, *item, looks);
    return cell;
}

// Creates a masked viewport, a content object inside it for the scroll rect to move, and the
// recycling list with its row factory. Neighbouring rows start 230 + 16 = 246 apart.
void BuildList(GameObject& panel, AchievementView& view) {
    GameObject& viewport = UiFactory::CreateStretched(panel, "AchievementList");
    auto* rect = viewport.GetComponent<engine::RectTransform>();
    // The viewport stretches with its parent, so these are reductions: 48 in width and 150 + 32 =
    // 182 in height. Moving the centre down by 75 - 8 = 67 splits the height into 91 + 67 = 158
    // free above and 91 - 67 = 24 below, matching the 24 at each side.
    rect->sizeDelta = {-48.0f, -(kHeader + 32.0f)};
    rect->anchoredPosition = {0.0f, -kHeader * 0.5f + 8.0f};
    // Fully transparent, so the panel shows through. Unlike the cells' backgrounds, its
    // raycastTarget is not switched off.
    UiFactory::AddImage(viewport, vec4(0.0f));
    viewport.AddComponent<engine::RectMask2D>();
    GameObject& content = viewport.world().CreateObject("Content", &viewport.transform());
    auto* scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll->content = content.AddComponent<engine::RectTransform>();
    auto* list = viewport.AddComponent<engine::RecyclingList>();
    list->itemSize = kCellHeight;
    list->spacing = 16.0f;
    list->padding = 8.0f;
    const CellLooks looks = CellLooks::Make(viewport.world());
    // The looks are captured by value because the list calls this after BuildList has returned; a
    // reference to the local would dangle. The copy also keeps the shared sprites alive as long as
    // the factory.
    list->createRow = [looks](engine::World& world) -> GameObject& { return BuildCell(world, looks); };
    view.achievementScrollView = list;
}

// Assembles the screen and returns its root, which carries the AchievementView. The fixed texts
// are looked up while this runs, so they are in the language current at that moment. The HUD link
// and the records are not set here; they come through SetMainCanvas and InitView.
GameObject& BuildAchievementView(engine::World& world) {
    GameObject& root = world.CreateObject("AchievementView");
    root.AddComponent<engine::RectTransform>()->Stretch(0.0f);
    UiFactory::AddDim(root);
    auto* view = root.AddComponent<AchievementView>();
    GameObject& panel = HudWidgets::Child(root, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, kPanelSize);
    GameObject& face = HudWidgets::Panel(panel, Look::PanelCornerRadius);
    // The view gets the panel rather than the root, so it can address the panel apart from the
    // full-screen backdrop.
    view->panelView = &panel;
    HudWidgets::Label(face, "Title", MyLanguageHelper::GetI2Text("Hud_Achieve"), Look::TextLarge, Look::White(),
                      {0.5f, 1.0f}, {0.0f, -36.0f}, {700.0f, 90.0f}, engine::TextAnchor::MiddleCenter, true);
    engine::Button& close = HudWidgets::RoundButton(face, "CloseBtn", {1.0f, 1.0f}, {-28.0f, -32.0f}, 88.0f, "");
    HudWidgets::Label(close.gameObject(), "X", "X", Look::TextTitle, Look::White(), {0.5f, 0.5f}, {0.0f, 0.0f}, vec2(88.0f),
                      engine::TextAnchor::MiddleCenter, true);
    BindClick(close, view, &AchievementView::Close);
    BuildList(face, *view);
    return root;
}

}  // namespace

// The path is the key under which the screen is requested, so it has to match the one its creator
// uses.
void RegisterAchievementTemplates(engine::Resources& resources) {
    resources.RegisterTemplate("Views/Main/AchievementView", BuildAchievementView);
}
