/*
 * Builds a message label on a canvas of its own and shows it for as long as PlayerPrefs reports a
 * commit error. Create assembles the objects with the label hidden and hands it to the component;
 * from then on Update polls the error and switches the label to match.
 */
#include "engine/app/save_warning.h"

#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

SaveWarning& SaveWarning::Create(World& world) {
    GameObject& root = world.CreateObject(kObjectName);
    root.AddComponent<Canvas>()->sortingOrder = 1000;
    root.AddComponent<RectTransform>();
    GameObject& label = world.CreateObject("Label", &root.transform());
    // The offset is to the label's middle, so half the height is added to the gap: 184 + 56 / 2 =
    // 212 below the top edge.
    label.AddComponent<RectTransform>()->SetAnchored({0.5f, 1.0f}, {0.0f, -(kTopGap + kHeight / 2.0f)}, {kWidth, kHeight});
    // A dark pill of its own, so the line reads over whatever the screen shows there.
    Image* backdrop = label.AddComponent<Image>();
    backdrop->sprite = world.resources().Load<Sprite>("UI/Pill");
    backdrop->color = vec4(0.04f, 0.05f, 0.12f, 0.9f);
    backdrop->raycastTarget = false;  // taps reach what lies under it
    GameObject& line = world.CreateObject("Text", &label.transform());
    line.AddComponent<RectTransform>()->Stretch();
    Text* text = line.AddComponent<Text>();
    text->text = kMessage;
    text->fontSize = 24;
    text->color = vec4(1.0f, 0.78f, 0.3f, 1.0f);
    label.SetActive(false);
    world.DontDestroyOnLoad(root);
    // The component sits on the root, so hiding the label leaves the object that runs Update
    // active.
    SaveWarning& warning = *root.AddComponent<SaveWarning>();
    warning.label_ = &label;
    return warning;
}

void SaveWarning::Update() {
    const bool failing = !PlayerPrefs::CommitError().empty();
    if (label_->activeSelf() != failing) label_->SetActive(failing);
}

}  // namespace engine
