#pragma once
// Small opaque objects under one parent that share a mesh, a material and a layer (the
// pieces of one layer of a body), merged once into a vertex buffer in the parent's space.
// The merge is redone only when a member moves, changes its tint, comes or goes, or the mesh
// changes; a still group costs one draw a frame and no copying, however its parent moves.
//
// Each frame: Begin, Add for every member in scene order, Refresh, then Draw per camera.
#include <cstdint>
#include <vector>

#include "engine/platform/sdl/frustum.h"
#include "engine/platform/sdl/gl_api.h"
#include "engine/platform/sdl/merged_geometry.h"
#include "engine/platform/sdl/stream_buffer.h"
#include "engine/scene/math.h"

namespace engine {

class Mesh;
class Transform;

class MergedGroup {
public:
    MergedGroup();
    ~MergedGroup();
    MergedGroup(const MergedGroup&) = delete;
    MergedGroup& operator=(const MergedGroup&) = delete;

    void Begin() { incoming_.clear(); }
    void Add(const Transform& member, vec4 tint);
    bool empty() const { return incoming_.empty(); }
    // Re-merges when this frame's members differ from the merged ones.
    void Refresh(const Mesh& mesh);
    // Draws the members inside the frustum, whose planes are given in the parent's space
    // (PlanesOf view-projection times the parent's matrix). Returns the members drawn.
    int Draw(const FrustumPlanes& planes);
    int size() const { return static_cast<int>(members_.size()); }
    int culledLastDraw() const { return culled_; }

private:
    // A member's local placement and tint: compared bit for bit to find changes.
    struct Member {
        vec3 position;
        quat rotation;
        vec3 scale;
        vec4 tint;
        bool operator==(const Member&) const = default;
    };
    std::vector<Member> members_;
    std::vector<Member> incoming_;
    std::vector<vec4> bounds_;  // per member: parent-space centre and radius
    const Mesh* mesh_ = nullptr;
    std::uint32_t meshVersion_ = 0;
    GLsizei indicesPerMember_ = 0;
    MergedGeometry geometry_;
    std::vector<std::uint32_t> visible_;
    GLuint vao_ = 0;
    StreamBuffer vertexBuffer_{GL_ARRAY_BUFFER};
    StreamBuffer indexBuffer_{GL_ELEMENT_ARRAY_BUFFER};
    StreamBuffer visibleBuffer_{GL_ELEMENT_ARRAY_BUFFER};
    int culled_ = 0;
};

}  // namespace engine
