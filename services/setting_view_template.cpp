/*
 * Builds the settings screen in code and registers the builder under SettingView::TemplatePath.
 * BuildSettingView puts the SettingView component on the dimmed root first, because the two panel
 * builders then store references to what they create in its public fields and bind presses to its
 * handlers. The helpers before them make one part or one kind of row; switch, value and volume
 * rows hand back the piece that shows a setting's state. No stored volume or switch is read here:
 * switches start as on and choices start blank until the view fills them in.
 */
#include "services/setting_view_template.h"

#include <string>

#include "app/localized_label.h"
#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/ui_factory.h"
#include "engine/platform/haptics.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "services/selectlanguage_btn.h"
#include "services/setting_view.h"
#include "orrery_version.h"

using engine::GameObject;
using engine::vec2;
using engine::vec4;

namespace {

constexpr vec2 kPanelSize{880.0f, 1820.0f};
// Narrower than the backdrop's content needs to be for two columns: buttons 380 wide with 40
// between them reach 400 from the centre, which leaves 50 units to either edge of the 900.
constexpr vec2 kLanguagePanelSize{900.0f, 1240.0f};
constexpr vec2 kRowSize{760.0f, 140.0f};
constexpr vec2 kSwitchSize{220.0f, 96.0f};
constexpr vec2 kLanguageButtonSize{380.0f, 150.0f};
// Heights relative to the panel's centre. Row n sits at 610 - 145n, so the ninth row, text size,
// is centred at -550. Rows are 140 high, which leaves 5 units between neighbours and 50 between
// the last row's bottom at -620 and the close button's top at -670. A tenth row would run into
// that button unless the panel or the gap changes.
constexpr float kFirstRow = 610.0f;
constexpr float kRowGap = 145.0f;
// Labels and switches keep this far from the ends of their row (anchors are also pivots).
constexpr float kInset = 40.0f;
// Both colours are set from calls at namespace scope, which can run before main, so Look's
// functions must not depend on another file's globals that are initialised at run time.
const vec4 kOn = Look::Positive();
const vec4 kOff = Look::Locked();

// The two colours live in the sprite, and the image itself is tinted white so as not to shade them
// further. The image is returned so that callers can turn off its raycasts or set its fill.
engine::Image& Rounded(GameObject& object, vec4 top, vec4 bottom, float radius, const char* name) {
    auto sprite = UiFactory::ShapeSprite(engine::SpriteShape::RoundedRectangle, top, bottom, name);
    sprite->cornerRadius = radius;
    return UiFactory::AddImage(object, Look::White(), sprite);
}

// The anchor is also the rectangle's pivot, so `position` is the distance between the same point
// of parent and label: anchor {1, 0.5} with position {-40, 0} puts the label's right edge 40 units
// inside the parent's right edge.
engine::Text& Label(GameObject& parent, const char* name, std::string text, int size, vec2 anchor, vec2 position,
                    vec2 extent, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    GameObject& object = UiFactory::CreateAnchored(parent, name, anchor, position, extent);
    engine::Text& label = UiFactory::AddText(object, std::move(text), size, Look::White());
    label.alignment = alignment;
    return label;
}

// A label that follows the language.
void LocalLabel(GameObject& parent, const char* name, const char* term, vec2 anchor, vec2 position, vec2 extent,
                engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    // The text is created empty because the attached LocalizedLabel supplies it from `term`.
    LocalizedLabel::Attach(Label(parent, name, "", Look::TextBody, anchor, position, extent, alignment), term);
}

// Binds a press to a member function of the view. The listener keeps a Ref and tests it on each
// press, so a button that outlives the view does nothing instead of calling into a dead object.
engine::Button& ButtonOn(GameObject& object, SettingView& view, void (SettingView::*handler)()) {
    auto* button = object.AddComponent<engine::Button>();
    const engine::Ref<SettingView> owner(&view);
    button->AddListener([owner, handler] {
        if (owner) (owner.get()->*handler)();
    });
    return *button;
}

GameObject& Panel(GameObject& root, const char* name, vec2 size) {
    GameObject& panel = UiFactory::CreateAnchored(root, name, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    const vec4 face = Look::Rgb(0x14204A, 0.97f);
    Rounded(panel, face, Look::SpaceDeep(), Look::PanelCornerRadius, "SettingPanel");
    return panel;
}

// A switch row: the name on the left, an "on" pill on the right with its "off" cover.
GameObject& SwitchRow(SettingView& view, GameObject& panel, const char* name, const char* term, float y,
                      void (SettingView::*handler)()) {
    GameObject& row = UiFactory::CreateAnchored(panel, name, {0.5f, 0.5f}, {0.0f, y}, kRowSize);
    // A fully transparent image, there to give the whole row a surface that can be pressed. The
    // pill and its cover below both give up their raycasts, so a press on them goes to the row's
    // button as well.
    UiFactory::AddImage(row, vec4(0.0f));
    ButtonOn(row, view, handler);
    // 0.6 of 760 is 456, so the name runs from 40 to 496 and stops just short of the pill, which
    // covers 500 to 720.
    LocalLabel(row, "NameText", term, {0.0f, 0.5f}, {kInset, 0.0f}, {kRowSize.x * 0.6f, kRowSize.y},
               engine::TextAnchor::MiddleLeft);
    GameObject& toggle = UiFactory::CreateAnchored(row, "Switch", {1.0f, 0.5f}, {-kInset, 0.0f}, kSwitchSize);
    Rounded(toggle, kOn, kOn * vec4(0.75f, 0.75f, 0.75f, 1.0f), kSwitchSize.y * 0.5f, "SwitchOn").raycastTarget = false;
    LocalLabel(toggle, "OnText", "Setting_On", {0.5f, 0.5f}, {0.0f, 0.0f}, kSwitchSize);
    // The cover is a child stretched over the whole pill and made after "OnText", so when active
    // it lies over the "on" state. The pill below never changes; switching means showing or hiding
    // this one object.
    GameObject& cover = UiFactory::CreateStretched(toggle, "CloseMark");
    Rounded(cover, kOff, kOff * vec4(0.75f, 0.75f, 0.75f, 1.0f), kSwitchSize.y * 0.5f, "SwitchOff").raycastTarget = false;
    LocalLabel(cover, "OffText", "Setting_Off", {0.5f, 0.5f}, {0.0f, 0.0f}, kSwitchSize);
    // Hidden means on. The caller keeps the returned cover in the view, which activates it for a
    // setting that is off.
    cover.SetActive(false);
    return cover;
}

// A row that opens or cycles a choice: the name on the left, the choice on the right.
engine::Text& ValueRow(SettingView& view, GameObject& panel, const char* name, const char* term, float y,
                       void (SettingView::*handler)()) {
    GameObject& row = UiFactory::CreateAnchored(panel, name, {0.5f, 0.5f}, {0.0f, y}, kRowSize);
    Rounded(row, Look::SpaceHigh(), Look::SpaceHigh(), kRowSize.y * 0.5f, "ValueRow");
    ButtonOn(row, view, handler);
    LocalLabel(row, "NameText", term, {0.0f, 0.5f}, {kInset, 0.0f}, {kRowSize.x * 0.55f, kRowSize.y},
               engine::TextAnchor::MiddleLeft);
    // Left empty here; the returned label is what the view writes the current choice into.
    engine::Text& value = Label(row, "ValueText", "", Look::TextBody, {1.0f, 0.5f}, {-kInset, 0.0f},
                                {kRowSize.x * 0.4f, kRowSize.y}, engine::TextAnchor::MiddleRight);
    value.color = Look::Atom();
    return value;
}

// A volume: the name on the left, then "-", a bar filled to the volume with its amount, "+".
void VolumeRow(SettingView& view, GameObject& panel, const char* name, const char* term, float y,
               void (SettingView::*down)(), void (SettingView::*up)(), engine::Ref<engine::Image>& fill,
               engine::Ref<engine::Text>& amount) {
    // Laid out from the right edge inwards. In a 760 row "+" covers 636 to 720, the bar 476 to 626
    // and "-" 382 to 466, with 10 units between them. The name gets what remains, 332 units from
    // 40 to 372, so a wider bar or button shortens the name by itself.
    constexpr float kStep = 84.0f, kBar = 150.0f, kGap = 10.0f;
    GameObject& row = UiFactory::CreateAnchored(panel, name, {0.5f, 0.5f}, {0.0f, y}, kRowSize);
    LocalLabel(row, "NameText", term, {0.0f, 0.5f}, {kInset, 0.0f},
               {kRowSize.x - 2.0f * kInset - 2.0f * kStep - kBar - 3.0f * kGap, kRowSize.y}, engine::TextAnchor::MiddleLeft);
    // The row itself has neither image nor button, so a press counts on these two round buttons
    // and not elsewhere in the row.
    const auto stepButton = [&](const char* buttonName, const char* sign, float x, void (SettingView::*handler)()) {
        GameObject& button = UiFactory::CreateAnchored(row, buttonName, {1.0f, 0.5f}, {x, 0.0f}, {kStep, kStep});
        Rounded(button, Look::SpaceHigh(), Look::SpaceHigh(), kStep * 0.5f, "VolumeStep");
        ButtonOn(button, view, handler);
        Label(button, "Text", sign, Look::TextTitle, {0.5f, 0.5f}, {0.0f, 0.0f}, {kStep, kStep}).bold = true;
    };
    stepButton("UpBtn", "+", -kInset, up);
    GameObject& bar = UiFactory::CreateAnchored(row, "Bar", {1.0f, 0.5f}, {-kInset - kStep - kGap, 0.0f}, {kBar, 60.0f});
    Rounded(bar, Look::SpaceHigh(), Look::SpaceHigh(), 30.0f, "VolumeTrack").raycastTarget = false;
    GameObject& level = UiFactory::CreateStretched(bar, "Fill");
    engine::Image& filled = Rounded(level, kOn, kOn * vec4(0.75f, 0.75f, 0.75f, 1.0f), 30.0f, "VolumeFill");
    filled.raycastTarget = false;
    // With a horizontal fill the level is shown by cutting the image off, not by resizing it, so
    // the object can stay stretched over the track.
    filled.fillMethod = engine::FillMethod::Horizontal;
    // `fill` and `amount` are the view's own fields, passed by reference; the "100 %" below is a
    // placeholder until the view writes the real volume.
    fill = &filled;
    amount = &Label(bar, "ValueText", "100 %", Look::TextSmall, {0.5f, 0.5f}, {0.0f, 0.0f}, {kBar, 60.0f});
    amount->bold = true;
    stepButton("DownBtn", "-", -kInset - kStep - kBar - 2.0f * kGap, down);
}

// "CloseBtn" at the foot of a panel; Escape on the desktop finds it by that name.
void CloseButton(SettingView& view, GameObject& panel, void (SettingView::*handler)()) {
    GameObject& close = UiFactory::CreateAnchored(panel, "CloseBtn", {0.5f, 0.0f}, {0.0f, 130.0f}, {360.0f, 110.0f});
    Rounded(close, Look::Rgb(0x3A6BFF), Look::Rgb(0x2446C8), 55.0f, "CloseButton");
    ButtonOn(close, view, handler);
    LocalLabel(close, "Text", "Setting_Close", {0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 110.0f});
}

void BuildMainPanel(SettingView& view, GameObject& root) {
    GameObject& panel = Panel(root, "SettingPanel", kPanelSize);
    view.settingViewObj = &panel;
    // Read once at build time with no LocalizedLabel attached, so the title keeps that language
    // until something sets the text through tilteText.
    view.tilteText = &Label(panel, "TitleText", MyLanguageHelper::GetI2Text("Settings"), Look::TextTitle, {0.5f, 1.0f},
                            {0.0f, -90.0f}, {600.0f, 100.0f});
    view.tilteText->bold = true;
    view.musicCloseObj = &SwitchRow(view, panel, "MusicBtn", "Setting_Music", kFirstRow, &SettingView::MusicBtnClick);
    // The desktop has no motor: the switch stays, and says it only matters on a phone.
    const char* vibration = engine::Haptics::HasDevice() ? "Setting_Vibration" : "Setting_VibrationPhones";
    // The term is chosen once, when the screen is built; handler and cover are the same with or
    // without a motor.
    view.shockCloseObj = &SwitchRow(view, panel, "ShockBtn", vibration, kFirstRow - kRowGap, &SettingView::ShockBtnClick);
    view.languageText = &ValueRow(view, panel, "LanguageBtn", "Setting_Language", kFirstRow - 2.0f * kRowGap,
                                  &SettingView::OpenLanguageBtnClick);
    view.notationText = &ValueRow(view, panel, "NotationBtn", "Setting_Notation", kFirstRow - 3.0f * kRowGap,
                                  &SettingView::NotationBtnClick);
    view.xMaxCloseObj = &SwitchRow(view, panel, "XMaxBtn", "Setting_XMaxAffordable", kFirstRow - 4.0f * kRowGap,
                                   &SettingView::XMaxBtnClick);
    view.videosCloseObj = &SwitchRow(view, panel, "VideosBtn", "Setting_Videos", kFirstRow - 5.0f * kRowGap,
                                     &SettingView::VideosBtnClick);
    VolumeRow(view, panel, "MusicVolume", "Setting_MusicVolume", kFirstRow - 6.0f * kRowGap, &SettingView::MusicVolumeDownClick,
              &SettingView::MusicVolumeUpClick, view.musicVolumeFill, view.musicVolumeText);
    VolumeRow(view, panel, "EffectsVolume", "Setting_EffectsVolume", kFirstRow - 7.0f * kRowGap,
              &SettingView::EffectsVolumeDownClick, &SettingView::EffectsVolumeUpClick, view.effectsVolumeFill,
              view.effectsVolumeText);
    view.textScaleText = &ValueRow(view, panel, "TextScaleBtn", "Setting_TextSize", kFirstRow - 8.0f * kRowGap,
                                   &SettingView::TextScaleBtnClick);
    CloseButton(view, panel, &SettingView::CloseSettingView);
    // Under the close button, small: which build this is, for a player's report.
    Label(panel, "VersionText", "Orrery " ORRERY_VERSION, Look::TextSmall, {0.5f, 0.0f}, {0.0f, 40.0f}, {600.0f, 50.0f})
        .color = Look::Locked();
}

// Needs the view's two language lists empty at the start, because the first entry is taken below
// as the button of language 1.
void BuildLanguagePanel(SettingView& view, GameObject& root) {
    GameObject& panel = Panel(root, "LanguagePanel", kLanguagePanelSize);
    view.languageViewObj = &panel;
    LocalLabel(panel, "TitleText", "Setting_Language", {0.5f, 1.0f}, {0.0f, -80.0f}, {600.0f, 100.0f});
    for (int type = 1; type <= SettingView::LanguageCount; ++type) {
        const int column = (type - 1) % 2;
        const int line = (type - 1) / 2;
        const vec2 place{(column == 0 ? -1.0f : 1.0f) * (kLanguageButtonSize.x * 0.5f + 20.0f), 370.0f - 170.0f * line};
        GameObject& button =
            UiFactory::CreateAnchored(panel, "Language_" + std::to_string(type), {0.5f, 0.5f}, place, kLanguageButtonSize);
        Rounded(button, Look::SpaceHigh(), Look::SpaceHigh(), 30.0f, "LanguageButton");
        // This button gets no listener here. The SelectlanguageBtn beside it carries the language
        // number and the view that a choice concerns.
        button.AddComponent<engine::Button>();
        auto* choice = button.AddComponent<SelectlanguageBtn>();
        choice->languageType = type;
        choice->settingView = &view;
        // Both lists grow by one entry per pass in step with `type`, which keeps the rule that
        // entry i is language i + 1. Skipping or reordering a language here would break that
        // index.
        view.languageBtns.emplace_back(&button.transform());
        view.languageNameTexts.emplace_back(&Label(button, "NameText", SettingView::LanguageEndonym(type), Look::TextBody,
                                                   {0.5f, 0.5f}, {0.0f, 0.0f}, kLanguageButtonSize));
    }
    // Back to the main panel with the language unchanged.
    CloseButton(view, panel, &SettingView::CloseLanguageBtnClick);
    // One frame serves all the buttons and starts on language 1. The negative margin lets it stand
    // out 6 units past the button's edges. It has to come after the loop, which fills
    // languageBtns.
    GameObject& box = UiFactory::CreateStretched(view.languageBtns[0]->gameObject(), "SelectBox", -6.0f);
    auto ring = UiFactory::ShapeSprite(engine::SpriteShape::RoundedRectangle, Look::Atom(), Look::Atom(), "LanguageFrame");
    ring->cornerRadius = 34.0f;
    UiFactory::AddImage(box, vec4(1.0f, 1.0f, 1.0f, 0.35f), ring).raycastTarget = false;
    // Moved ahead of "NameText" among the button's children, so the frame is drawn beneath the
    // name and not over it.
    box.transform().SetSiblingIndex(0);
    view.selectLanguageBox = &box.transform();
    panel.SetActive(false);
}

GameObject& BuildSettingView(engine::World& world) {
    GameObject& root = StackedView::CreateDimmedRoot(world, "SettingView");
    auto* view = root.AddComponent<SettingView>();
    view->AddEnterExitAnimations();
    BuildMainPanel(*view, root);
    BuildLanguagePanel(*view, root);
    return root;
}

}  // namespace

void RegisterSettingViewTemplate(engine::Resources& resources) {
    resources.RegisterTemplate(SettingView::TemplatePath, BuildSettingView);
}
