/*
 * Builds the part rows once, then fills them from the production data at each Refresh. Build
 * creates the objects and keeps the references that Refresh writes through; each buy button
 * carries its row's index back to ClickBuyBtn, which passes it to the production. Refresh must run
 * before a purchase can happen, because it stores the production the clicks go to. ClickBuyBtn
 * writes no text itself, so the new grade and price show at the next Refresh.
 */
#include "progression/sp_part_list.h"

#include <fmt/format.h>

#include "app/localized_label.h"
#include "app/look.h"
#include "app/ui_factory.h"
#include "app/my_language_helper.h"
#include "core/constants.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "progression/sp_data_manager.h"

using engine::GameObject;
using engine::vec2;

namespace {

constexpr float kRowHeight = 104.0f;
constexpr float kRowGap = 12.0f;
// Each part in the colour of the layer it grows on the planet, from the core outwards.
const std::array<engine::vec4, SPPartList::RowCount> kPartColours{Look::Rgb(0xFF8A4C), Look::Rgb(0x5CC8FF),
                                                                  Look::Rgb(0x5CFF8A), Look::Rgb(0xE8F0FF)};

}  // namespace

void SPPartList::Refresh(SPDataManager& production) {
    production_ = &production;
    for (int i = 0; i < RowCount; ++i) {
        Row& row = rows[static_cast<size_t>(i)];
        const bool present = i < production.PartCount();
        // Rows past the part count are hidden and then skipped: with three parts, row index 3 is
        // hidden and its old texts do not matter.
        SetShown(row.root, present);
        if (!present) continue;
        const int grade = production.GetGradeAtIndex(i);
        const int max = production.GetMaxGradeAtIndex(i);
        SetText(row.gradeText, fmt::format("{0}/{1}", grade, max));
        const SPDataManager::PurchaseQuote quote = production.QuotePurchase(i);
        // Zero quoted grades show the maximum text instead of a price. Whether the button answers
        // is decided apart from that, by quote.allowed, so a price can stand on an unlit button.
        SetText(row.priceText, quote.grades > 0 ? Constants::FormatBigMoney(quote.price, 0) : MyLanguageHelper::GetI2Text("Planet_PartMax"));
        if (row.buyBtn) row.buyBtn->interactable = quote.allowed;
    }
}

void SPPartList::ClickBuyBtn(int index) {
    if (production_) production_->Purchase(index);
}

SPPartList& SPPartList::Build(GameObject& panel, float top) {
    GameObject& object = UiFactory::CreateStretched(panel, "PartList");
    auto* list = object.AddComponent<SPPartList>();
    for (int i = 0; i < RowCount; ++i) {
        // Rows step down by one height plus one gap, 116 units: a top of -200 puts them at -200,
        // -316, -432 and -548.
        const float y = top - static_cast<float>(i) * (kRowHeight + kRowGap);
        GameObject& row = HudWidgets::Child(object, fmt::format("Part{0}", i + 1), {0.5f, 1.0f}, {0.0f, y}, {960.0f, kRowHeight});
        HudWidgets::Gradient(row, Look::Rgb(0x16204A, 0.9f), Look::Rgb(0x111938, 0.9f), 22.0f).raycastTarget = false;
        const engine::vec4 colour = kPartColours[static_cast<size_t>(i)];
        GameObject& dot = HudWidgets::Child(row, "Dot", {0.0f, 0.5f}, {28.0f, 0.0f}, vec2(44.0f));
        HudWidgets::Picture(dot, "UI/Circle", colour).raycastTarget = false;
        LocalizedLabel::Attach(HudWidgets::Label(row, "NameText", "", Look::TextBody, Look::White(), {0.0f, 0.5f},
                                                 {96.0f, 0.0f}, {360.0f, kRowHeight}, engine::TextAnchor::MiddleLeft, true),
                               fmt::format("Planet_Part{0}", i + 1));
        Row& fields = list->rows[static_cast<size_t>(i)];
        fields.root = &row;
        fields.gradeText = &HudWidgets::Label(row, "GradeText", "0/0", Look::TextBody, colour, {0.0f, 0.5f},
                                              {440.0f, 0.0f}, {180.0f, kRowHeight}, engine::TextAnchor::MiddleLeft);
        engine::Button& buy = HudWidgets::PillButton(row, "BuyBtn", {1.0f, 0.5f}, {-16.0f, 0.0f}, {300.0f, 80.0f},
                                                     Look::Rgb(0x2FBF65), Look::Rgb(0x1E8A47), "", Look::TextBody,
                                                     Look::White());
        GameObject& atom = HudWidgets::Child(buy.gameObject(), "AtomIcon", {0.0f, 0.5f}, {24.0f, 0.0f}, vec2(44.0f));
        HudWidgets::Picture(atom, "UI/Icons/Atom", Look::Atom()).raycastTarget = false;
        fields.priceText = buy.gameObject().GetComponentInChildren<engine::Text>(true);
        fields.buyBtn = &buy;
        // The listener runs long after this loop, so it holds the list through a Ref that is
        // tested at each click, and it copies the index instead of referring to the loop variable.
        engine::Ref<SPPartList> owner(list);
        buy.AddListener([owner, i] {
            if (owner) owner->ClickBuyBtn(i);
        });
    }
    return *list;
}
