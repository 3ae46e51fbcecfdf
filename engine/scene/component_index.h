#pragma once
// Lists of the live components of one type, kept by the world in creation order. A type is
// indexed the first time it is asked for (one cast per existing component) and its list then
// follows every component that comes or goes, so code that looks a type up every frame (the
// renderer, the UI, FindObjectOfType) visits only that type's components and casts nothing.
#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

template <typename T>
struct Indexed {
    Component* component;
    T* typed;
};

class ComponentIndexes {
public:
    // The index of T, made from `existing` (creation order, nulls skipped) on first use.
    template <typename T>
    std::span<const Indexed<T>> Of(std::span<Component* const> existing) {
        // By the address of the type's identity first: comparing identities may compare names.
        const std::type_info* identity = &typeid(T);
        for (const auto& [known, index] : byIdentity_) {
            if (known == identity) return static_cast<const TypedIndex<T>&>(*index).entries;
        }
        const std::type_index key(typeid(T));
        for (const auto& index : indexes_) {
            if (index->key != key) continue;
            byIdentity_.emplace_back(identity, index.get());
            return static_cast<const TypedIndex<T>&>(*index).entries;
        }
        auto made = std::make_unique<TypedIndex<T>>(key);
        for (Component* component : existing) {
            if (component && !component->isDestroyed()) made->Add(*component);
        }
        indexes_.push_back(std::move(made));
        byIdentity_.emplace_back(identity, indexes_.back().get());
        return static_cast<const TypedIndex<T>&>(*indexes_.back()).entries;
    }
    void Add(Component& component) {
        for (const auto& index : indexes_) index->Add(component);
    }
    void ForgetDestroyed() {
        for (const auto& index : indexes_) index->ForgetDestroyed();
    }

private:
    struct Index {
        explicit Index(std::type_index k) : key(k) {}
        virtual ~Index() = default;
        virtual void Add(Component& component) = 0;
        virtual void ForgetDestroyed() = 0;
        std::type_index key;
    };
    template <typename T>
    struct TypedIndex final : Index {
        using Index::Index;
        // Whether a component is a T depends on its own type alone, so each type that is not
        // one is cast once (a failed cast compares type names).
        void Add(Component& component) override {
            const std::type_info* type = &typeid(component);
            const auto known = std::lower_bound(notT.begin(), notT.end(), type, std::less<>());
            if (known != notT.end() && *known == type) return;
            if (T* typed = dynamic_cast<T*>(&component)) {
                entries.push_back({&component, typed});
            } else {
                notT.insert(known, type);
            }
        }
        void ForgetDestroyed() override {
            std::erase_if(entries, [](const Indexed<T>& e) { return e.component->isDestroyed(); });
        }
        std::vector<Indexed<T>> entries;
        std::vector<const std::type_info*> notT;  // sorted by address
    };
    std::vector<std::unique_ptr<Index>> indexes_;
    std::vector<std::pair<const std::type_info*, const Index*>> byIdentity_;
};

}  // namespace engine
