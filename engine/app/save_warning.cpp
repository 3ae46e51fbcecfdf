#include "engine/app/save_warning.h"

#include "engine/prefs/player_prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

SaveWarning& SaveWarning::Create(World& world) {
    GameObject& root = world.CreateObject(kObjectName);
    root.AddComponent<Canvas>()->sortingOrder = 1000;
    root.AddComponent<RectTransform>();
    GameObject& label = world.CreateObject("Label", &root.transform());
    label.AddComponent<RectTransform>()->SetAnchored({0.5f, 1.0f}, {0.0f, -(kTopGap + kHeight / 2.0f)}, {1000.0f, kHeight});
    Text* text = label.AddComponent<Text>();
    text->text = kMessage;
    text->fontSize = 30;
    text->color = vec4(1.0f, 0.78f, 0.3f, 1.0f);
    label.SetActive(false);
    world.DontDestroyOnLoad(root);
    SaveWarning& warning = *root.AddComponent<SaveWarning>();
    warning.label_ = &label;
    return warning;
}

void SaveWarning::Update() {
    const bool failing = !PlayerPrefs::CommitError().empty();
    if (label_->activeSelf() != failing) label_->SetActive(failing);
}

}  // namespace engine
