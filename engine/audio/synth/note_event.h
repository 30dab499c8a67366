#pragma once
// One note as the renderer sees it: when it starts, how long it is held, and its pitch.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/synth/instrument.h"

namespace gb::synth {

struct NoteEvent {
    const Instrument* instrument = nullptr;
    int64_t start = 0;   // sample index
    int64_t gate = 0;    // samples held; the release follows
    float from = 60.0f;  // semitones
    float to = 60.0f;
    int64_t slide = 0;  // samples over which the pitch moves from `from` to `to`
    Arpeggio arpeggio;
    float velocity = 1.0f;
};

// How many samples a note sounds, release included.
int64_t sounding_length(const NoteEvent& note);

enum class Wrap { No, Loop };

// Mixes the notes into `length` samples, scaled by `gain` and softly limited below full scale.
// With Wrap::Loop whatever sounds past the end is mixed into the beginning, so the buffer loops seamlessly.
std::vector<float> render_notes(std::span<const NoteEvent> notes, int64_t length, Wrap wrap, float gain);

}  // namespace gb::synth
