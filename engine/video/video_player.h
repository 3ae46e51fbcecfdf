#pragma once
// Plays a clip onto an image, on game time: Prepare asks the platform (the answer comes at the
// player's next frame), Play runs the clip from its start, looping when asked, and `texture`
// is the picture of the frame showing, kept on `targetImage`. Stop rewinds and drops the picture.
//
//   player->clip = clip;  player->isLooping = true;  player->Prepare();
//   ... once player->isPrepared(): player->targetImage = image;  player->Play();
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class Image;
class Sprite;
class VideoClip;

class VideoPlayer : public Component {
public:
    std::shared_ptr<VideoClip> clip;
    bool isLooping = false;
    Ref<Image> targetImage;

    void Prepare();
    void Play();
    void Stop();
    void SetDirectAudioMute(int track, bool mute);
    bool GetDirectAudioMute(int track) const;

    bool isPreparing() const { return state_ == State::Preparing; }
    bool isPrepared() const { return state_ == State::Prepared || state_ == State::Playing; }
    bool isPlaying() const { return state_ == State::Playing; }
    // Preparing found nothing the platform can play.
    bool failed() const { return state_ == State::Failed; }
    int frame() const { return frame_; }
    double time() const { return time_; }
    const std::shared_ptr<Sprite>& texture() const { return texture_; }

protected:
    void Update() override;

private:
    enum class State { Idle, Preparing, Prepared, Playing, Failed };
    void ShowFrame(int frame);

    State state_ = State::Idle;
    double time_ = 0.0;
    int frame_ = -1;
    std::shared_ptr<Sprite> texture_;
    std::vector<int> mutedTracks_;
};

}  // namespace engine
