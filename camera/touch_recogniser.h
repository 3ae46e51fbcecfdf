#pragma once
// What the three gesture recognisers share: the tests on the first touch, and the pinch
// that remembers the previous pair of touches between frames. The first two recognisers can
// also pinch-scale a chosen model.
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {
class GameObject;
}

class TouchRecogniser : public engine::Component {
public:
    engine::Touch oldTouch1, oldTouch2;
    float minScale;
    float maxScale;
    float scaleSpeed = 0.4f;
    engine::vec3 mouseDelta{0.0f};

    bool IsTouchValid();
    bool IsTouchBegan();
    bool IsTouchMove();
    bool IsTouchEnd();
    engine::vec3 GetTouchPosition();
    engine::vec3 GetTouchDeltaPosition();

protected:
    TouchRecogniser(float minScaleLimit, float maxScaleLimit) : minScale(minScaleLimit), maxScale(maxScaleLimit) {}

    // One pinch frame with two touches: the previous and the current finger distance, or
    // false when touch 1 has just begun (the pair is only remembered) or has ended.
    bool ReadPinch(float& oldDistance, float& newDistance);
    void RememberPair();
};

class ModelTouchRecogniser : public TouchRecogniser {
public:
    engine::Ref<engine::GameObject> selectedGO;

    void ChooseSelectedMode(engine::GameObject* modelGo) { selectedGO = modelGo; }
    // Spreading the fingers grows the chosen model, within minScale and maxScale per axis.
    void DoModelScale();

protected:
    ModelTouchRecogniser() : TouchRecogniser(0.05f, 2.0f) {}
};

// The scene's one recogniser of a kind: the latest to wake is the instance, and disabling it
// ends a touch in progress (its `TouchUpEvent`).
template <typename Self, typename Base>
class SingleRecogniser : public Base {
public:
    static Self* GetInstance() { return instance_.get(); }

protected:
    using Base::Base;
    void Awake() override { instance_ = static_cast<Self*>(this); }
    void OnDisable() override { Self::TouchUpEvent.Invoke(); }
    void OnDestroy() override {
        if (instance_ == static_cast<Self*>(this)) instance_ = nullptr;
    }

private:
    static inline engine::Ref<Self> instance_;
};
