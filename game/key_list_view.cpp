/*
 * Builds the key list dialog as rows of two labels, the key on the left and its action on the
 * right. Open takes the table from Entries, sizes the dialog by the number of rows and fills its
 * face from the top down. The controller is looked for once per opening, so a list already open
 * stays as it is when one is plugged in.
 */
#include "game/key_list_view.h"

#include "app/look.h"
#include "engine/scene/world.h"
#include "app/my_language_helper.h"
#include "game/desktop_dialog.h"
#include "game/hud_widgets.h"

using W = HudWidgets;

namespace {

constexpr float kWidth = 1020.0f;
constexpr float kRow = 76.0f;
constexpr float kTop = 130.0f;
constexpr float kKeyColumn = 300.0f;

// Keys named by words ("Space", "Wheel") are terms; the others are printed as they are.
std::string KeyText(const std::string& key) {
    // The search is held to position 0, so it is a prefix test: "Keys_SpaceKey" is looked up as a
    // term, while "F11" is printed unchanged.
    return key.rfind("Keys_", 0) == 0 ? MyLanguageHelper::GetI2Text(key) : key;
}

}  // namespace

std::vector<KeyListView::Entry> KeyListView::Entries(bool withController) {
    std::vector<Entry> entries = {
        {"Esc", "Keys_EscapeMenu"},          {"Keys_ArrowsKey", "Keys_Focus"},
        {"Keys_EnterKey", "Keys_Press"},  {"1  2  3", "Keys_Sizes"},
        {"Keys_SpaceKey", "Keys_Space"},  {"Keys_WheelKey", "Keys_Wheel"},
        {"Keys_RightDragKey", "Keys_RightDrag"}, {"F1  ?", "Keys_Help"},
        {"F3", "Keys_Stats"},             {"F11", "Keys_Fullscreen"},
        {"F12", "Keys_Screenshot"},
    };
    if (!withController) return entries;
    const std::vector<Entry> controller = {
        {"Keys_PadStickKey", "Keys_Focus"},  {"A", "Keys_Press"},
        {"B  Start", "Keys_EscapeMenu"},       {"X", "Keys_Space"},
        {"LB  RB  RT", "Keys_Sizes"},        {"Keys_PadRightStickKey", "Keys_PadTurn"},
        {"Back", "Keys_Help"},
    };
    entries.insert(entries.end(), controller.begin(), controller.end());
    return entries;
}

engine::GameObject& KeyListView::Open(engine::GameObject& canvas) {
    const std::vector<Entry> entries = Entries(canvas.world().input().padConnected());
    // Eleven keyboard rows give 130 + 76 * 11 + 40 = 1006; the seven controller rows raise that to
    // 1538.
    const float height = kTop + kRow * static_cast<float>(entries.size()) + 40.0f;
    const DesktopDialog::Parts dialog =
        DesktopDialog::Open(canvas, kName, MyLanguageHelper::GetI2Text("Keys_Title"), {kWidth, height});
    for (size_t i = 0; i < entries.size(); ++i) {
        // Offsets run downwards from the top edge: row 0 sits at -130, row 1 at -206.
        const float y = -kTop - kRow * static_cast<float>(i);
        engine::GameObject& row = W::Child(*dialog.face, "Row" + std::to_string(i), {0.5f, 1.0f}, {0.0f, y},
                                           {kWidth - 80.0f, kRow});
        W::Label(row, "Key", KeyText(entries[i].key), Look::TextBody, Look::Atom(), {0.0f, 0.5f}, {0.0f, 0.0f},
                 {kKeyColumn, kRow}, engine::TextAnchor::MiddleLeft, true);
        W::Label(row, "Action", MyLanguageHelper::GetI2Text(entries[i].action), Look::TextSmall, Look::White(),
                 {0.0f, 0.5f}, {kKeyColumn, 0.0f}, {kWidth - 80.0f - kKeyColumn, kRow}, engine::TextAnchor::MiddleLeft);
    }
    return *dialog.root;
}
