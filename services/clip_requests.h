#pragma once
// Clips asked for by resource path and handed to their fields when they arrive: generated clips
// are made on a loader thread, so a component never waits for one in its first frame.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"

class ClipRequests {
public:
    void Request(engine::Resources& resources, std::string_view path, std::shared_ptr<engine::AudioClip>& field);
    // Fills the fields of the loads that are done; true when one arrived.
    bool Poll();
    bool pending() const { return !loads_.empty(); }

private:
    struct Load {
        std::shared_ptr<engine::ResourceRequest> request;
        std::shared_ptr<engine::AudioClip>* field;
    };
    std::vector<Load> loads_;
};
