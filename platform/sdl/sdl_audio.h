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
// True when the clip is still to be made (and is then made first); none: every clip is there.
using ClipPending = std::function<bool(std::string_view clip)>;

class SdlAudio : public AudioBackend {
public:
    // Mixes at the given rate, mono, silently until open_device(). A voice whose clip is still
    // pending waits and starts at start_waiting() once the clip is there.
    SdlAudio(ClipLookup clips, int sample_rate, ClipPending pending = {});
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default device and plays what the mixer holds; opening it can take as long as
    // several frames, so the front end does it after the first is shown. Later calls do nothing.
    void open_device();
    bool has_device() const { return device_ != 0; }
    // Starts the voices that waited for a clip that is there now, in the order they were started.
    void start_waiting();

    void start_voice(const VoiceStart& start) override;
    void stop_voice(VoiceId voice) override;
    void pause_voice(VoiceId voice) override;
    void resume_voice(VoiceId voice) override;
    void set_voice_volume(VoiceId voice, float volume) override;

private:
    class Lock;
    static void SDLCALL fill(void* self, Uint8* stream, int bytes);

    // A voice started before its clip was there.
    struct WaitingVoice {
        VoiceId voice;
        std::string clip;
        float volume;
        bool loop;
        bool paused;
    };
    WaitingVoice* waiting(VoiceId voice);
    void play(VoiceId voice, std::string_view clip, float volume, bool loop);

    ClipLookup clips_;
    ClipPending pending_;
    std::vector<WaitingVoice> waiting_;
    int sample_rate_;
    bool tried_device_ = false;
    SDL_AudioDeviceID device_ = 0;
    Mixer mixer_;
    std::set<std::string, std::less<>> reported_missing_;
};

}  // namespace gb::sdl
