#pragma once
// Pointers in creation order, each beside its creation number. One leaves by emptying its slot,
// found by its number, and the list closes its gaps once they are half of it, so that a long
// list (every component of a galaxy) is not walked for each object that goes. Readers skip
// empty slots.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

template <typename T>
class CreationList {
public:
    // Numbers only grow.
    void Add(T* item, uint64_t number) {
        items_.push_back(item);
        numbers_.push_back(number);
    }
    void Remove(uint64_t number) {
        const auto at = std::lower_bound(numbers_.begin(), numbers_.end(), number);
        if (at == numbers_.end() || *at != number) return;
        T*& slot = items_[static_cast<size_t>(at - numbers_.begin())];
        if (!slot) return;
        slot = nullptr;
        if (++gaps_ * 2 > items_.size()) Compact();
    }
    template <typename Predicate>
    void RemoveIf(Predicate leaves) {
        for (T*& slot : items_) {
            if (slot && leaves(*slot)) slot = nullptr;
        }
        Compact();
    }
    size_t size() const { return items_.size(); }
    T* operator[](size_t index) const { return items_[index]; }
    std::span<T* const> items() const { return items_; }

private:
    void Compact() {
        size_t kept = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]) continue;
            items_[kept] = items_[i];
            numbers_[kept] = numbers_[i];
            ++kept;
        }
        items_.resize(kept);
        numbers_.resize(kept);
        gaps_ = 0;
    }

    std::vector<T*> items_;
    std::vector<uint64_t> numbers_;
    size_t gaps_ = 0;
};

}  // namespace engine
