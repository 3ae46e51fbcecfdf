/*
 * Pairs each running load with the address of the field it will fill.
 */
#include "services/clip_requests.h"

// `field` must stay alive and in place until its load is done.
void ClipRequests::Request(engine::Resources& resources, std::string_view path, std::shared_ptr<engine::AudioClip>& field) {
    loads_.push_back({resources.LoadAsync(path), &field});
}

bool ClipRequests::Poll() {
    bool arrived = false;
    std::erase_if(loads_, [&arrived](const Load& load) {
        if (!load.request->isDone) return false;
        *load.field = load.request->As<engine::AudioClip>();
        // A load that ended without a clip sets null and leaves the list, but does not count as
        // arrived.
        arrived = arrived || *load.field != nullptr;
        return true;
    });
    return arrived;
}
