/*
 * Builds the row template of the planet list in code. BuildShopRow creates the children from back
 * to front, with helpers for the progress bar, price tag, video button and tap hint, and then adds
 * the button and the view holder to the root. The object names form the paths that
 * ShopListViewHolder::Awake searches, so a rename has to be made in both places. Texts and fill
 * start as placeholders for the list to replace.
 */
#include "game/shop_row.h"

#include "app/localized_label.h"
#include "app/look.h"
#include "app/ui_factory.h"
#include "engine/scene/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_factory.h"
#include "engine/ui/text.h"
#include "game/grey_out_effect.h"
#include "game/hud_widgets.h"
#include "game/shop_list_view_holder.h"

using engine::GameObject;
using engine::vec2;
using engine::vec4;

namespace {

constexpr float kIconSize = 110.0f;
constexpr float kTextLeft = 156.0f;
constexpr float kTextWidth = 400.0f;
const vec2 kPriceSize{280.0f, 100.0f};
const vec4 kRowTop = Look::Rgb(0x1D2C63, 0.95f);
const vec4 kRowBottom = Look::Rgb(0x15204A, 0.95f);
const vec4 kTrack = Look::Rgb(0x0B1230, 0.9f);
const vec4 kStageFill = Look::Rgb(0x8FA6FF);
const vec4 kPriceTop = Look::Rgb(0x3A6BFF);
const vec4 kPriceBottom = Look::Rgb(0x2446C8);

// The sprite may be null, as it is for the body's icon, whose picture differs from row to row.
// Preserving the aspect keeps pictures undistorted in the square or oblong boxes used below.
engine::Image& Sprite(GameObject& object, const std::shared_ptr<engine::Sprite>& sprite, vec4 color) {
    engine::Image& image = UiFactory::AddImage(object, color, sprite);
    image.preserveAspect = true;
    return image;
}

void BuildProgress(GameObject& row, const ShopRowSprites& sprites) {
    // The 72 taken off the width is the room for the badge: a bar of 328, a gap of 12 and a badge
    // of 60 add up to kTextWidth, 400.
    GameObject& track = HudWidgets::Child(row, "ProgressBg", {0.0f, 0.5f}, {kTextLeft, -4.0f}, {kTextWidth - 72.0f, 34.0f});
    HudWidgets::Gradient(track, kTrack, kTrack, 17.0f).raycastTarget = false;
    // The inset of 3 leaves a rim of the track around the fill. The radii follow from it: 17 is
    // half the track's height of 34, and 17 - 3 gives the fill's 14.
    GameObject& fill = UiFactory::CreateStretched(track, "ProgressValue", 3.0f);
    engine::Image& bar = HudWidgets::Gradient(fill, kStageFill, HudWidgets::Shade(kStageFill, 0.75f), 14.0f);
    bar.raycastTarget = false;
    // With a horizontal fill, progress is set through fillAmount between 0 and 1, without resizing
    // the object: 3 of 10 grades would be 0.3.
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0.0f;
    HudWidgets::Label(track, "GradeText", "1", Look::TextSmall, Look::White(), {0.0f, 0.5f}, {16.0f, 0.0f},
                      {200.0f, 34.0f}, engine::TextAnchor::MiddleLeft, true);
    // The stages passed, in a badge at the bar's end.
    GameObject& badge = HudWidgets::Child(track, "LayerBg", {1.0f, 0.5f}, {72.0f, 0.0f}, {60.0f, 48.0f});
    Sprite(badge, sprites.layer, Look::Rgb(0x8FA6FF, 0.9f)).raycastTarget = false;
    HudWidgets::Label(badge, "LayerNumText", "0", Look::TextSmall, Look::White(), {0.5f, 0.5f}, {0.0f, 0.0f},
                      {60.0f, 48.0f}, engine::TextAnchor::MiddleCenter, true);
}

void BuildPrice(GameObject& row, const ShopRowSprites& sprites) {
    GameObject& tag = HudWidgets::Child(row, "AtomView", {1.0f, 0.5f}, {-20.0f, 0.0f}, kPriceSize);
    HudWidgets::Gradient(tag, kPriceTop, kPriceBottom, kPriceSize.y * 0.5f).raycastTarget = false;
    engine::Text& price = HudWidgets::Label(tag, "UpMoneyText", "0", Look::TextBody, Look::White(), {1.0f, 0.5f},
                                            {-24.0f, 0.0f}, {kPriceSize.x - 100.0f, kPriceSize.y},
                                            engine::TextAnchor::MiddleCenter, true);
    // The atom is a child of the price text, not of the tag, because the holder looks for it at
    // "AtomView/UpMoneyText/AtomImg". Its offset of -56 equals its width, which places it just
    // left of the text, and deactivating the text's object hides it as well.
    GameObject& atom = HudWidgets::Child(price.gameObject(), "AtomImg", {0.0f, 0.5f}, {-56.0f, 0.0f}, vec2(56.0f));
    Sprite(atom, sprites.atom, Look::White()).raycastTarget = false;
}

void BuildVideoUnlock(GameObject& row, const ShopRowSprites& sprites) {
    engine::Button& button = HudWidgets::PillButton(row, "AdsLockBtn", {1.0f, 0.5f}, {-124.0f, 0.0f}, {236.0f, 92.0f},
                                                    Look::Positive(), HudWidgets::Shade(Look::Positive(), 0.7f), "",
                                                    Look::TextBody, Look::SpaceDeep());
    GameObject& object = button.gameObject();
    // The pill is made with an empty caption, and its "Text" child then gets a localized term, so
    // the caption follows the language. Right alignment keeps the words clear of the play icon,
    // which takes up 24 to 68 from the button's left edge.
    if (engine::Transform* text = object.transform().Find("Text")) {
        auto* label = text->gameObject().GetComponent<engine::Text>();
        LocalizedLabel::Attach(*label, "Hud_Unlock");
        label->alignment = engine::TextAnchor::MiddleRight;
        text->gameObject().GetComponent<engine::RectTransform>()->Stretch(24.0f);
    }
    GameObject& play = HudWidgets::Child(object, "Play", {0.0f, 0.5f}, {24.0f, 0.0f}, vec2(44.0f));
    Sprite(play, sprites.play, Look::SpaceDeep()).raycastTarget = false;
}

void BuildGuide(GameObject& row, const ShopRowSprites& sprites) {
    // The negative inset lets the glow reach 6 beyond the row on each side, and its radius of 26
    // is the background's 20 plus those 6. Glow and hand have to stay the last two children, since
    // ShowUnlockedLook hides whatever stands in those places.
    GameObject& glow = UiFactory::CreateStretched(row, "GlowImg", -6.0f);
    HudWidgets::Gradient(glow, Look::Rgb(0x39D7FF, 0.28f), Look::Rgb(0x39D7FF, 0.12f), 26.0f).raycastTarget = false;
    glow.AddComponent<engine::Animator>()->SetIdle(engine::Animator::Pulse(1.02f, 1.2f));
    GameObject& hand = HudWidgets::Child(row, "HandImg", {1.0f, 0.5f}, {-292.0f, -18.0f}, vec2(80.0f));
    Sprite(hand, sprites.hand, Look::White()).raycastTarget = false;
    hand.AddComponent<engine::Animator>()->SetIdle(engine::Animator::Pulse(1.15f, 0.8f));
}

}  // namespace

