#pragma once
// A multicast event the touch components raise to whoever listens. Handlers run in the order
// they subscribed. A subscription is a token that unsubscribes when it is reset or destroyed,
// so a component that dies with its world can never be called afterwards. A handler removed
// while the event is being raised is not called by that raise.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <typename... Args>
class TouchEvent {
    struct Entry {
        std::function<void(Args...)> handler;
        bool live = true;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

public:
    class Subscription {
    public:
        Subscription() = default;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Reset();
                entries_ = std::exchange(other.entries_, {});
                entry_ = std::exchange(other.entry_, {});
            }
            return *this;
        }
        ~Subscription() { Reset(); }

        bool active() const { return entry_ != nullptr; }
        void Reset() {
            if (!entry_) return;
            entry_->live = false;
            if (const auto entries = entries_.lock()) std::erase(*entries, entry_);
            entry_.reset();
            entries_.reset();
        }

    private:
        friend class TouchEvent;
        Subscription(std::weak_ptr<Entries> entries, std::shared_ptr<Entry> entry)
            : entries_(std::move(entries)), entry_(std::move(entry)) {}

        std::weak_ptr<Entries> entries_;
        std::shared_ptr<Entry> entry_;
    };

    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler)});
        entries_->push_back(entry);
        return Subscription(entries_, std::move(entry));
    }

    void Invoke(Args... args) const {
        if (entries_->empty()) return;
        // A copy, so handlers may subscribe and unsubscribe while this raise runs.
        const Entries snapshot = *entries_;
        for (const auto& entry : snapshot) {
            if (entry->live) entry->handler(args...);
        }
    }

    std::size_t subscriberCount() const { return entries_->size(); }

private:
    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};
