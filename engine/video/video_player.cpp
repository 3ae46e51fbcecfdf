/*
 * Moves a clip through its states and keeps the target image on the right picture. Prepare only
 * records the request; the next Update asks the platform, shows frame 0 and makes Play possible.
 * While playing, Update turns added-up game time into a frame number, and ShowFrame fetches that
 * picture.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_playback.h"

namespace engine {

void VideoPlayer::Prepare() {
    if (isPrepared()) return;
    state_ = State::Preparing;
}

void VideoPlayer::Play() {
    if (!isPrepared()) return;
    state_ = State::Playing;
}

void VideoPlayer::Stop() {
    state_ = State::Idle;
    time_ = 0.0;
    frame_ = -1;
    texture_.reset();
    if (targetImage) targetImage->sprite.reset();
}

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
    std::erase(mutedTracks_, track);
    if (mute) mutedTracks_.push_back(track);
}

bool VideoPlayer::GetDirectAudioMute(int track) const {
    return std::find(mutedTracks_.begin(), mutedTracks_.end(), track) != mutedTracks_.end();
}

void VideoPlayer::ShowFrame(int frame) {
    // Several updates can fall on one clip frame, so the picture is fetched only when the number
    // changes.
    if (frame == frame_) return;
    frame_ = frame;
    texture_ = world().videoPlayback().Picture(*clip, frame);
    if (targetImage) targetImage->sprite = texture_;
}

void VideoPlayer::Update() {
    if (state_ == State::Preparing) {
        const bool playable = clip && clip->Paintable() && world().videoPlayback().CanPlay(*clip);
        state_ = playable ? State::Prepared : State::Failed;
        if (playable) ShowFrame(0);
        return;
    }
    if (state_ != State::Playing || !clip) return;
    // An image assigned during play gets the picture here, even before the frame changes.
    if (targetImage && targetImage->sprite != texture_) targetImage->sprite = texture_;
    time_ += world().clock().deltaTime();
    const double length = clip->length();
    if (time_ >= length) {
        if (!isLooping) {
            time_ = length;
            state_ = State::Prepared;
            return;
        }
        time_ = std::fmod(time_, length);
    }
    // At 15 frames a second, 2.5 seconds gives frame 37; the clamp keeps rounding near the end
    // from reaching frameCount.
    ShowFrame(std::clamp(static_cast<int>(time_ * clip->frameRate), 0, clip->frameCount - 1));
}

}  // namespace engine
