#pragma once
// A small stroke font for amounts shown in the 3D view ("+12.5K"): digits, '+', '.', the unit
// letters and the blank, each drawn as straight bars. Other characters are left out.
#include <string_view>

#include "engine/render/mesh.h"

namespace assets {

// Replaces the mesh's content with the text, `height` tall, centred on the origin in the xy
// plane, facing -z (towards a camera that looks along +z).
void BuildStrokeText(engine::Mesh& mesh, std::string_view text, float height);

}  // namespace assets
