#pragma once
// What a sound back end implements: voices (one playing clip each) started, stopped,
// paused, resumed and given a new volume. The engine decides everything else; a
// back end never calls back. Clips are named as the content names them.
#include <cstdint>
#include <string_view>

namespace gb {

using VoiceId = uint64_t;

struct VoiceStart {
    VoiceId voice = 0;
    std::string_view clip;
    std::string_view source;  // name of the source's object, for logs and records
    float volume = 1.0f;      // 0 to 1, mute and volume scale already applied
    bool loop = false;
    bool one_shot = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void start_voice(const VoiceStart& start) = 0;
    // Also sent for voices that ended by themselves, so a back end can free them.
    virtual void stop_voice(VoiceId voice) = 0;
    virtual void pause_voice(VoiceId voice) = 0;
    virtual void resume_voice(VoiceId voice) = 0;
    virtual void set_voice_volume(VoiceId voice, float volume) = 0;
};

}  // namespace gb
