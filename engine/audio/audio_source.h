#pragma once
// A source of sound on an object: one clip that plays (looping or not) at a
// volume, plus one-shots that overlap with it. The audio back end plays what the
// sources ask for; without one (headless, no device) sources still keep their state.
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace gb {

class AudioSource : public Component {
public:
    AudioSource() : Component("AudioSource") {}

    const std::string& clip() const { return clip_; }
    void set_clip(std::string_view clip) { clip_ = clip; }
    bool loop() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void set_volume(float volume);

    void play();
    void pause();
    void unpause();
    void stop();
    bool is_playing() const { return playing_ && !paused_; }
    bool is_paused() const { return paused_; }
    void play_one_shot(std::string_view clip, float volume_scale = 1.0f);

    void OnDisable() override;

private:
    std::string clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace gb
