#pragma once
// A body's generated models, as prefabs:
//  * separated model of layer k: the root, named like its path's last part, holds the piece
//    container (a child of that name; child 1 after an "Anchor" for the double star; the root
//    itself for the triple star) whose children are the layer's pieces, child 0 first, each a
//    tile resting in its place on the layer's shell or ring, hidden until the body shows it;
//  * whole model of layer k: one object drawing layers 1 ... k as one mesh: the outermost full
//    shell as a smooth lit surface in the layer's colours (hiding the shells inside it), the
//    layers outside it (clouds, rings) as their tiles baked into place; a star also glows.
// Making a prefab does the work (layout, colours, meshes) and may run on a loader thread;
// instantiating it only creates the scene objects.
#include <memory>
#include <vector>

#include "assets/body_model_path.h"
#include "engine/resources/resources.h"

namespace assets {

struct BodyModelPlan {
    BodyPart body;
    std::vector<int> pieces;  // this body's pieces of layer k at k - 1

    int layerCount() const { return static_cast<int>(pieces.size()); }
};

// Null when the body has no such layer.
std::shared_ptr<engine::Prefab> MakeSeparatedModel(const BodyModelPlan& plan, int layer);
std::shared_ptr<engine::Prefab> MakeWholeModel(const BodyModelPlan& plan, int layer);

}  // namespace assets
