#pragma once
// Weak reference to a scene object or component. Reads as none once its target is destroyed,
// so "if it still exists" is `if (ref)`.
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target_(other.target_), token_(other.token_) {}

    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }

    T* get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <typename U>
    friend class Ref;

    void Reset(T* target) {
        target_ = target;
        token_ = target ? static_cast<const Object*>(target)->LivenessToken() : std::weak_ptr<const void>{};
    }

    T* target_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
