/*
 * Stores placement relative to the parent and derives world values lazily. Setters mark the branch
 * dirty, and the next read of a world value recomputes the matrix and rotation, going up through
 * dirty ancestors first. World setters convert into the parent's space and then use the local
 * setters. Changes of parent or sibling order are reported to the owning object, which updates the
 * tree's version and active state.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

void Transform::MarkDirty() {
    // This holds because reading a world value cleans the ancestors before the transform itself,
    // so a clean transform has no dirty ancestor.
    if (dirty_) return;  // descendants are already dirty too
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::SetLocalPosition(vec3 position) {
    localPosition_ = position;
    // Clearing the flag gets past the early return in MarkDirty, so the children are visited even
    // if this transform was already dirty.
    dirty_ = false;
    MarkDirty();
}

void Transform::SetLocalRotation(quat rotation) {
    localRotation_ = glm::normalize(rotation);
    dirty_ = false;
    MarkDirty();
}

void Transform::SetLocalScale(vec3 scale) {
    localScale_ = scale;
    dirty_ = false;
    MarkDirty();
}

const mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        const mat4 local = localMatrix();
        if (parent_) {
            worldMatrix_ = parent_->localToWorldMatrix() * local;
            // The rotation is cached as its own product because the matrix also contains scale.
            // The parent was refreshed on the line above, so this call finds it clean.
            worldRotation_ = parent_->rotation() * localRotation_;
        } else {
            worldMatrix_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return worldMatrix_;
}

vec3 Transform::position() const { return vec3(localToWorldMatrix()[3]); }

quat Transform::rotation() const {
    localToWorldMatrix();
    return worldRotation_;
}

vec3 Transform::lossyScale() const {
    const mat4& m = localToWorldMatrix();
    // The columns are the local axes in world space, so their lengths are the scale. Lengths carry
    // no sign: a root with scale -2 on x reads as 2.
    return {glm::length(vec3(m[0])), glm::length(vec3(m[1])), glm::length(vec3(m[2]))};
}

void Transform::SetPosition(vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(quat rotation) {
    // World rotation is parent times local, so the local one is the parent's inverse times the
    // wanted world rotation.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::Rotate(vec3 degrees, bool worldSpace) {
    const quat turn = Euler(degrees);
    if (worldSpace) {
        // A turn multiplied on the left acts about the world axes, on the right about the local
        // axes.
        SetRotation(turn * rotation());
    } else {
        SetLocalRotation(localRotation_ * turn);
    }
}

void Transform::LookAt(vec3 target, vec3 worldUp) { SetRotation(LookRotation(target - position(), worldUp)); }

// Only unlinks the two sides; the caller has to mark the transform dirty and notify the owner.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // World values are read while the old parent is still linked, as they cannot be derived after
    // the detach.
    const vec3 worldPosition = position();
    const quat worldRotation = rotation();
    const vec3 worldScale = lossyScale();
    const bool wasRoot = parent_ == nullptr;
    // Must come before the detach, since it walks up the parent links to find the root of the tree
    // being left.
    owner_->OnParentLeaving();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        const vec3 parentScale = parent_ ? parent_->lossyScale() : vec3(1.0f);
        // Dividing gives the local scale: world 2 under a parent of 4 becomes 0.5. The lower bound
        // avoids a division by zero under a parent scaled to 0.
        localScale_ = worldScale / glm::max(parentScale, vec3(1e-12f));
        localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation;
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    }
    dirty_ = false;
    MarkDirty();
    // Called last because it reads the new parent link to refresh the root list and the active
    // state.
    owner_->OnParentChanged(wasRoot);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

size_t Transform::SiblingCount() const {
    if (parent_) return parent_->children_.size();
    // A root counts as its own single sibling, so SetAsLastSibling asks for index 0, and
    // SetSiblingIndex then does nothing for it.
    return 1;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index applies to the list without this transform. Moving A to 2 in A, B, C inserts it
    // after B and C; 5 is clamped to the same place, and a negative index becomes 0.
    const auto clamped = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(clamped), this);
    owner_->OnSiblingMoved();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // Each pass takes one name: "A/B" looks for A, then for B below it. The first child with a
    // matching name is followed without backtracking, so a later sibling of the same name is not
    // tried. An empty path returns this transform.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at the transform itself, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

}  // namespace engine
