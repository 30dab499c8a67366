#pragma once
// The sound device: an SDL audio device fed by our mixer, behind the engine's voice-based
// back-end seam. Clips come as rendered samples from a lookup (the sound bank). Without a
// device (headless machines have none) it logs one line and stays silent; the game runs on
// the same.
#include <SDL.h>

#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "platform/sdl/mixer.h"

namespace gb::sdl {

// The samples of a clip by name; empty when there is no such clip.
using ClipLookup = std::function<std::span<const float>(std::string_view clip)>;

class SdlAudio : public AudioBackend {
public:
    // Opens the default device at the given rate, mono. With `clips_later`, the clips are not
    // there yet: voices started before clips_ready() wait and start then.
    SdlAudio(ClipLookup clips, int sample_rate, bool clips_later = false);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool has_device() const { return device_ != 0; }
    // The clip lookup now answers: the voices that waited for it start.
    void clips_ready();

    void start_voice(const VoiceStart& start) override;
    void stop_voice(VoiceId voice) override;
    void pause_voice(VoiceId voice) override;
    void resume_voice(VoiceId voice) override;
    void set_voice_volume(VoiceId voice, float volume) override;

private:
    class Lock;
    static void SDLCALL fill(void* self, Uint8* stream, int bytes);

    // A voice started before the clips were there.
    struct WaitingVoice {
        VoiceId voice;
        std::string clip;
        float volume;
        bool loop;
        bool paused;
    };
    WaitingVoice* waiting(VoiceId voice);

    ClipLookup clips_;
    bool clips_waited_for_;
    std::vector<WaitingVoice> waiting_;
    SDL_AudioDeviceID device_ = 0;
    Mixer mixer_;
    std::set<std::string, std::less<>> reported_missing_;
};

}  // namespace gb::sdl
