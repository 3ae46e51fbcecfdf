#pragma once
// Draws a line under a text from its letter `underlineStart` to its end (a link-like label),
// where the platform actually laid those letters out; follows the text as it changes.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class Underline : public engine::Component {
public:
    int underlineStart = 0;

    // The line's own object, made when the component starts.
    engine::RectTransform* line() const { return lineRect_.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::RectTransform> lineRect_;
    engine::Ref<engine::Image> lineImage_;
};
