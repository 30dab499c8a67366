#pragma once
// A sound emitter on an object: one clip that plays (looping or once), paused and
// resumed, at a volume from 0 to 1, plus any number of one-shots that overlap with
// it. Volume and mute apply at once to everything the source is playing.
// Disabling the source stops it.
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/core/component.h"

namespace gb {

class AudioSource : public Component {
public:
    AudioSource() : Component("AudioSource") {}
    explicit AudioSource(std::string clip) : Component("AudioSource"), clip_(std::move(clip)) {}

    const std::string& clip() const { return clip_; }
    // Another clip stops the one playing.
    void set_clip(std::string clip);
    bool loop() const { return loop_; }
    // For the next play.
    void set_loop(bool loop) { loop_ = loop; }

    float volume() const { return volume_; }
    // Clamped to 0..1.
    void set_volume(float volume);
    bool mute() const { return mute_; }
    void set_mute(bool mute);
    // What the back end hears: 0 while muted.
    float effective_volume() const { return mute_ ? 0.0f : volume_; }

    // From the start of the clip, in place of what the clip was doing; resumes paused one-shots.
    void play();
    void pause();
    void resume();
    // Stops the clip and every one-shot.
    void stop();
    // The clip is sounding: started, not paused, not stopped and not at its end.
    bool is_playing() const;
    bool is_paused() const { return paused_; }
    // Plays a clip once over whatever is playing, at the source's volume times volume_scale (0..1).
    void play_one_shot(std::string_view clip, float volume_scale = 1.0f);

    void OnDisable() override { stop(); }
    void OnDestroy() override { stop(); }

private:
    bool can_play(std::string_view clip) const;

    std::string clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool paused_ = false;
    VoiceId clip_voice_ = 0;
};

}  // namespace gb
