#pragma once
// A list of listeners raised in the order they were added. Listeners may add listeners or
// clear the list while it is being raised: the ones added are first raised the next time,
// and a cleared list stops the raise. Raising never allocates.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace CelestialMechanics {

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::make_shared<Listener>(std::move(listener))); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
            // Held by a second owner so the list may change under the running listener.
            const std::shared_ptr<Listener> listener = listeners_[i];
            (*listener)(args...);
        }
    }

private:
    std::vector<std::shared_ptr<Listener>> listeners_;
};

// Raised with the true anomaly in radians.
using OrbitEvent = Event<double>;

}  // namespace CelestialMechanics
