/*
 * Builds the meteor gifts' object trees in code and registers the builders under their template
 * paths. The three flyers share one builder and differ by the look passed to it. The gift pop-up
 * is built top down: its view component is added to the root first, then each picture, label and
 * button is created and its address stored in that view, so the view finds its parts ready.
 * BuildGiftButtons finishes the pop-up by tying the video button and the close button to the
 * view's methods.
 */
#include "rewards/meteor_templates.h"

#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/ui_factory.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/video_button.h"
#include "rewards/gift_meteor_view.h"
#include "rewards/show_meteor_time_script.h"

using engine::GameObject;
using engine::vec2;
using engine::vec4;

namespace {

// Side of a flyer's square root, which is also its tap area. The largest glow, 70 * 1.8 = 126,
// stays inside it.
constexpr float kFlyerSize = 150.0f;
constexpr vec2 kGiftPanel{820.0f, 900.0f};
// The height is used again for the multiplier label, so that its text stays centred in the button.
constexpr vec2 kGiftButton{560.0f, Look::PrimaryButtonHeight};

// What sets one flyer apart from another. The head size also drives the tail's thickness and the
// glow's size, so changing it scales the flyer's whole drawing but not its tap area.
struct FlyerLook {
    const char* name;
    vec4 head;
    vec4 tail;
    float headSize;
};

// The tail trails up and to the right, where the flyer comes from.
GameObject& BuildFlyer(engine::World& world, const FlyerLook& look) {
    GameObject& flyer = world.CreateObject(look.name);
    flyer.AddComponent<engine::RectTransform>()->sizeDelta = vec2(kFlyerSize);
    // A fully transparent image gives the button a surface to tap over the whole square. The tail,
    // glow and head turn their raycasts off, so a tap on them reaches this one.
    UiFactory::AddImage(flyer, vec4(0.0f));
    // Created before the other parts because it has to stay the flyer's first child.
    GameObject& hint = HudWidgets::Child(flyer, "Hint", {0.5f, 0.0f}, {0.0f, -70.0f}, {260.0f, 60.0f});
    HudWidgets::PlatedLabel(hint, "Text", MyLanguageHelper::GetI2Text("Meteor_Hint"), Look::TextBody, Look::White(),
                            {0.5f, 0.5f}, {0.0f, 0.0f}, {260.0f, 60.0f});
    hint.SetActive(false);
    // For a 70 head the tail is 220 by 35, and the 17.5 passed to the gradient is half that
    // height. The second colour is the first with zero alpha, so the tail fades out without
    // changing hue.
    GameObject& tail = HudWidgets::Child(flyer, "Tail", {0.5f, 0.5f}, {60.0f, 40.0f}, {220.0f, look.headSize * 0.5f});
    HudWidgets::Gradient(tail, look.tail, vec4(engine::vec3(look.tail), 0.0f), look.headSize * 0.25f).raycastTarget =
        false;
    // The tail's centre lies 60 right and 40 up, a direction of about 33.7 degrees, so this tilt
    // points it back at the head.
    tail.transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, 33.0f));
    GameObject& glow = HudWidgets::Child(flyer, "Glow", {0.5f, 0.5f}, {0.0f, 0.0f}, vec2(look.headSize * 1.8f));
    HudWidgets::Picture(glow, "UI/Glow", vec4(engine::vec3(look.head), 0.6f)).raycastTarget = false;
    GameObject& head = HudWidgets::Child(flyer, "Head", {0.5f, 0.5f}, {0.0f, 0.0f}, vec2(look.headSize));
    HudWidgets::Picture(head, "UI/Circle", look.head).raycastTarget = false;
    flyer.AddComponent<engine::Button>();
    flyer.SetActive(false);
    return flyer;
}

// A template builder takes nothing but the world, so each flyer has a small function of its own
// that fixes its look.
GameObject& BuildMeteor(engine::World& world) {
    return BuildFlyer(world, {"Meteor", Look::Rgb(0xFFB04A), Look::Rgb(0xFF6A2A, 0.8f), 70.0f});
}
GameObject& BuildComet(engine::World& world) {
    return BuildFlyer(world, {"Comet", Look::Rgb(0xBFF4FF), Look::Rgb(0x39D7FF, 0.8f), 56.0f});
}
GameObject& BuildAerolite(engine::World& world) {
    return BuildFlyer(world, {"Aerolite", Look::Diamond(), Look::Rgb(0xB04FFF, 0.8f), 62.0f});
}

// Adds a square picture placed from the parent's middle. It takes no raycasts, so a tap on it
// still counts for a button underneath, and it keeps its proportions when the drawing is not
// square.
GameObject& Icon(GameObject& parent, const char* name, const char* path, vec4 color, float size, vec2 position) {
    GameObject& icon = HudWidgets::Child(parent, name, {0.5f, 0.5f}, position, vec2(size));
    engine::Image& image = HudWidgets::Picture(icon, path, color);
    image.raycastTarget = false;
    image.preserveAspect = true;
    return icon;
}

