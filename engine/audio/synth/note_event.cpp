/*
 * Mixes note events into one buffer: each note runs its own oscillator, shaped by envelope and
 * pitch movement, and is added on top of the others. Gain and limiter are applied only after the
 * last note, because the limiter has to see the sum. Times arrive as whole samples and are turned
 * into seconds from the note's start for the envelope and pitch formulas.
 */
#include "engine/audio/synth/note_event.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/pcm.h"
#include "engine/audio/synth/pitch.h"

namespace gb::synth {
namespace {

constexpr float kMinEdge = 0.001f;  // seconds; shorter attacks and releases click
// Pitch moves (slides, vibrato, arpeggios) are recomputed every this many samples.
constexpr int64_t kControlBlock = 32;
// Vibrato fades in over this long once it starts.
constexpr float kVibratoFadeIn = 0.1f;
// The limiter passes everything below the knee untouched and never reaches the ceiling.
constexpr float kLimiterKnee = 0.75f;
constexpr float kLimiterCeiling = 0.98f;

float seconds(int64_t samples) {
    return static_cast<float>(samples) / kSampleRate;
}

int64_t samples(float secs) {
    return static_cast<int64_t>(std::lround(secs * kSampleRate));
}

// Level while the note is down. With attack 0.002, decay 0.05 and sustain 0.7, a time of 0.027 is
// halfway through the decay and gives 1 - 0.3 * 0.5 = 0.85. A decay of zero skips its branch, so
// it is never divided by.
float held_level(const Envelope& envelope, float t) {
    const float attack = std::max(envelope.attack, kMinEdge);
    if (t < attack) return t / attack;
    t -= attack;
    if (t < envelope.decay) return 1.0f - (1.0f - envelope.sustain) * t / envelope.decay;
    return envelope.sustain;
}

float envelope_level(const Envelope& envelope, float t, float gate) {
    if (t < gate) return held_level(envelope, t);
    const float release = std::max(envelope.release, kMinEdge);
    // The release falls from the level reached at note-off, so a note let go in mid-attack does
    // not jump to the sustain level first.
    return held_level(envelope, gate) * std::max(0.0f, 1.0f - (t - gate) / release);
}

float pitch_at(const NoteEvent& note, const Instrument& instrument, float t) {
    float semitone = note.from;
    if (note.slide > 0) {
        semitone += (note.to - note.from) * std::min(1.0f, t / seconds(note.slide));
    }
    if (note.arpeggio.count > 0) {
        // With 1/60 second steps and offsets 0, 4, 7, a time of 0.04 falls in step 2 and adds 7
        // semitones.
        const auto step = static_cast<int64_t>(t / std::max(instrument.arp_speed, kMinEdge));
        semitone += note.arpeggio.offsets[static_cast<std::size_t>(step % note.arpeggio.count)];
    }
    if (instrument.vibrato_depth > 0.0f && t > instrument.vibrato_delay) {
        const float fade = std::min(1.0f, (t - instrument.vibrato_delay) / kVibratoFadeIn);
        semitone += fade * instrument.vibrato_depth *
                    std::sin(2.0f * std::numbers::pi_v<float> * instrument.vibrato_rate * t);
    }
    return semitone;
}

// Adds one note to the mix, wrapping past the end when the mix is a loop.
void mix_note(const NoteEvent& note, std::vector<float>& mix, Wrap wrap) {
    const Instrument& instrument = *note.instrument;
    const auto mix_length = static_cast<int64_t>(mix.size());
    const int64_t length = sounding_length(note);
    const float gate = seconds(note.gate);
    const float amplitude = instrument.volume * note.velocity;
    Oscillator oscillator(instrument.wave, instrument.duty);
    float cycles = 0.0f;
    for (int64_t i = 0; i < length; ++i) {
        int64_t at = note.start + i;
        if (at >= mix_length) {
            // Positions only grow, so once one is past the end the rest of the note is too.
            if (wrap == Wrap::No) return;
            at %= mix_length;
        }
        const float t = seconds(i);
        // The first sample is a multiple of the block, so the frequency is set before the
        // oscillator first uses it.
        if (i % kControlBlock == 0) cycles = semitone_frequency(pitch_at(note, instrument, t)) / kSampleRate;
        mix[static_cast<std::size_t>(at)] +=
            amplitude * envelope_level(instrument.envelope, t, gate) * oscillator.next(cycles);
    }
}

// The curve leaves the knee with slope 1, so there is no corner to hear. An input of 1.0 comes out
// at about 0.93, and the sign is kept.
float soft_limit(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= kLimiterKnee) return x;
    const float headroom = kLimiterCeiling - kLimiterKnee;
    return std::copysign(kLimiterKnee + headroom * std::tanh((magnitude - kLimiterKnee) / headroom), x);
}

}  // namespace

int64_t sounding_length(const NoteEvent& note) {
    return note.gate + samples(std::max(note.instrument->envelope.release, kMinEdge));
}

std::vector<float> render_notes(std::span<const NoteEvent> notes, int64_t length, Wrap wrap, float gain) {
    std::vector<float> mix(static_cast<std::size_t>(std::max<int64_t>(length, 0)), 0.0f);
    if (mix.empty()) return mix;
    for (const NoteEvent& note : notes) {
        if (note.instrument != nullptr && note.gate > 0) mix_note(note, mix, wrap);
    }
    for (float& sample : mix)
        sample = soft_limit(sample * gain);
    return mix;
}

}  // namespace gb::synth
