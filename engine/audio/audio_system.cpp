/*
 * Keeps the list of voices and mirrors each change to the back end if there is one. Time is
 * counted here, so voices end alike with or without a device. A source's operations select voices
 * by its address, while stop and is_sounding go by id.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"

namespace gb {

void AudioSystem::advance(float unscaled_dt) {
    const int64_t step_us = seconds_to_micros(unscaled_dt);
    std::erase_if(voices_, [&](Voice& voice) {
        if (voice.paused) return false;
        voice.elapsed_us += step_us;
        // length_us is tested for being present, not for being above 0: a clip of length 0 ends on
        // its first unpaused step, one of unknown length does not end here, and neither does a
        // loop. A 1 s clip stepped by 0.25 s ends on the fourth step.
        const bool ended = !voice.loop && voice.length_us && voice.elapsed_us >= *voice.length_us;
        if (ended && backend_) backend_->stop_voice(voice.id);
        return ended;
    });
}

void AudioSystem::set_backend(AudioBackend* backend) {
    // Setting the same back end again must not stop and restart what is sounding.
    if (backend == backend_) return;
    for (const Voice& voice : voices_) {
        if (backend_) backend_->stop_voice(voice.id);
    }
    // The old back end is told to stop before the switch, because send_start speaks to whichever
    // one is current.
    backend_ = backend;
    for (const Voice& voice : voices_)
        send_start(voice);
}

void AudioSystem::set_clip_length(std::string clip, float seconds) {
    // A voice takes its length when it starts, so a change here affects later starts only.
    clip_lengths_[std::move(clip)] = seconds < 0.0f ? 0.0f : seconds;
}

std::optional<float> AudioSystem::clip_length(std::string_view clip) const {
    auto it = clip_lengths_.find(clip);
    if (it == clip_lengths_.end()) return std::nullopt;
    return it->second;
}

VoiceId AudioSystem::start(const AudioSource& source, std::string_view clip, float volume_scale, bool loop,
                           bool one_shot) {
    Voice voice;
    // Counting up first makes 1 the first id and leaves 0 free to mean no voice.
    voice.id = ++next_voice_;
    voice.source = &source;
    // The voice holds only a view, so it must refer to the stored name and not to the caller's
    // text, which may be gone sooner.
    voice.clip = interned(clip);
    voice.volume_scale = volume_scale;
    voice.volume = source.effective_volume() * volume_scale;
    voice.loop = loop;
    voice.one_shot = one_shot;
    if (auto length = clip_length(clip)) voice.length_us = seconds_to_micros(*length);
    // Sent before the voice is moved into the list, while it is still whole.
    send_start(voice);
    // Without a length nothing could ever end a one-shot's bookkeeping.
    if (!one_shot || voice.length_us) voices_.push_back(std::move(voice));
    return next_voice_;
}

// Set elements stay in place as the set grows, so views handed out earlier remain valid. Only a
// name not seen before is copied.
std::string_view AudioSystem::interned(std::string_view clip) {
    auto it = clip_names_.find(clip);
    if (it == clip_names_.end()) it = clip_names_.emplace(clip).first;
    return *it;
}

void AudioSystem::send_start(const Voice& voice) const {
    if (!backend_) return;
    backend_->start_voice(
        {voice.id, voice.clip, voice.source->object().name(), voice.volume, voice.loop, voice.one_shot});
    // A voice carried over to another back end while paused is started and then paused at once.
    if (voice.paused) backend_->pause_voice(voice.id);
}

// An id that is unknown or already ended matches nothing, and the back end hears nothing.
void AudioSystem::stop(VoiceId id) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (voice.id != id) return false;
        if (backend_) backend_->stop_voice(id);
        return true;
    });
}

// The action may change a voice but must not add or remove any, since that would invalidate the
// loop over voices_.
template <class Action>
void AudioSystem::for_each_voice_of(const AudioSource& source, Action action) {
    for (Voice& voice : voices_) {
        if (voice.source == &source) action(voice);
    }
}

void AudioSystem::stop_all(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (voice.source != &source) return false;
        if (backend_) backend_->stop_voice(voice.id);
        return true;
    });
}

void AudioSystem::pause_all(const AudioSource& source) {
    for_each_voice_of(source, [&](Voice& voice) {
        // Voices already paused are passed over, so the back end gets one pause for each resume.
        if (voice.paused) return;
        voice.paused = true;
        if (backend_) backend_->pause_voice(voice.id);
    });
}

void AudioSystem::resume_all(const AudioSource& source) {
    for_each_voice_of(source, [&](Voice& voice) {
        if (!voice.paused) return;
        voice.paused = false;
        if (backend_) backend_->resume_voice(voice.id);
    });
}

void AudioSystem::refresh_volumes(const AudioSource& source) {
    for_each_voice_of(source, [&](Voice& voice) {
        // Worked out anew from the kept scale, so muting can be undone: source volume 0.5 and
        // scale 0.5 give 0.25, then 0 while muted, then 0.25 again. Equal results are not sent.
        const float volume = source.effective_volume() * voice.volume_scale;
        if (volume == voice.volume) return;
        voice.volume = volume;
        if (backend_) backend_->set_voice_volume(voice.id, volume);
    });
}

bool AudioSystem::is_sounding(VoiceId id) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& voice) { return voice.id == id; });
}

bool AudioSystem::has_voices(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& voice) { return voice.source == &source; });
}

}  // namespace gb
