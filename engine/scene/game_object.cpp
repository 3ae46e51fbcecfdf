/*
 * Turns changes to an object's own flag, parent or components into updates of the world and of the
 * version counter on its tree's root. Active changes and parent changes both end in
 * RefreshActiveInHierarchy, which calls the world only when the effective state differs.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::ReleaseAll() {
    for (auto& component : components_) component->ReleaseLiveness();
    transform_.ReleaseLiveness();
    ReleaseLiveness();
}

void GameObject::SetTag(std::string tag) {
    tag_ = std::move(tag);
    world_->tagged_.clear();
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* child : transform_.children()) child->gameObject().SetLayerRecursively(layer);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // The owner must be set before Register, which receives a component that reaches the world
    // through it.
    added.owner_ = this;
    components_.push_back(std::move(component));
    // Kept answers can be null, and a stale null would hide the new component from GetComponent.
    ForgetLookups();
    world_->Register(added);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::NoteBranchChange() {
    Transform* root = &transform_;
    while (root->parent()) root = root->parent();
    ++root->gameObject().branchVersion_;
}

// The tree the object leaves changes too.
void GameObject::OnParentLeaving() { NoteBranchChange(); }

void GameObject::OnParentChanged(bool wasRoot) {
    // The set of roots changes only if the object was a root or has just become one, not on a move
    // between two parents.
    if (wasRoot || !transform_.parent()) world_->rootsChanged_ = true;
    ++world_->hierarchyVersion_;
    // OnParentLeaving counted the change on the old tree's root; by now the walk up ends at the
    // new one.
    NoteBranchChange();
    RefreshActiveInHierarchy();
}

void GameObject::OnSiblingMoved() { NoteBranchChange(); }

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // Reads the parent's stored state rather than walking up, so a parent must be up to date
    // before its children. An object with activeSelf_ true under an inactive parent gives false.
    const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    NoteBranchChange();
    if (now) {
        world_->OnActivated(*this);
    } else {
        std::vector<Component*> stopped;
        world_->OnDeactivated(*this, stopped);
        world_->StopRoutinesOf(stopped);
    }
}

GameObject* GameObject::Find(std::string_view path) {
    Transform* found = transform_.Find(path);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace engine
