#pragma once
// Pointers (raw or owning) in creation order, each beside its creation number. One leaves by
// emptying its slot, found by its number, and the list closes its gaps once they are half of it,
// so that a long list (every object or component of a galaxy) is not walked for each one that
// goes. Readers skip empty slots.
#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine {

template <typename Slot>
class CreationList {
public:
    // Numbers only grow.
    void Add(Slot item, uint64_t number) {
        items_.push_back(std::move(item));
        numbers_.push_back(number);
    }
    void Remove(uint64_t number) {
        const auto at = std::lower_bound(numbers_.begin(), numbers_.end(), number);
        if (at == numbers_.end() || *at != number) return;
        Slot& slot = items_[static_cast<size_t>(at - numbers_.begin())];
        if (!slot) return;
        slot = nullptr;
        if (++gaps_ * 2 > items_.size()) Compact();
    }
    template <typename Predicate>
    void RemoveIf(Predicate leaves) {
        for (Slot& slot : items_) {
            if (slot && leaves(*slot)) slot = nullptr;
        }
        Compact();
    }
    void clear() {
        items_.clear();
        numbers_.clear();
        gaps_ = 0;
    }
    // Slots, empty ones included.
    size_t size() const { return items_.size(); }
    // Those that are not empty.
    size_t count() const { return items_.size() - gaps_; }
    const Slot& operator[](size_t index) const { return items_[index]; }
    std::span<const Slot> items() const { return items_; }

private:
    void Compact() {
        size_t kept = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]) continue;
            if (kept != i) items_[kept] = std::move(items_[i]);
            numbers_[kept] = numbers_[i];
            ++kept;
        }
        items_.resize(kept);
        numbers_.resize(kept);
        gaps_ = 0;
    }

    std::vector<Slot> items_;
    std::vector<uint64_t> numbers_;
    size_t gaps_ = 0;
};

}  // namespace engine