ShopRowSprites ShopRowSprites::Make() {
    // The values fill the struct in field order: atom, lock, hand, play, layer. All five have the
    // same type, so swapping two would still compile and only show the wrong pictures.
    return {engine::MakeUiSprite("UI/Icons/Atom"), engine::MakeUiSprite("UI/Icons/Lock"),
            engine::MakeUiSprite("UI/Icons/Hand"), engine::MakeUiSprite("UI/Icons/Play"),
            engine::MakeUiSprite("UI/RoundedRect/14")};
}

GameObject& BuildShopRow(engine::World& world, const ShopRowSprites& sprites) {
    GameObject& row = world.CreateObject("Item");
    row.AddComponent<engine::RectTransform>();
    GameObject& bg = UiFactory::CreateStretched(row, "Bg");
    // The background keeps its raycast target while the pictures above it give theirs up, so a tap
    // on the icon or the price still lands on the row.
    HudWidgets::Gradient(bg, kRowTop, kRowBottom, 20.0f);

    GameObject& lock = HudWidgets::Child(row, "LockImg", {1.0f, 0.5f}, {-40.0f, 0.0f}, vec2(64.0f));
    Sprite(lock, sprites.lock, Look::Locked()).raycastTarget = false;
    GameObject& icon = HudWidgets::Child(row, "Icon", {0.0f, 0.5f}, {24.0f, 0.0f}, vec2(kIconSize));
    Sprite(icon, nullptr, Look::White()).raycastTarget = false;
    // The effect sits on the same object as the icon's image; the holder fetches both from the
    // path "Icon".
    icon.AddComponent<GreyOutEffect>();
    HudWidgets::Label(row, "NameText", "", Look::TextBody, Look::White(), {0.0f, 0.5f}, {kTextLeft, 38.0f},
                      {kTextWidth, 48.0f}, engine::TextAnchor::MiddleLeft, true);
    BuildProgress(row, sprites);
    HudWidgets::Label(row, "ContentText", "", Look::TextSmall, Look::Atom(), {0.0f, 0.5f}, {kTextLeft, -44.0f},
                      {kTextWidth, 36.0f}, engine::TextAnchor::MiddleLeft);
    BuildPrice(row, sprites);
    BuildVideoUnlock(row, sprites);
    // This call has to remain the last that adds a child. One more after it would push the glow
    // out of the last two places, and the unlocked look would then switch the glow on and the new
    // child off.
    BuildGuide(row, sprites);

    row.AddComponent<engine::Button>();
    // Added after the button and all the children because its Awake looks them up; any part built
    // later would leave its Ref empty.
    row.AddComponent<ShopListViewHolder>();
    // Rows start locked; the first fill shows what the body's state needs.
    const auto& children = row.transform().children();
    // The same rule as ShopListViewHolder::ShowLockedLook, so the two must change together.
    for (size_t i = 0; i < children.size(); ++i) children[i]->gameObject().SetActive(i < 4);
    return row;
}
