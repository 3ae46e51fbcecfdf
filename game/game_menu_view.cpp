/*
 * Stacks three buttons in a desktop dialog and wires each to its action. Resume only closes the
 * dialog, settings closes it and then goes through the view stack, and quit asks the world to end
 * without closing the menu first.
 */
#include "game/game_menu_view.h"

#include <memory>

#include "app/base_context.h"
#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/view_stack_root.h"
#include "engine/core/ref.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/desktop_dialog.h"
#include "game/hud_widgets.h"

using W = HudWidgets;

namespace {

constexpr engine::vec2 kPanel{760.0f, 720.0f};
constexpr engine::vec2 kButton{520.0f, Look::PrimaryButtonHeight};
constexpr float kFirstRow = -150.0f;
constexpr float kRowStep = 165.0f;

std::string L(const char* term) { return MyLanguageHelper::GetI2Text(term); }

engine::Button& Row(engine::GameObject& face, const char* name, int row, const char* term, engine::vec4 color) {
    // The row constants give a button's top edge, and half its height is taken off to reach the
    // centre: row 2 has its top at -150 - 2 * 165 = -480.
    return W::PillButton(face, name, {0.5f, 1.0f}, {0.0f, kFirstRow - kRowStep * static_cast<float>(row) - kButton.y * 0.5f},
                         kButton, color, W::Shade(color, 0.7f), L(term), Look::TextTitle, Look::White());
}

}  // namespace

engine::GameObject& GameMenuView::Open(engine::GameObject& canvas) {
    const DesktopDialog::Parts dialog = DesktopDialog::Open(canvas, kName, L("Menu_Title"), kPanel);
    engine::GameObject& face = *dialog.face;
    engine::Button& resume = Row(face, "ResumeBtn", 0, "Menu_Resume", Look::Rgb(0x2FBF65));
    engine::Button& settings = Row(face, "SettingsBtn", 1, "Settings", Look::Rgb(0x2A3A7A));
    engine::Button& quit = Row(face, "QuitBtn", 2, "Quit_Yes", Look::Negative());
    DesktopDialog::BindClose(resume, *dialog.root);
    DesktopDialog::BindClose(settings, *dialog.root);
    engine::World* world = &canvas.world();
    // Captures the world and not the dialog, since the listener bound above destroys the dialog on
    // the same click.
    settings.AddListener([world] { OpenSettings(*world); });
    quit.AddListener([world] { world->RequestQuit(); });
    return *dialog.root;
}

void GameMenuView::OpenSettings(engine::World& world) {
    ViewStackRoot* root = ViewStackRoot::Find(world);
    // When nothing can be pushed the menu still closes, as its closing does not depend on this
    // result.
    if (!root || !root->contextManager() || root->contextManager()->HasViewAboveBottom()) return;
    root->contextManager()->Push(std::make_unique<SettingViewContext>());
}
