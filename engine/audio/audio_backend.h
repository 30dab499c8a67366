#pragma once
// What an audio back end implements. Every call names the source it concerns, so a
// back end can keep one voice per source plus overlapping one-shots.
#include <string_view>

namespace gb {

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const AudioSource& source) = 0;
    virtual void pause(const AudioSource& source) = 0;
    virtual void unpause(const AudioSource& source) = 0;
    virtual void stop(const AudioSource& source) = 0;
    virtual void set_volume(const AudioSource& source, float volume) = 0;
    virtual void play_one_shot(const AudioSource& source, std::string_view clip, float volume) = 0;
};

}  // namespace gb
