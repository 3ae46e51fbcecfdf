#pragma once
// The desktop's answer to where a text's letters are: the same shaping, line breaks and
// alignment the UI renderer draws with. Without fonts it answers nothing, as texts draw nothing.
#include <memory>

#include "engine/ui/text_geometry.h"

namespace engine {

struct Typesetter;

class ShapedTextGeometry : public TextGeometrySource {
public:
    ShapedTextGeometry(std::shared_ptr<Typesetter> typesetter, bool fonts)
        : typesetter_(std::move(typesetter)), fonts_(fonts) {}

    TextGeometry Layout(const Text& text) const override;

private:
    std::shared_ptr<Typesetter> typesetter_;
    bool fonts_;
};

}  // namespace engine
