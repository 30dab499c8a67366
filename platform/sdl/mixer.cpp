/*
 * Keeps a flat list of voices, each with a read position into samples it does not own, and adds
 * them up one output buffer at a time. The control calls look a voice up by id and change its
 * state; only mixing moves positions forward. Starting first removes the id's old voice, so an id
 * occurs at most once in the list.
 */
#include "platform/sdl/mixer.h"

#include <algorithm>

namespace gb::sdl {
namespace {

// NaN and out-of-range volumes land inside 0..1.
float unit(float volume) {
    // A comparison with NaN is false, so NaN becomes 0.
    return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

}  // namespace

Mixer::Voice* Mixer::find(MixVoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

void Mixer::start(MixVoiceId id, std::span<const float> samples, float volume, bool loop) {
    stop(id);
    // The old voice is already gone here, so starting an empty sound still silences the id. It
    // also guarantees add_voice a first sample to read after a wrap.
    if (samples.empty()) return;
    voices_.push_back({id, samples, 0, unit(volume), loop, false});
}

void Mixer::stop(MixVoiceId id) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == id; });
}

void Mixer::pause(MixVoiceId id) {
    if (Voice* v = find(id)) v->paused = true;
}

void Mixer::resume(MixVoiceId id) {
    if (Voice* v = find(id)) v->paused = false;
}

void Mixer::set_volume(MixVoiceId id, float volume) {
    if (Voice* v = find(id)) v->volume = unit(volume);
}

bool Mixer::has_voice(MixVoiceId id) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
}

void Mixer::add_voice(Voice& voice, std::span<float> out) {
    const size_t length = voice.samples.size();
    for (float& sample : out) {
        // Checked before each read, so a loop shorter than the buffer wraps several times within
        // one call.
        if (voice.position >= length) {
            if (!voice.loop) return;
            voice.position = 0;
        }
        sample += voice.samples[voice.position++] * voice.volume;
    }
}

void Mixer::mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& voice : voices_) {
        if (!voice.paused) add_voice(voice, out);
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.samples.size(); });
    // Clamping waits for the full sum, so loud voices of opposite sign can still cancel out.
    for (float& sample : out)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace gb::sdl
