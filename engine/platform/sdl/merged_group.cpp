/*
 * Merges the members gathered in a frame into one vertex and index buffer, then draws them with
 * one call per camera. Add fills incoming_, Refresh compares it with members_ and rebuilds only on
 * a difference, and Draw culls each member by its sphere. Members lie in equal runs of
 * indicesPerMember_ indices, in the order of bounds_, which lets Draw pick them out.
 */
#include "engine/platform/sdl/merged_group.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace engine {

MergedGroup::MergedGroup() = default;

MergedGroup::~MergedGroup() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void MergedGroup::Add(const Transform& member, vec4 tint) {
    const vec3 scale = member.localScale();
    // Written as a negated comparison so that a NaN scale is dropped as well.
    if (!(glm::dot(scale, scale) > 1e-12f)) return;  // parked pieces sit at zero scale
    incoming_.push_back({member.localPosition(), member.localRotation(), scale, tint});
}

void MergedGroup::Refresh(const Mesh& mesh) {
    if (&mesh == mesh_ && mesh.version == meshVersion_ && incoming_ == members_) return;
    mesh_ = &mesh;
    meshVersion_ = mesh.version;
    // Swapping reuses both allocations; Begin clears the old list next frame.
    members_.swap(incoming_);
    indicesPerMember_ = static_cast<GLsizei>(mesh.indices.size());
    const float meshRadius = mesh.BoundingRadius();
    geometry_.Clear();
    bounds_.clear();
    for (const Member& member : members_) {
        geometry_.Append(mesh, Trs(member.position, member.rotation, member.scale), member.tint);
        const vec3 size = glm::abs(member.scale);
        // The largest axis bounds any rotation: radius 0.5 at scale (1, -3, 2) gives 1.5.
        bounds_.emplace_back(member.position, meshRadius * std::max({size.x, size.y, size.z}));
    }
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        // The attribute pointers take the array buffer bound at this moment, so the order is
        // vertex array, buffer, layout.
        glBindVertexArray(vao_);
        vertexBuffer_.Bind();
        SetMergedVertexLayout();
    }
    glBindVertexArray(vao_);
    vertexBuffer_.Upload(geometry_.vertices.data(), geometry_.vertices.size() * sizeof(MergedVertex));
    indexBuffer_.Upload(geometry_.indices.data(), geometry_.indices.size() * sizeof(std::uint32_t));
    geometry_.vertices.clear();  // on the GPU now; the indices stay for partial draws
}

int MergedGroup::Draw(const FrustumPlanes& planes) {
    visible_.clear();
    culled_ = 0;
    const auto perMember = static_cast<std::ptrdiff_t>(indicesPerMember_);
    const auto indicesOf = [&](size_t member) { return geometry_.indices.begin() + static_cast<std::ptrdiff_t>(member) * perMember; };
    // The visible members' indices are copied only once one is culled: usually none is.
    for (size_t i = 0; i < bounds_.size(); ++i) {
        if (SphereVisible(planes, vec3(bounds_[i]), bounds_[i].w)) {
            if (culled_ > 0) visible_.insert(visible_.end(), indicesOf(i), indicesOf(i + 1));
            continue;
        }
        // The first culled member copies everything before it. With member 2 of 5 culled, members
        // 0 and 1 are copied here, then 3 and 4 are appended above.
        if (culled_++ == 0) visible_.assign(indicesOf(0), indicesOf(i));
    }
    const int drawn = static_cast<int>(bounds_.size()) - culled_;
    if (drawn == 0) return 0;
    glBindVertexArray(vao_);
    if (culled_ == 0) {
        // An earlier camera's draw may have left visibleBuffer_ in this vertex array.
        indexBuffer_.Bind();
    } else {
        visibleBuffer_.Upload(visible_.data(), visible_.size() * sizeof(std::uint32_t));
    }
    const size_t count = culled_ == 0 ? geometry_.indices.size() : visible_.size();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, nullptr);
    return drawn;
}

}  // namespace engine
