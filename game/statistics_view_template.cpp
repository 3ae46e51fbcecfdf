/*
 * Builds the statistics screen and registers it under the view's template path. The builder makes
 * a dimmed root with the StatisticsView on it, then a panel with title, rows and close button.
 * Rows places each line and returns its Refs, which BuildRows stores in the view; the values stay
 * empty until the view's Refresh fills them.
 */
#include "game/statistics_view_template.h"

#include <string>

#include "app/localized_label.h"
#include "app/look.h"
#include "core/play_stats.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "game/hud_widgets.h"
#include "game/statistics_view.h"

using engine::GameObject;
using engine::vec2;
using engine::vec4;
using Row = StatisticsView::Row;

namespace {

constexpr vec2 kPanelSize{960.0f, 1760.0f};
// Rows and gaps take 21 slots plus one for each galaxy. Between the first row at 150 from the top
// and the close button, whose top is 150 from the bottom, 1460 remain, enough for 29 slots of 50.
// Check this sum before adding rows.
constexpr float kRowHeight = 50.0f;
constexpr float kFirstRow = -150.0f;  // from the panel's top
constexpr float kInset = 48.0f;
// The view only shows or hides rows that exist, so a body beyond this number would get no line.
constexpr int kBodyRows = 9;  // the most bodies a galaxy has
const vec4 kName = Look::Rgb(0xFFFFFF, 0.8f);
const vec4 kHeading = Look::Atom();

// Lays the rows out from the top of the panel, one under the other.
class Rows {
public:
    explicit Rows(GameObject& panel) : panel_(panel) {}

    // A row whose name follows the language; `term` empty leaves the name to the view.
    Row Add(const std::string& name, const char* term, bool heading = false) {
        // Counts slots from zero and moves on to the next: the first row lies at -150, the second
        // at -200, the third at -250.
        const float y = kFirstRow - kRowHeight * static_cast<float>(count_++);
        Row row;
        GameObject& object =
            HudWidgets::Child(panel_, name, {0.5f, 1.0f}, {0.0f, y}, {kPanelSize.x - 2.0f * kInset, kRowHeight});
        row.object = &object;
        // Name and value each get half of the row's 864, which is 432, so a long name and a long
        // value do not share space.
        const vec2 half{(kPanelSize.x - 2.0f * kInset) * 0.5f, kRowHeight};
        row.name = &HudWidgets::Label(object, "NameText", "", Look::TextSmall, heading ? kHeading : kName,
                                      {0.0f, 0.5f}, {0.0f, 0.0f}, half, engine::TextAnchor::MiddleLeft, heading);
        // Rows with a null term get no localized label, since StatisticsView writes the names of
        // galaxies and bodies itself and a label would compete for the same text.
        if (term) LocalizedLabel::Attach(*row.name, term);
        row.value = &HudWidgets::Label(object, "ValueText", "", Look::TextSmall, Look::White(), {1.0f, 0.5f},
                                       {0.0f, 0.0f}, half, engine::TextAnchor::MiddleRight, true);
        return row;
    }
    // Uses up a slot without building anything, which leaves one row's height blank between the
    // groups.
    void Gap() { count_ += 1; }

private:
    GameObject& panel_;
    int count_ = 0;
};

void BuildRows(StatisticsView& view, GameObject& panel) {
    Rows rows(panel);
    view.timePlayed = rows.Add("TimePlayed", "Stats_TimePlayed");
    view.taps = rows.Add("Taps", "Stats_Taps");
    view.autoTaps = rows.Add("AutoTaps", "Stats_AutoTaps");
    view.purchases = rows.Add("Purchases", "Stats_Purchases");
    view.videos = rows.Add("Videos", "Stats_Videos");
    view.bestProduction = rows.Add("BestProduction", "Stats_BestProduction");
    rows.Gap();
    view.atomsEarned = rows.Add("AtomsEarned", "Stats_AtomsEarned", true);
    // The order of insertion matters: ShowCounts takes entry 0 for galaxy 1, so the loop starts at
    // 1 and adds the galaxies in sequence.
    for (int g = 1; g <= PlayStats::GalaxyCount; ++g) view.galaxies.push_back(rows.Add("Galaxy_" + std::to_string(g), nullptr));
    rows.Gap();
    // The whole first, then its parts: the boost, the satellites, and the bodies last, whose
    // rows past the unlocked ones hide.
    view.production = rows.Add("Production", "Stats_ProductionNow", true);
    view.boost = rows.Add("Boost", "Stats_Boost");
    view.satellites = rows.Add("Satellites", "Stats_Satellites");
    // Positions are fixed when the rows are built and nothing moves up when one hides. At the end
    // of the panel, hidden rows leave only empty space below the last body, not a hole between
    // lines.
    for (int i = 0; i < kBodyRows; ++i) view.bodies.push_back(rows.Add("Body_" + std::to_string(i), nullptr));
}

GameObject& BuildStatisticsView(engine::World& world) {
    GameObject& root = StackedView::CreateDimmedRoot(world, "StatisticsView");
    auto* view = root.AddComponent<StatisticsView>();
    view->AddEnterExitAnimations();

    GameObject& frame = HudWidgets::Child(root, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, kPanelSize);
    GameObject& panel = HudWidgets::Panel(frame, Look::PanelCornerRadius);
    LocalizedLabel::Attach(HudWidgets::Label(panel, "TitleText", "", Look::TextTitle, Look::White(), {0.5f, 1.0f},
                                             {0.0f, -40.0f}, {700.0f, 90.0f}, engine::TextAnchor::MiddleCenter, true),
                           "Stats_Title");
    BuildRows(*view, panel);
    // "CloseBtn": Escape on the desktop finds it by that name.
    engine::Button& close = HudWidgets::PillButton(panel, "CloseBtn", {0.5f, 0.0f}, {0.0f, 40.0f}, {360.0f, 110.0f},
                                                   Look::Rgb(0x3A6BFF), Look::Rgb(0x2446C8), "", Look::TextBody,
                                                   Look::White());
    // The pill is created with an empty caption; its text is found here and given a term. The
    // search takes the first Text below the button, so it does not depend on the child's name.
    if (auto* label = close.gameObject().GetComponentInChildren<engine::Text>(true)) {
        LocalizedLabel::Attach(*label, "Setting_Close");
    }
    // TopView clicks this same button when it closes the screen, so Escape and a tap both end in
    // CloseBtnClick.
    BindClick(close, view, &StatisticsView::CloseBtnClick);
    return root;
}

}  // namespace

void RegisterStatisticsViewTemplate(engine::Resources& resources) {
    // Registers the builder function, not a finished screen, under the constant that belongs to
    // the view class, so path and view stay in step.
    resources.RegisterTemplate(StatisticsView::TemplatePath, BuildStatisticsView);
}
