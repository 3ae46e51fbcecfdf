#pragma once
// Placement of a scene object: local position, rotation and scale under a parent.
// World values are derived on demand and cached until this transform or an ancestor moves.
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/math.h"

namespace engine {

class GameObject;

class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    vec3 localPosition() const { return localPosition_; }
    quat localRotation() const { return localRotation_; }
    vec3 localScale() const { return localScale_; }
    vec3 localEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalPosition(vec3 position);
    void SetLocalRotation(quat rotation);
    void SetLocalScale(vec3 scale);
    void SetLocalEulerAngles(vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    vec3 position() const;
    quat rotation() const;
    vec3 lossyScale() const;
    vec3 eulerAngles() const { return ToEuler(rotation()); }
    void SetPosition(vec3 position);
    void SetRotation(quat rotation);
    void SetEulerAngles(vec3 degrees) { SetRotation(Euler(degrees)); }

    vec3 forward() const { return rotation() * vec3(0, 0, 1); }
    vec3 right() const { return rotation() * vec3(1, 0, 0); }
    vec3 up() const { return rotation() * vec3(0, 1, 0); }

    const mat4& localToWorldMatrix() const;
    mat4 localMatrix() const { return Trs(localPosition_, localRotation_, localScale_); }
    mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    vec3 TransformPoint(vec3 point) const { return vec3(localToWorldMatrix() * vec4(point, 1)); }
    vec3 InverseTransformPoint(vec3 point) const { return vec3(worldToLocalMatrix() * vec4(point, 1)); }
    vec3 TransformDirection(vec3 direction) const { return rotation() * direction; }

    // Turns by Euler angles in degrees, about the local axes or the world axes.
    void Rotate(vec3 degrees, bool worldSpace = false);
    void LookAt(vec3 target, vec3 worldUp = vec3(0, 1, 0));

    Transform* parent() const { return parent_; }
    // Keeps the world placement by default, like moving an object in a scene tree;
    // with worldPositionStays = false the local values are kept instead.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Child lookup by a path of names, "ProgressBg/GradeText"; inactive children are found too.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void DetachFromParent();
    size_t SiblingCount() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    vec3 localPosition_{0.0f};
    quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    vec3 localScale_{1.0f};
    mutable mat4 worldMatrix_{1.0f};
    mutable quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool dirty_ = true;
};

}  // namespace engine
