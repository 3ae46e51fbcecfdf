/*
 * Builds the satellite pop-up, fills its list from the current galaxy's records and carries out
 * purchases. Start finds the scene's parts and then runs a coroutine that loads records and icons,
 * applies the unlock rule and only then fills the list. The cells, the unlock rule and the
 * purchases all work from sateDatas, which is stored when the rule changes it and again on
 * closing. Newly unlocked and bought satellites are also passed to the scene's container.
 */
#include "game/up_satellite_view.h"

#include <fmt/format.h>

#include "app/look.h"
#include "app/my_language_helper.h"
#include "app/term_format.h"
#include "bodies/satellite_data.h"
#include "core/game_data.h"
#include "core/game_data_manager.h"
#include "core/port.h"
#include "engine/scene/world.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "game/hud_widgets.h"
#include "game/main_canvas_controller.h"
#include "game/offer_hud.h"
#include "game/popup_dialog.h"
#include "game/up_satellite_item.h"

using engine::GameObject;

namespace {

constexpr engine::vec2 kPanelSize{980.0f, 1180.0f};
constexpr float kHeader = 150.0f;
constexpr float kFooter = 110.0f;
constexpr float kCellHeight = 200.0f;

}  // namespace

GameObject& UpSatelliteView::Build(engine::World& world) {
    GameObject& root = PopupDialog::Root(world, "UpSatelliteView");
    auto* view = root.AddComponent<UpSatelliteView>();
    const PopupDialog::Parts frame = PopupDialog::Frame(root, "", kPanelSize);
    view->panelView = frame.panel;
    view->titleText = frame.title;
    BindClick(*frame.closeBtn, view, &UpSatelliteView::Close);
    // The two bands together take 150 + 110 = 260 from the list's height, and the offset (110 -
    // 150) * 0.5 = -20 moves its centre towards the footer by half their difference.
    engine::RecyclingList& list = HudWidgets::ScrollList(*frame.face, "SatelliteList", {48.0f, kHeader + kFooter},
                                                         {0.0f, (kFooter - kHeader) * 0.5f}, kCellHeight, 16.0f, 8.0f);
    // Only the cell builder is set here; the filler follows in LoadIcons, once there are records
    // to show.
    list.createRow = UpSatelliteItem::Build;
    view->uiCircularScrollView = &list;
    view->messageText = &HudWidgets::Label(*frame.face, "MessageText", "", Look::TextBody, Look::Negative(),
                                           {0.5f, 0.0f}, {0.0f, 24.0f}, {kPanelSize.x - 80.0f, kFooter - 30.0f});
    view->messageText->gameObject().SetActive(false);
    return root;
}

void UpSatelliteView::Start() {
    // The frame pops the panel in.
    FindSceneParts();
    SetText(titleText, MyLanguageHelper::GetI2Text("Satellite"));
    StartCoroutine(LoadIcons());
}

engine::Routine UpSatelliteView::LoadIcons() {
    const int galaxy = GameData::GetCurrentGalaxyIndex();
    std::vector<SateData> records = SatelliteData::GetSateData(galaxy, world().resources());
    co_await engine::FixedStep();
    // The index and its records are set together after the wait, so the two always belong to the
    // same galaxy.
    galaxyIndex = galaxy;
    sateDatas = std::move(records);
    sateIcon.clear();
    for (const SateData& sate : sateDatas) {
        // A missing icon leaves its entry empty.
        sateIcon.push_back(world().resources().Load<engine::Sprite>(fmt::format("Sprites/Satellite/{0}/{1}", galaxy, sate.name)));
    }
    co_await engine::FixedStep();
    // Zero-based index of the last unlocked body: three bodies give 2, none gives -1.
    planetIndex = UnlockedBodyCount() - 1;
    ApplyUnlockRule();
    if (!uiCircularScrollView) co_return;
    engine::Ref<UpSatelliteView> self(this);
    // Set before ResetItems so that the rows can be filled. The list counts from 0 and
    // ScrollChange from 1, hence the + 1.
    uiCircularScrollView->fillRow = [self](GameObject& cell, int index) {
        if (self) self->ScrollChange(cell, index + 1);
    };
    uiCircularScrollView->ResetItems(static_cast<int>(sateDatas.size()));
}

