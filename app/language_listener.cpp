/*
 * Finds the listeners among the active components by a cast across to LanguageListener, then calls
 * them in a second pass.
 */
#include "app/language_listener.h"

#include <vector>

#include "engine/core/ref.h"
#include "engine/query/object_walk.h"

void LanguageListener::NotifyAll(const engine::World& world) {
    // Gathered first: a listener may build or destroy objects as it redraws.
    std::vector<std::pair<engine::Ref<engine::Component>, LanguageListener*>> listeners;
    engine::ForEachActiveComponent<engine::Component>(world, [&listeners](engine::Component& component) {
        if (auto* listener = dynamic_cast<LanguageListener*>(&component)) listeners.emplace_back(&component, listener);
    });
    for (const auto& [owner, listener] : listeners) {
        // Tested right before the call, as an earlier listener may have destroyed this one.
        if (owner) listener->OnLanguageChanged();
    }
}
