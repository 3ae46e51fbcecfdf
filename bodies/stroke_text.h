#pragma once
// A text drawn in the 3D view (the rising amount of a tap): its own mesh on its object's
// renderer, rebuilt when the text changes.
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Mesh;
}

class StrokeText : public engine::Component {
public:
    float height = 0.3f;

    void SetText(const std::string& text);
    const std::string& text() const { return text_; }

protected:
    void Awake() override;

private:
    std::string text_;
    std::shared_ptr<engine::Mesh> mesh_;
};