int UpSatelliteView::UnlockedBodyCount() const {
    // The live record counts while the game scene runs; elsewhere the stored one.
    GameDataManager* production = mainCanvasScript ? mainCanvasScript->Production() : nullptr;
    if (const std::vector<PlanetData>* live = production ? production->CurrentPlanetList() : nullptr) {
        return static_cast<int>(live->size());
    }
    // Reached without a running production and also when the production has no current list; with
    // no stored list either, the count is 0.
    const auto stored = GameData::CurrentPlanetList();
    return stored ? static_cast<int>(stored->size()) : 0;
}

void UpSatelliteView::ApplyUnlockRule() {
    // The rule edits sateDatas in place, so this copy is what shows which records have just been
    // unlocked. The comparison below pairs them by position and relies on the rule keeping their
    // order and number.
    const std::vector<SateData> before = sateDatas;
    if (!SatelliteData::ApplyUnlockRule(sateDatas, planetIndex, GameData::BodyCountOf(galaxyIndex))) return;
    // Stored at once: the scene places available satellites only from the store.
    SatelliteData::SaveSateData(galaxyIndex, sateDatas, world().resources());
    for (size_t i = 0; i < sateDatas.size(); ++i) {
        if (sateDatas[i].unlock && !before[i].unlock && mainGameController) mainGameController->UpgradeSatellite(sateDatas[i]);
    }
}

void UpSatelliteView::ScrollChange(GameObject& cell, int number) {
    auto* item = cell.GetComponent<UpSatelliteItem>();
    // Number 3 means entry 2. Number 0 would wrap to a huge index, which the next line rejects.
    const size_t i = static_cast<size_t>(number - 1);
    if (!item || number < 1 || i >= sateDatas.size()) return;
    item->upSatelliteView = this;
    item->id = number - 1;
    // The cell holds its own copy of the record, so a change in sateDatas shows only after the
    // cell is filled again.
    item->sateData = sateDatas[i];
    cell.SetName(fmt::format("Item_{0}", item->sateData.name));
    item->UpdateUIData();
}

// Takes the zero-based position that ScrollChange stored as the cell's id. Returns true only for a
// completed purchase; any other result leaves the cells as they are, and only a lack of diamonds
// shows the message.
bool UpSatelliteView::BuySatellite(int position) {
    const SatelliteData::BuyResult result = SatelliteData::Buy(galaxyIndex, sateDatas, position, world().resources());
    if (result == SatelliteData::BuyResult::NotEnoughDiamonds && messageText) {
        messageText->text = FormatCount("Satellite_NoDiamonds", SatelliteData::Price);
        messageText->gameObject().SetActive(true);
    }
    if (result != SatelliteData::BuyResult::Bought) return false;
    // Clears the message an earlier failed attempt may have left.
    SetShown(messageText ? &messageText->gameObject() : nullptr, false);
    UpSatellite(sateDatas[static_cast<size_t>(position)]);
    if (uiCircularScrollView) uiCircularScrollView->RefreshVisible();
    return true;
}

// Parts already set are kept. A canvas without a MainCanvasController leaves mainCanvasScript
// null, and UnlockedBodyCount then uses the stored list.
void UpSatelliteView::FindSceneParts() {
    if (!mainGameController) {
        if (GameObject* container = world().Find("MainContainer")) mainGameController = Port<GalaxyAssembly>::On(container);
    }
    if (!mainCanvasScript) {
        if (GameObject* canvas = world().Find("Canvas")) mainCanvasScript = canvas->GetComponent<MainCanvasController>();
    }
}

void UpSatelliteView::UpSatellite(const SateData& sateData) {
    if (mainGameController) mainGameController->UpgradeSatellite(sateData);
    // Either game's HUD shows the diamonds the purchase took.
    Port<OfferHud>::OnObject(world(), "Canvas")->RefreshDiamond();
}

void UpSatelliteView::Close() {
    // Stores the records before the pop-up goes, and only under a positive galaxy index.
    if (galaxyIndex > 0) SatelliteData::SaveSateData(galaxyIndex, sateDatas, world().resources());
    PopupDialog::Close(gameObject());
}
