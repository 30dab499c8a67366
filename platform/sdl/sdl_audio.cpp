/*
 * Connects the engine's voice calls to the mixer, which SDL's audio thread reads through a
 * callback. Calls that touch the mixer take the device lock first. A voice whose clip is still
 * pending sits in a waiting list, which the callback does not touch, and there collects pause and
 * volume changes until start_waiting hands it over. Before a device is open the mixer already
 * holds voices, but their positions stand still because only the callback mixes.
 */
#include "platform/sdl/sdl_audio.h"

#include <string>

#include "engine/core/log.h"

namespace gb::sdl {

// Holds the device's callback off while the mixer changes.
class SdlAudio::Lock {
public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) {
        // Id 0 means no device: no callback runs, so there is nothing to lock out.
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

SdlAudio::SdlAudio(ClipLookup clips, int sample_rate, ClipPending pending)
    : clips_(std::move(clips)), pending_(std::move(pending)), sample_rate_(sample_rate) {}

void SdlAudio::open_device() {
    if (tried_device_) return;
    // Set before the attempt, so a failure is also final and is logged once.
    tried_device_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning(std::string("no sound device, the game plays silently: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sample_rate_;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &SdlAudio::fill;
    // The callback gets this raw pointer, so the object must stay at its address while the device
    // is open.
    wanted.userdata = this;
    // No allowed changes: SDL converts our mono floats to whatever the hardware takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        log::warning(std::string("no sound device, the game plays silently: ") + SDL_GetError());
        // Undoes the init above, since the destructor quits the subsystem only when a device was
        // opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused; the callback starts running from here.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ == 0) return;
    // Closing ends the callback before the mixer it reads is destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudio::fill(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    // SDL gives the size in bytes: 4096 bytes are 1024 mono floats.
    audio->mixer_.mix({samples, static_cast<size_t>(bytes) / sizeof(float)});
}

SdlAudio::WaitingVoice* SdlAudio::waiting(VoiceId voice) {
    for (WaitingVoice& waiting_voice : waiting_) {
        if (waiting_voice.voice == voice) return &waiting_voice;
    }
    return nullptr;
}

// Voices wait only when pending_ is set, so it can be called here without a check. Those still
// pending are gathered in order into a new list that replaces the old one.
void SdlAudio::start_waiting() {
    if (waiting_.empty()) return;
    std::vector<WaitingVoice> still;
    for (WaitingVoice& voice : waiting_) {
        if (pending_(voice.clip)) {
            still.push_back(std::move(voice));
            continue;
        }
        play(voice.voice, voice.clip, voice.volume, voice.loop);
        // The mixer starts every voice unpaused, so a pause made during the wait is applied after
        // the start.
        if (voice.paused) pause_voice(voice.voice);
    }
    waiting_ = std::move(still);
}

void SdlAudio::start_voice(const VoiceStart& start) {
    if (pending_ && pending_(start.clip)) {
        // The name is copied because the voice may wait longer than the caller's text lives.
        waiting_.push_back({start.voice, std::string(start.clip), start.volume, start.loop, false});
        return;
    }
    play(start.voice, start.clip, start.volume, start.loop);
}

void SdlAudio::play(VoiceId voice, std::string_view clip, float volume, bool loop) {
    // The lookup runs before the lock is taken, so a slow one does not hold up the callback.
    const std::span<const float> samples = clips_(clip);
    if (samples.empty() && !reported_missing_.contains(clip)) {
        reported_missing_.emplace(clip);
        log::warning("no sound named " + std::string(clip));
    }
    Lock lock(device_);
    // Also called with empty samples: the mixer then only drops the voice that had this id.
    mixer_.start(voice, samples, volume, loop);
}

void SdlAudio::stop_voice(VoiceId voice) {
    if (WaitingVoice* early = waiting(voice)) {
        // The pointer's offset from the start of the vector gives the index to erase.
        waiting_.erase(waiting_.begin() + (early - waiting_.data()));
        return;
    }
    Lock lock(device_);
    mixer_.stop(voice);
}

// The flag covers a voice still waiting; the mixer ignores ids it does not hold, so both can be
// told without asking where the voice is.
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
    // Kept as given; the mixer limits it to 0..1 when the voice starts.
    if (WaitingVoice* early = waiting(voice)) early->volume = volume;
    Lock lock(device_);
    mixer_.set_volume(voice, volume);
}

}  // namespace gb::sdl
