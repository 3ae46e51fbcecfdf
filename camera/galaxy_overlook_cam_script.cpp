/*
 * Decides which galaxies get a label in the overview and how large each label is drawn. Prepare
 * turns the saved record into percentArray through Percentages, and Visible reads that array for
 * both StartsShown and Reveal, so the percentages have to be in place before the labels are shown.
 * Size works separately, from the camera distance alone.
 */
#include "camera/galaxy_overlook_cam_script.h"

#include <cmath>

#include "core/all_planet_data.h"
#include "core/game_data.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace {

engine::GameObject* Child(engine::GameObject& parent, std::string_view name) {
    for (engine::Transform* child : parent.transform().children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
    }
    return nullptr;
}

}  // namespace

std::array<int, 6> GalaxyOverlookCamScript::Percentages(const AllPlanetData& record) {
    std::array<int, 6> percent{};
    // Galaxies count from 1 and slots from 0, so galaxy 1 fills slot 0; a galaxy without a list
    // keeps its initial 0.
    for (int galaxy = 1; galaxy <= static_cast<int>(percent.size()); ++galaxy) {
        const auto* list = record.PlanetList(galaxy);
        if (!list) continue;
        const auto bodies = static_cast<size_t>(GameData::BodyCountOf(galaxy));
        int& slot = percent[static_cast<size_t>(galaxy - 1)];
        if (list->size() == bodies && list->back().isMaxGrade) {
            slot = 100;
        } else {
            // Dividing by one more than the body count keeps a full list below 100 until its last
            // body is at top grade: 9 of 9 bodies give 900 / 10 = 90. The clamp below holds a list
            // longer than the catalogue at 100.
            const float share = static_cast<float>(list->size()) * 100.0f / static_cast<float>(bodies + 1);
            slot = std::min(100, static_cast<int>(std::trunc(share)));
        }
    }
    return percent;
}

void GalaxyOverlookCamScript::Prepare() {
    // With nothing stored, percentArray is left as it was; from its initial zeros, only the label
    // at index 0 is visible.
    if (engine::PlayerPrefs::GetString(std::string(GameData::ALL_GAME_DATA), "").empty()) return;
    percentArray = Percentages(GameData::GetAllGameData());
}

engine::Text* GalaxyOverlookCamScript::LabelText(engine::GameObject& label) const {
    engine::GameObject* name = Child(label, "Name");
    return name ? name->GetComponent<engine::Text>() : nullptr;
}

std::string GalaxyOverlookCamScript::NameTerm(const engine::Transform& target) const {
    return target.gameObject().name();
}

bool GalaxyOverlookCamScript::Visible(size_t index) const {
    // The threshold is strict: 80 stays hidden and 81 shows. An index past the six slots is hidden
    // too.
    return index == 0 || (index < percentArray.size() && percentArray[index] > kShowPercent);
}

// Only the label that came back takes the rule: applying it to every label would show those of
// galaxies off the screen (at the edge) whenever a galaxy without a label is in view.
void GalaxyOverlookCamScript::Reveal(size_t index) {
    if (indicatorList[index]) indicatorList[index]->SetActive(Visible(index));
}

// The label at this index must exist, as it is dereferenced unchecked, while its children and text
// may be missing. At distance 12.5, t is 0.5: the name height is 67.5, the arrow height 17.5 and
// the font size 45, or 36 for any label but the first.
void GalaxyOverlookCamScript::Size(size_t index, float distance) {
    engine::GameObject& label = *indicatorList[index];
    const float t = (15.0f - (distance - 5.0f)) / 15.0f;
    const bool near = distance < 20.0f;
    const float nameHeight = near ? t * 35.0f + 50.0f : (20.0f - (distance - 20.0f)) / 20.0f * 50.0f + 50.0f;
    int fontSize = near ? static_cast<int>(t * 50.0f) + 20 : 20;
    if (index > 0) fontSize = static_cast<int>(static_cast<float>(fontSize) * 0.8f);
    if (engine::GameObject* name = Child(label, "Name")) SetLocalHeight(*name, nameHeight);
    if (engine::GameObject* arrow = Child(label, "Arrow")) SetLocalHeight(*arrow, t * 35.0f);
    if (engine::Text* text = nameTextList[index].get()) text->fontSize = fontSize;
}
