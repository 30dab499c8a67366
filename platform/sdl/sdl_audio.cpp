#include "platform/sdl/sdl_audio.h"

#include <string>

#include "engine/core/log.h"

namespace gb::sdl {

// Holds the device's callback off while the mixer changes.
class SdlAudio::Lock {
public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~Lock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

SdlAudio::SdlAudio(ClipLookup clips, int sample_rate, bool clips_later)
    : clips_(std::move(clips)), clips_waited_for_(clips_later) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning(std::string("no sound device, the game plays silently: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sample_rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &SdlAudio::fill;
    wanted.userdata = this;
    // No allowed changes: SDL converts our mono floats to whatever the hardware takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        log::warning(std::string("no sound device, the game plays silently: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudio::fill(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    audio->mixer_.mix({samples, static_cast<size_t>(bytes) / sizeof(float)});
}

SdlAudio::WaitingVoice* SdlAudio::waiting(VoiceId voice) {
    for (WaitingVoice& waiting_voice : waiting_) {
        if (waiting_voice.voice == voice) return &waiting_voice;
    }
    return nullptr;
}

void SdlAudio::clips_ready() {
    clips_waited_for_ = false;
    for (const WaitingVoice& voice : waiting_) {
        start_voice({voice.voice, voice.clip, {}, voice.volume, voice.loop});
        if (voice.paused) pause_voice(voice.voice);
    }
    waiting_.clear();
}

void SdlAudio::start_voice(const VoiceStart& start) {
    if (clips_waited_for_) {
        waiting_.push_back({start.voice, std::string(start.clip), start.volume, start.loop, false});
        return;
    }
    const std::span<const float> samples = clips_(start.clip);
    if (samples.empty() && !reported_missing_.contains(start.clip)) {
        reported_missing_.emplace(start.clip);
        log::warning("no sound named " + std::string(start.clip));
    }
    Lock lock(device_);
    mixer_.start(start.voice, samples, start.volume, start.loop);
}

void SdlAudio::stop_voice(VoiceId voice) {
    if (WaitingVoice* early = waiting(voice)) {
        waiting_.erase(waiting_.begin() + (early - waiting_.data()));
        return;
    }
    Lock lock(device_);
    mixer_.stop(voice);
}

void SdlAudio::pause_voice(VoiceId voice) {
    if (WaitingVoice* early = waiting(voice)) early->paused = true;
    Lock lock(device_);
    mixer_.pause(voice);
}

void SdlAudio::resume_voice(VoiceId voice) {
    if (WaitingVoice* early = waiting(voice)) early->paused = false;
    Lock lock(device_);
    mixer_.resume(voice);
}

void SdlAudio::set_voice_volume(VoiceId voice, float volume) {
    if (WaitingVoice* early = waiting(voice)) early->volume = volume;
    Lock lock(device_);
    mixer_.set_volume(voice, volume);
}

}  // namespace gb::sdl
