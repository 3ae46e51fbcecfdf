#pragma once
// A scene object: name, tag, layer, active flag, a transform and its components.
// Objects are created and owned by a World; hold them across frames as Ref<GameObject>.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;
class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The tag of every new object.
    static constexpr std::string_view kUntagged = "Untagged";
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Layer of this object and every descendant (templates set whole branches at once).
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // True once Destroy was asked for, until the object is gone at the end of the frame.
    bool isPendingDestroy() const { return pendingDestroy_; }
    // On a root: counts changes to the shape and the taking part of the tree it holds (what
    // the world's hierarchy version counts, and who is active, enabled, awake or destroyed,
    // and sibling order), so a cache of one tree (the UI's hit list of a canvas) outlives
    // the changes elsewhere.
    uint64_t branchVersion() const { return branchVersion_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // The first component that is a T. Each type's answer is kept until the components
    // change, as the UI and the game ask the same objects for the same types every frame.
    template <typename T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& known : lookups_) {
            if (known.type == type) return static_cast<T*>(known.match);
        }
        T* match = nullptr;
        for (const auto& component : components_) {
            if ((match = dynamic_cast<T*>(component.get()))) break;
        }
        lookups_.push_back({type, const_cast<void*>(static_cast<const void*>(match))});
        return match;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        return matches;
    }
    // Searches this object, then its descendants depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* found = t->gameObject().template GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Path lookup below this object ("ProgressBg/GradeText").
    GameObject* Find(std::string_view path);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    void Attach(std::unique_ptr<Component> component);
    void OnParentLeaving();
    void OnParentChanged(bool wasRoot);
    void OnSiblingMoved();
    // Counts a change in this object's tree on its root.
    void NoteBranchChange();
    void RefreshActiveInHierarchy();
    void ReleaseAll();
    // After a component came or left.
    void ForgetLookups() { lookups_.clear(); }

    World* world_;
    Transform transform_;
    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool keptAcrossScenes_ = false;
    int sceneHandle_ = 0;
    uint64_t branchVersion_ = 0;
    uint64_t number_ = 0;  // in the world's creation order
    std::vector<std::unique_ptr<Component>> components_;
    // Answers of GetComponent by the asked type's identity (a type seen under two identities
    // is only looked up twice).
    struct Lookup {
        const std::type_info* type;
        void* match;
    };
    mutable std::vector<Lookup> lookups_;
};

}  // namespace engine
