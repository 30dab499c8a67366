#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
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

SdlAudio::SdlAudio(ClipLookup clips) : clips_(std::move(clips)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info(std::string("no sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kMixRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &SdlAudio::fill;
    wanted.userdata = this;
    // No allowed changes: SDL converts our mono floats to whatever the hardware takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        log::info(std::string("no sound: ") + SDL_GetError());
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

template <class Action>
void SdlAudio::for_each_voice(const AudioSource& source, Action action) {
    auto it = sources_.find(&source);
    if (it == sources_.end()) return;
    Lock lock(device_);
    if (it->second.clip) action(it->second.clip);
    for (MixVoiceId id : it->second.one_shots)
        action(id);
}

void SdlAudio::play(const AudioSource& source) {
    SourceVoices& voices = sources_[&source];
    Lock lock(device_);
    mixer_.stop(voices.clip);
    voices.clip = ++next_voice_;
    mixer_.start(voices.clip, clips_(source.clip()), source.volume(), source.loop());
    for (MixVoiceId id : voices.one_shots)
        mixer_.resume(id);
}

void SdlAudio::pause(const AudioSource& source) {
    for_each_voice(source, [&](MixVoiceId id) { mixer_.pause(id); });
}

void SdlAudio::unpause(const AudioSource& source) {
    for_each_voice(source, [&](MixVoiceId id) { mixer_.resume(id); });
}

void SdlAudio::stop(const AudioSource& source) {
    for_each_voice(source, [&](MixVoiceId id) { mixer_.stop(id); });
    sources_.erase(&source);
}

void SdlAudio::set_volume(const AudioSource& source, float volume) {
    auto it = sources_.find(&source);
    if (it == sources_.end()) return;
    Lock lock(device_);
    mixer_.set_volume(it->second.clip, volume);
}

void SdlAudio::play_one_shot(const AudioSource& source, std::string_view clip, float volume) {
    SourceVoices& voices = sources_[&source];
    const MixVoiceId id = ++next_voice_;
    Lock lock(device_);
    // Forget the one-shots that have ended, so the list stays as short as what is heard.
    std::erase_if(voices.one_shots, [&](MixVoiceId old) { return !mixer_.has_voice(old); });
    mixer_.start(id, clips_(clip), volume, false);
    voices.one_shots.push_back(id);
}

}  // namespace gb::sdl
