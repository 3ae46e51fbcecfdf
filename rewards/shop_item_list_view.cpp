/*
 * Loads the records of a shop grid, lays them out three to a row and keeps track of the chosen
 * one. Start installs the row filler, reads the list file and resets the recycling list, which
 * then has its rows filled through FillRow and the subclass's Bind. A tap comes back from a cell
 * through ClickSelectItemAt, which moves the selection, redraws the live rows, plays the sound and
 * then tells the receiver and onChosen. An item's index is its position in Data after filtering,
 * and selectedIndex uses the same numbering.
 */
#include "rewards/shop_item_list_view.h"

#include <algorithm>

#include "core/constants.h"
#include "engine/core/log.h"
#include "engine/json/json_record.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

// Keeps the records whose id is a decimal integer, saying which were left out.
template <typename Record>
std::vector<Record> WithDecimalIds(std::vector<Record> records, bool (*isDecimal)(const std::string&)) {
    // The records that stay keep their order, so indices follow the file with the bad records
    // closed up.
    const auto bad = std::remove_if(records.begin(), records.end(), [isDecimal](const Record& record) {
        if (isDecimal(record.id)) return false;
        engine::Log::Error("shop list: the record \"" + record.name + "\" has no decimal id; it is left out");
        return true;
    });
    records.erase(bad, records.end());
    return records;
}

template <typename List, typename Record>
bool ParseList(const std::string& text, std::vector<Record>& into, bool (*isDecimal)(const std::string&)) {
    List file;
    if (const auto parsed = engine::FromJson(text, file); !parsed) {
        engine::Log::Error("shop list: not a list file (" + parsed.error() + ")");
        return false;
    }
    // The target is replaced only after a successful parse; a bad file leaves the earlier records
    // as they were.
    into = WithDecimalIds(std::move(file.data), isDecimal);
    return true;
}

}  // namespace

bool ShopItemListBase::IsDecimal(const std::string& id) {
    // At most nine digits, so the largest id, 999999999, fits a 32-bit int. Signs, spaces and an
    // empty id are refused; leading zeros pass.
    return !id.empty() && id.size() <= 9 && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void ShopItemListBase::Start() {
    auto* adapter = gameObject().GetComponent<engine::RecyclingList>();
    if (adapter) {
        const engine::Ref<ShopItemListBase> self(this);
        adapter->fillRow = [self](engine::GameObject& row, int rowIndex) {
            if (ShopItemListBase* list = self.get()) list->FillRow(row, rowIndex);
        };
    }
    clips_.Request(world().resources(), kChoiceSound, choiceClip_);
    // A missing or unreadable file is only logged. The grid is still built, from whatever Data
    // holds, and with no records it gets no rows.
    const auto asset = world().resources().LoadText(jsonTextAsset);
    if (!asset || !Load(asset->text())) engine::Log::Error("shop list: cannot read " + jsonTextAsset);
    Rebuild();
    // The range check keeps an empty list, or a selection beyond its end, from being reported.
    // Only onChosen hears of this first choice; the receiver above is told of taps alone.
    if (onChosen && selectedIndex >= 0 && selectedIndex < count()) onChosen(selectedIndex);
}

void ShopItemListBase::Update() { clips_.Poll(); }

void ShopItemListBase::OnDisable() {
    // Only SoundChoice sets currentClip, so a player that has sounded no choice is left alone. The
    // clip itself stays in choiceClip_ for later choices.
    if (!currentClip) return;
    currentClip->Stop();
    currentClip->clip.reset();
    currentClip = nullptr;
}

void ShopItemListBase::SoundChoice() {
    if (!audioSource || !choiceClip_ || !Constants::IsUseAudio()) return;
    audioSource->clip = choiceClip_;
    audioSource->volume = kChoiceVolume;
    audioSource->Play();
    currentClip = audioSource;
}

void ShopItemListBase::Rebuild() {
    if (auto* adapter = gameObject().GetComponent<engine::RecyclingList>()) {
        // Rounds up so that a part-filled last row counts: 7 items give (7 + 2) / 3 = 3 rows, 6
        // give 2 and none give 0.
        adapter->ResetItems((count() + kColumns - 1) / kColumns);
    }
}

void ShopItemListBase::FillRow(engine::GameObject& row, int rowIndex) {
    row.SetName("Row_" + std::to_string(rowIndex));
    for (int column = 0; column < kColumns; ++column) {
        engine::GameObject* cell = row.Find("Cell_" + std::to_string(column));
        auto* holder = cell ? cell->GetComponent<ShopEntityViewHolder>() : nullptr;
        if (!holder) continue;
        // Row 2, column 1 is item 7. With 7 items that row shows item 6 and two empty places.
        const int index = rowIndex * kColumns + column;
        if (index < count()) {
            Bind(*holder, index);
        } else {
            // A recycled row may still show earlier items here, so unused places must be cleared
            // as well.
            holder->Show(-1, {}, false);
        }
    }
}

void ShopItemListBase::ClickSelectItemAt(int index) {
    engine::Log::Info("ClickSelectItemAt " + std::to_string(index));
    if (index == selectedIndex || index < 0 || index >= count()) return;
    // Set before the refresh, because Bind compares each index with it to place the highlight.
    selectedIndex = index;
    // Binding shows the highlight of the chosen item only, on whichever cells are live.
    if (auto* adapter = gameObject().GetComponent<engine::RecyclingList>()) adapter->RefreshVisible();
    SoundChoice();
    engine::Transform* parent = transform().parent();
    if (auto* receiver = parent ? parent->gameObject().GetComponentInParent<ShopChoiceReceiver>() : nullptr) {
        Announce(*receiver, index);
    }
    if (onChosen) onChosen(index);
}

// Moves the highlight without sound, announcement or onChosen. An index that matches no record
// highlights nothing.
void ShopItemListBase::SetIndexClicked(int index) {
    selectedIndex = index;
    Rebuild();
}

void ShopSkinListView::InitData(std::vector<ShopSkinEntity> data) {
    Data = std::move(data);
    Rebuild();
}

bool ShopSkinListView::Load(const std::string& text) { return ParseList<ShopSkinJsonList>(text, Data, &IsDecimal); }

// Data is read without a range check; FillRow calls this only for indices below count().
void ShopSkinListView::Bind(ShopEntityViewHolder& cell, int index) {
    cell.Show(index, Data[index].cover, index == selectedIndex);
    cell.ShowName(Data[index].name);
}

void ShopEquipListView::InitData(std::vector<ShopEquipEntity> data) {
    Data = std::move(data);
    Rebuild();
}

bool ShopEquipListView::Load(const std::string& text) { return ParseList<ShopEquipJsonList>(text, Data, &IsDecimal); }

void ShopEquipListView::Bind(ShopEntityViewHolder& cell, int index) {
    cell.Show(index, Data[index].cover, index == selectedIndex);
    cell.ShowName(Data[index].name);
    // Another kind of cell still gets its picture and name, just no property or price.
    if (auto* equip = dynamic_cast<ShopEquipEntityViewHolder*>(&cell)) equip->ShowProperty(Data[index].property);
}