// Fills the lower part of the pop-up. The VideoButton component goes on the view's own object and
// points at the button on the panel. A watched video and a free reward end in different methods of
// the view, so a change to what is paid has to consider both.
void BuildGiftButtons(GameObject& face, GiftMeteorView& view) {
    engine::Button& ads = HudWidgets::PillButton(face, "AdsBtn", {0.5f, 0.0f}, {0.0f, 210.0f}, kGiftButton,
                                                 Look::Positive(), HudWidgets::Shade(Look::Positive(), 0.7f), "",
                                                 Look::TextTitle, Look::SpaceDeep());
    GameObject& button = ads.gameObject();
    VideoButton::MarkPlay(ads);
    // The atom and the diamond share one place because the gift is one or the other; both are
    // handed to the view.
    view.adsAtomImg = &Icon(button, "AtomImg", "UI/Icons/Atom", Look::SpaceDeep(), 56.0f, {-90.0f, 0.0f});
    view.adsDiamondImg = &Icon(button, "DiamondImg", "UI/Icons/Diamond", Look::SpaceDeep(), 56.0f, {-90.0f, 0.0f});
    // The label spans -60 to 180 around the button's middle and the icon ends at -62, so the two
    // just clear each other. A wider label would run into the icon.
    view.adsMultiText = &HudWidgets::Label(button, "MultiText", "", Look::TextTitle, Look::SpaceDeep(), {0.5f, 0.5f},
                                           {60.0f, 0.0f}, {240.0f, kGiftButton.y}, engine::TextAnchor::MiddleCenter, true);
    engine::Text& free = VideoButton::FreeCountLabel(ads, "AdsFreeNumText");
    auto* video = view.gameObject().AddComponent<VideoButton>();
    view.adsBtn = video;
    video->adsBtn = &ads;
    video->adsFreeNumText = &free;
    video->tellsNoneLeft = false;
    video->showVideo = WhileAlive(&view, &GiftMeteorView::ClickAdsBtn);
    video->freeGrant = WhileAlive(&view, &GiftMeteorView::FreeGrant);

    engine::Button& close = HudWidgets::PillButton(face, "CloseBtn", {0.5f, 0.0f}, {0.0f, 60.0f}, {360.0f, 96.0f},
                                                   Look::Rgb(0x2A3A7A), Look::Rgb(0x1B2757),
                                                   MyLanguageHelper::GetI2Text("Meteor_Take"), Look::TextBody,
                                                   Look::White());
    BindClick(close, &view, &GiftMeteorView::ClickCloseBtn);
}

GameObject& BuildGiftMeteorView(engine::World& world) {
    GameObject& root = world.CreateObject("GiftMeteorView");
    root.AddComponent<engine::RectTransform>()->Stretch(0.0f);
    UiFactory::AddDim(root);
    auto* view = root.AddComponent<GiftMeteorView>();
    GameObject& panel = HudWidgets::Child(root, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, kGiftPanel);
    GameObject& face = HudWidgets::Panel(panel, Look::PanelCornerRadius);
    view->panelView = &panel;
    HudWidgets::Label(face, "Title", MyLanguageHelper::GetI2Text("Meteor_Title"), Look::TextTitle, Look::White(),
                      {0.5f, 1.0f}, {0.0f, -40.0f}, {760.0f, 90.0f}, engine::TextAnchor::MiddleCenter, true);
    // Made before the pictures at the same spot and 320 wide against their 180, so it shows as a
    // halo of 70 on each side.
    Icon(face, "Glow", "UI/Glow", Look::Rgb(0xFFFFFF, 0.35f), 320.0f, {0.0f, 110.0f});
    view->atomImg = &Icon(face, "AtomImg", "UI/Icons/Atom", Look::Atom(), 180.0f, {0.0f, 110.0f});
    view->diamondImg = &Icon(face, "DiamondImg", "UI/Icons/Diamond", Look::Diamond(), 180.0f, {0.0f, 110.0f});
    view->bonusNumText = &HudWidgets::Label(face, "BonusNumText", "", Look::TextLarge, Look::White(), {0.5f, 0.5f},
                                            {0.0f, -60.0f}, {760.0f, 96.0f}, engine::TextAnchor::MiddleCenter, true);
    BuildGiftButtons(face, *view);
    return root;
}

}  // namespace

// The flyer paths are taken by index, so the order of FlyerTemplates has to stay Meteor, Comet,
// Aerolite, or a path would produce another flyer's look. The builders are handed over here, not
// run.
void RegisterMeteorTemplates(engine::Resources& resources) {
    resources.RegisterTemplate(std::string(ShowMeteorTimeScript::FlyerTemplates[0]), BuildMeteor);
    resources.RegisterTemplate(std::string(ShowMeteorTimeScript::FlyerTemplates[1]), BuildComet);
    resources.RegisterTemplate(std::string(ShowMeteorTimeScript::FlyerTemplates[2]), BuildAerolite);
    resources.RegisterTemplate(std::string(GiftMeteorView::TemplatePath), BuildGiftMeteorView);
}
