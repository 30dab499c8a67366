#pragma once
// A one-shot sound effect: a few voices, each playing its notes one after another.
#include <optional>
#include <vector>

#include "engine/audio/synth/instrument.h"
#include "engine/audio/synth/pcm.h"

namespace gb::synth {

struct EffectNote {
    std::optional<float> pitch;  // semitones; nothing is a rest
    std::optional<float> to;     // the pitch slides here over the note's length
    float length = 0.1f;         // seconds held
    Arpeggio arpeggio;
    float volume = 1.0f;
};

struct EffectVoice {
    Instrument instrument;
    float delay = 0.0f;  // seconds before the first note
    std::vector<EffectNote> notes;
};

struct EffectDesc {
    float gain = 1.0f;
    std::vector<EffectVoice> voices;
};

// Rendered once, from the first note to the end of the last release.
Pcm render_effect(const EffectDesc& effect);

}  // namespace gb::synth
