#pragma once
// The sound device: an SDL audio device fed by our mixer, behind the engine's audio
// back-end seam. Every source gets a voice for its clip, and one-shots get voices of their
// own so they overlap. Clips come as rendered samples from a lookup (the sound bank).
// Without a device (headless machines have none) it logs one line and stays silent;
// the game runs on the same.
#include <SDL.h>

#include <functional>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "platform/sdl/mixer.h"

namespace gb::sdl {

// The rate the sound bank renders at and the device is opened with.
inline constexpr int kMixRate = 44100;

// The samples of a clip by name; empty when there is no such clip.
using ClipLookup = std::function<std::span<const float>(std::string_view clip)>;

class SdlAudio : public AudioBackend {
public:
    explicit SdlAudio(ClipLookup clips);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool has_device() const { return device_ != 0; }

    void play(const AudioSource& source) override;
    void pause(const AudioSource& source) override;
    void unpause(const AudioSource& source) override;
    void stop(const AudioSource& source) override;
    void set_volume(const AudioSource& source, float volume) override;
    void play_one_shot(const AudioSource& source, std::string_view clip, float volume) override;

private:
    // The voices one source has started: its clip, and its one-shots still sounding.
    struct SourceVoices {
        MixVoiceId clip = 0;
        std::vector<MixVoiceId> one_shots;
    };
    class Lock;
    static void SDLCALL fill(void* self, Uint8* stream, int bytes);
    template <class Action>
    void for_each_voice(const AudioSource& source, Action action);

    ClipLookup clips_;
    SDL_AudioDeviceID device_ = 0;
    Mixer mixer_;
    std::map<const AudioSource*, SourceVoices> sources_;
    MixVoiceId next_voice_ = 0;
};

}  // namespace gb::sdl
