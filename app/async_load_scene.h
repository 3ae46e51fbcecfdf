#pragma once
// The loading overlay of the trivia scene: shows a science tip and eases a bar while the
// galaxy map loads in the background, then opens the map half a second after the bar is full.
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class AsyncLoadScene : public engine::Component {
public:
    static constexpr int TipCount = 21;  // terms science_0 to science_20
    static constexpr float OpeningDelay = 0.5f;

    std::shared_ptr<engine::AsyncOperation> operation;
    bool isLoading = false;
    float targetValue = 0.0f;
    float loadingValue = 0.0f;
    float loadingSpeed = 4.0f;
    engine::Ref<engine::GameObject> loadUI;
    engine::Ref<engine::Image> loadProgress;
    engine::Ref<engine::Text> loadText;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowTip();
    engine::Routine Opening();
};
