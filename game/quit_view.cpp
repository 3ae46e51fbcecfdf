/*
 * Asks whether to leave the game, in a desktop dialog with two buttons. Staying just closes the
 * dialog, while quitting passes a request to the world and leaves the dialog as it is.
 */
#include "game/quit_view.h"

#include "app/look.h"
#include "app/my_language_helper.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/desktop_dialog.h"
#include "game/hud_widgets.h"

using W = HudWidgets;

namespace {

std::string L(const char* term) { return MyLanguageHelper::GetI2Text(term); }

}  // namespace

engine::GameObject& QuitView::Open(engine::GameObject& canvas) {
    const DesktopDialog::Parts dialog = DesktopDialog::Open(canvas, kName, L("Quit_Title"), {840.0f, 460.0f});
    engine::GameObject& face = *dialog.face;
    W::Label(face, "Body", L("Quit_Body"), Look::TextBody, Look::White(), {0.5f, 1.0f}, {0.0f, -150.0f},
             {720.0f, 80.0f});
    // Shared by both buttons: 320 wide with centres 360 apart, which leaves a gap of 40.
    const engine::vec2 size{320.0f, Look::PrimaryButtonHeight};
    engine::Button& stay = W::PillButton(face, "StayBtn", {0.5f, 0.0f}, {-180.0f, 48.0f}, size, Look::Rgb(0x2A3A7A),
                                         Look::Rgb(0x1B2757), L("Quit_No"), Look::TextTitle, Look::White());
    engine::Button& quit = W::PillButton(face, "QuitBtn", {0.5f, 0.0f}, {180.0f, 48.0f}, size, Look::Negative(),
                                         W::Shade(Look::Negative(), 0.7f), L("Quit_Yes"), Look::TextTitle,
                                         Look::White());
    DesktopDialog::BindClose(stay, *dialog.root);
    // The listener keeps the world and not the canvas reference, as the request needs nothing
    // else; the world must outlive the button.
    engine::World* world = &canvas.world();
    quit.AddListener([world] { world->RequestQuit(); });
    return *dialog.root;
}
