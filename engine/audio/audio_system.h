#pragma once
// The audio model: the voices of every audio source, each a clip playing at the
// source's volume, forwarded to the back end. With no back end (the default, and
// headless machines without a device) everything works the same and is silent.
// A clip of known length ends by itself after that much unpaused real time; a clip
// of unknown length plays until stopped, except one-shots, which are then fire and forget.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace gb {

class AudioSource;

class AudioSystem {
public:
    // Real time, so sounds run on while the game is paused.
    void advance(float unscaled_dt);

    // The back end outlives its use here; null silences. Voices in progress move over.
    void set_backend(AudioBackend* backend);
    AudioBackend* backend() const { return backend_; }

    // Lengths in seconds, as the content describes or a back end measures them.
    void set_clip_length(std::string clip, float seconds);
    std::optional<float> clip_length(std::string_view clip) const;

    // Called by AudioSource.
    VoiceId start(const AudioSource& source, std::string_view clip, float volume_scale, bool loop,
                  bool one_shot);
    void stop(VoiceId voice);
    void stop_all(const AudioSource& source);
    void pause_all(const AudioSource& source);
    void resume_all(const AudioSource& source);
    void refresh_volumes(const AudioSource& source);
    // Started and neither stopped nor ended; paused voices count.
    bool is_sounding(VoiceId voice) const;
    bool has_voices(const AudioSource& source) const;

private:
    struct Voice {
        VoiceId id = 0;
        const AudioSource* source = nullptr;
        std::string_view clip;  // one of clip_names_
        float volume_scale = 1.0f;
        float volume = 1.0f;  // as last sent
        bool loop = false;
        bool one_shot = false;
        bool paused = false;
        // Whole microseconds, so a clip ends on the frame its length says.
        int64_t elapsed_us = 0;
        std::optional<int64_t> length_us;
    };
    void send_start(const Voice& voice) const;
    std::string_view interned(std::string_view clip);
    template <class Action>
    void for_each_voice_of(const AudioSource& source, Action action);

    AudioBackend* backend_ = nullptr;
    std::vector<Voice> voices_;
    std::map<std::string, float, std::less<>> clip_lengths_;
    // Every clip name a voice has played, kept for good: the sound bank is small and a voice
    // started every few frames then copies no name.
    std::set<std::string, std::less<>> clip_names_;
    VoiceId next_voice_ = 0;
};

}  // namespace gb
