/*
 * Builds the shop's object tree and registers it as a template. BuildShopCanvas adds the
 * controller first, then creates the header, the tabs and the two grids and stores them in it.
 * Each grid is a scrolling viewport whose recycling list gets a function for making rows; that
 * function leads through BuildRow to BuildCell. The holder type passed down as a template argument
 * decides whether a cell is made for a skin or for equipment.
 */
#include "rewards/shop_canvas_template.h"

#include <string>
#include <type_traits>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/ui_factory.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "game/hud_widgets.h"
#include "rewards/shop_canvas_controller.h"
#include "rewards/shop_entity_view_holder.h"
#include "rewards/shop_item_list_view.h"
#include "game/video_button.h"

using engine::GameObject;
using engine::vec2;
using engine::vec4;

namespace {

constexpr vec2 kPanelSize{980.0f, 1640.0f};
// Three cells and two gaps make a row 3 * 280 + 2 * 24 = 888 wide, which has to fit the list
// inside the 980 panel.
constexpr float kCellSize = 280.0f;
constexpr float kCellGap = 24.0f;
constexpr float kPictureSize = 180.0f;
const vec4 kCellTop = Look::Rgb(0x22306A);
const vec4 kCellBottom = Look::Rgb(0x18224E);

// Builds one cell and gives its parts to a holder on the cell's root. The empty picture and the
// item are siblings of the same size, so either can be shown without the other.
template <typename Holder>
GameObject& BuildCell(GameObject& row, int column) {
    // Column 1 is the middle one, so the cells stand at -304, 0 and 304. With another number of
    // columns the row would no longer be centred.
    const float x = (static_cast<float>(column) - 1.0f) * (kCellSize + kCellGap);
    GameObject& cell = HudWidgets::Child(row, "Cell_" + std::to_string(column), {0.5f, 0.5f}, {x, 0.0f}, vec2(kCellSize));
    GameObject& empty = UiFactory::CreateStretched(cell, "EmptyImg");
    HudWidgets::Gradient(empty, Look::SpaceHigh(), Look::SpaceHigh(), 28.0f).raycastTarget = false;
    GameObject& item = UiFactory::CreateStretched(cell, "ItemBtn");
    // This background keeps its raycasts, unlike the empty picture's, because it is the surface
    // the item's button is tapped on.
    HudWidgets::Gradient(item, kCellTop, kCellBottom, 28.0f);
    auto* holder = cell.AddComponent<Holder>();
    holder->mainBtn = item.AddComponent<engine::Button>();
    holder->emptyImg = &empty;
    holder->nameText = &HudWidgets::Label(item, "NameText", "", Look::TextSmall, Look::White(), {0.5f, 1.0f},
                                          {0.0f, -10.0f}, {kCellSize - 24.0f, 40.0f}, engine::TextAnchor::MiddleCenter, true);
    // Skins show their own rendered colours; equipment pictures take the atom tint.
    constexpr bool skin = std::is_same_v<Holder, ShopSkinEntityViewHolder>;
    // An equipment picture is 100 wide instead of 180 and sits higher, which leaves room for the
    // property plate and the price below it.
    GameObject& avatar = HudWidgets::Child(item, "Avatar", {0.5f, 0.5f}, {0.0f, skin ? -16.0f : 14.0f},
                                           vec2(skin ? kPictureSize : kPictureSize - 80.0f));
    holder->avatarImage = &HudWidgets::Picture(avatar, "UI/Circle", skin ? Look::White() : Look::Atom());
    holder->avatarImage->raycastTarget = false;
    holder->avatarImage->preserveAspect = true;
    // The negative margin lets the mark stand out 6 beyond the item on each side, and its corners
    // are rounder to match, 32 against 28.
    GameObject& select = UiFactory::CreateStretched(item, "SelectImg", -6.0f);
    auto ring = UiFactory::ShapeSprite(engine::SpriteShape::RoundedRectangle, Look::Positive(), Look::Positive(), "ShopSelect");
    ring->cornerRadius = 32.0f;
    UiFactory::AddImage(select, vec4(1.0f, 1.0f, 1.0f, 0.45f), ring).raycastTarget = false;
    // The mark is created last but moved to the front of the child order, so that the name and the
    // picture are drawn over it.
    select.transform().SetSiblingIndex(0);
    holder->selectImg = &select;
    return cell;
}

// A row of the grid: three cells side by side.
template <typename Holder>
GameObject& BuildRow(engine::World& world, void (*decorate)(GameObject& cell)) {
    GameObject& row = world.CreateObject("Row");
    row.AddComponent<engine::RectTransform>();
    for (int column = 0; column < ShopItemListBase::kColumns; ++column) {
        GameObject& cell = BuildCell<Holder>(row, column);
        // Runs once the cell is complete, because the decoration looks up the holder and the item
        // by then. Skin rows pass null and skip it.
        if (decorate) decorate(cell);
    }
    return row;
}

// Equipment cells also show their property on a small plate.
void AddProperty(GameObject& cell) {
    // Works only on cells built with the equipment holder and an "ItemBtn" child; both are used
    // without a check.
    auto* holder = cell.GetComponent<ShopEquipEntityViewHolder>();
    GameObject& item = *cell.Find("ItemBtn");
    GameObject& plate = HudWidgets::Child(item, "PropertyImg", {0.5f, 0.0f}, {0.0f, 50.0f}, {236.0f, 44.0f});
    holder->propertyBgImg = &HudWidgets::Gradient(plate, Look::Rgb(0x0B1230, 0.8f), Look::Rgb(0x0B1230, 0.8f), 22.0f);
    holder->propertyBgImg->raycastTarget = false;
    // The text hangs on the item, not on the plate, and is 12 narrower, so it keeps 6 clear at
    // each end of the plate.
    holder->propertyText = &HudWidgets::Label(item, "PropertyText", "", Look::TextSmall, Look::Atom(), {0.5f, 0.0f},
                                             {0.0f, 50.0f}, {224.0f, 44.0f});
    holder->priceText = &HudWidgets::Label(item, "PriceText", "", Look::TextSmall, Look::Positive(), {0.5f, 0.0f},
                                          {0.0f, 10.0f}, {224.0f, 36.0f}, engine::TextAnchor::MiddleCenter, true);
}

// Makes one scrolling grid: a viewport that clips, a content object that moves inside it, the
// recycling list that lays out rows, and the List component that reads the named item file. The
// returned viewport carries the List component, which is where the controller looks for it.
template <typename List>
GameObject& BuildGrid(GameObject& panel, const char* name, const char* file,
                      std::function<GameObject&(engine::World&)> row) {
    GameObject& viewport = UiFactory::CreateStretched(panel, name);
    auto* rect = viewport.GetComponent<engine::RectTransform>();
    // The viewport is stretched, so these sizes are relative to the panel: 60 narrower and 660
    // shorter. Moved down by 120, it leaves 330 + 120 = 450 free above for the balance, tabs and
    // chosen name, and 330 - 120 = 210 below for the close button.
    rect->sizeDelta = {-60.0f, -660.0f};
    rect->anchoredPosition = {0.0f, -120.0f};
    // Invisible, but it lets a drag that starts in a gap between cells reach the scroll area.
    UiFactory::AddImage(viewport, vec4(0.0f));
    viewport.AddComponent<engine::RectMask2D>();
    GameObject& content = viewport.world().CreateObject("Content", &viewport.transform());
    viewport.AddComponent<engine::ScrollRect>()->content = content.AddComponent<engine::RectTransform>();
    auto* adapter = viewport.AddComponent<engine::RecyclingList>();
    // One row and its gap take 280 + 24 = 304, the same step as between columns, so the grid is
    // evenly spaced both ways.
    adapter->itemSize = kCellSize;
    adapter->spacing = kCellGap;
    adapter->padding = 12.0f;
    adapter->createRow = std::move(row);
    auto* list = viewport.AddComponent<List>();
    // Set after the component was added, so the list cannot use the file name or the sound source
    // in work it does while being added.
    list->jsonTextAsset = file;
    list->audioSource = viewport.AddComponent<engine::AudioSource>();
    return viewport;
}

// Makes a labelled button whose click calls the given method of the controller. The controller is
// taken by reference and therefore has to exist before the first button is made.
engine::Button& Pill(GameObject& panel, const char* name, vec2 anchor, vec2 position, vec2 size, vec4 color,
                     const char* term, ShopCanvasController& shop, void (ShopCanvasController::*handler)()) {
    engine::Button& button = HudWidgets::PillButton(panel, name, anchor, position, size, color,
                                                    HudWidgets::Shade(color, 0.75f), MyLanguageHelper::GetI2Text(term),
                                                    Look::TextBody, Look::White());
    BindClick(button, &shop, handler);
    return button;
}

GameObject& BuildShopCanvas(engine::World& world) {
    GameObject& root = UiFactory::CreateCanvas(world, "ShopCanvas");
    root.GetComponent<engine::Canvas>()->sortingOrder = 20;
    // Caps the canvas at the proportions of the reference size, so a wider screen does not stretch
    // the layout.
    root.GetComponent<engine::Canvas>()->maxAspect = engine::Canvas::kReference.x / engine::Canvas::kReference.y;
    // The dim cover takes every tap meant for the game below.
    UiFactory::AddDim(UiFactory::CreateStretched(root, "Cover"));
    auto* shop = root.AddComponent<ShopCanvasController>();
    GameObject& frame = HudWidgets::Child(root, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, kPanelSize);
    GameObject& panel = HudWidgets::Panel(frame, Look::PanelCornerRadius);
    HudWidgets::Label(panel, "TitleText", MyLanguageHelper::GetI2Text("Shop_Title"), Look::TextTitle, Look::White(),
                      {0.5f, 1.0f}, {0.0f, -40.0f}, {600.0f, 100.0f}, engine::TextAnchor::MiddleCenter, true);

    GameObject& balance = HudWidgets::Child(panel, "DiamondView", {0.0f, 1.0f}, {40.0f, -160.0f}, {360.0f, 90.0f});
    GameObject& icon = HudWidgets::Child(balance, "Icon", {0.0f, 0.5f}, {0.0f, 0.0f}, vec2(72.0f));
    HudWidgets::Picture(icon, "UI/Icons/Diamond", Look::Diamond()).raycastTarget = false;
    // The "0" stands until the controller's Start writes the real balance.
    shop->diamondNumText = &HudWidgets::Label(balance, "DiamondNumText", "0", Look::TextTitle, Look::White(),
                                              {0.0f, 0.5f}, {90.0f, 0.0f}, {260.0f, 90.0f}, engine::TextAnchor::MiddleLeft);
    shop->freeAdsBtn = &Pill(panel, "FreeAdsBtn", {1.0f, 1.0f}, {-40.0f, -160.0f}, {420.0f, 96.0f}, Look::Diamond(),
                             "Shop_FreeDiamonds", *shop, &ShopCanvasController::ClickFreeAdsBtn);
    VideoButton::MarkPlay(*shop->freeAdsBtn);
    shop->skinTab = &Pill(panel, "SkinTab", {0.5f, 1.0f}, {-210.0f, -290.0f}, {400.0f, 90.0f}, Look::Rgb(0x3A6BFF),
                          "Shop_Skins", *shop, &ShopCanvasController::ShowSkins);
    shop->equipTab = &Pill(panel, "EquipTab", {0.5f, 1.0f}, {210.0f, -290.0f}, {400.0f, 90.0f}, Look::Rgb(0x3A6BFF),
                           "Shop_Equipment", *shop, &ShopCanvasController::ShowEquipment);
    shop->chosenText = &HudWidgets::Label(panel, "ChosenText", "", Look::TextBody, Look::Positive(), {0.5f, 1.0f},
                                          {0.0f, -396.0f}, {860.0f, 56.0f}, engine::TextAnchor::MiddleCenter, true);

    // The list calls its row function with nothing but the world, so the lambda fixes the holder
    // type and the decoration. Both grids are built shown; the controller hides one of them when
    // it starts.
    shop->skinList = &BuildGrid<ShopSkinListView>(panel, "SkinList", "ShopItems/skins", [](engine::World& w) -> GameObject& {
        return BuildRow<ShopSkinEntityViewHolder>(w, nullptr);
    });
    shop->equipList = &BuildGrid<ShopEquipListView>(panel, "EquipList", "ShopItems/equipment",
                                                    [](engine::World& w) -> GameObject& {
                                                        return BuildRow<ShopEquipEntityViewHolder>(w, &AddProperty);
                                                    });
    // No reference is kept, since the controller has no field for this button and the click is
    // already bound.
    Pill(panel, "CloseBtn", {0.5f, 0.0f}, {0.0f, 60.0f}, {360.0f, 110.0f}, Look::Rgb(0x3A6BFF), "Setting_Close", *shop,
         &ShopCanvasController::ClickClose);
    return root;
}

}  // namespace

// The path is the name the shop is instantiated by, so this has to run before the shop is first
// opened.
void RegisterShopCanvasTemplate(engine::Resources& resources) { resources.RegisterTemplate("Views/ShopCanvas", &BuildShopCanvas); }
