#pragma once
// How one voice sounds: its waveform, envelope and pitch movements.
#include <array>
#include <cstdint>

namespace gb::synth {

enum class Waveform { Square, Triangle, Saw, Noise };

// Attack and release are at least a millisecond when rendered, so no note starts or ends in a click.
struct Envelope {
    float attack = 0.002f;  // seconds from silence to full
    float decay = 0.05f;    // seconds from full down to the sustain level
    float sustain = 0.7f;   // level held while the note is down, 0 .. 1
    float release = 0.04f;  // seconds from the level at note-off to silence
};

struct Instrument {
    Waveform wave = Waveform::Square;
    float duty = 0.5f;  // square only: the high part of each cycle
    float volume = 0.5f;
    Envelope envelope;
    float vibrato_depth = 0.0f;      // semitones
    float vibrato_rate = 5.0f;       // Hz
    float vibrato_delay = 0.0f;      // seconds into a note before the vibrato starts
    float slide = 0.0f;              // semitones every note moves by ...
    float slide_time = 0.0f;         // ... over this many seconds (drum drops)
    float arp_speed = 1.0f / 60.0f;  // seconds per arpeggio step
};

// Semitone offsets cycled through while a note sounds; the first is always 0 (the note itself).
struct Arpeggio {
    std::array<uint8_t, 8> offsets{};
    uint8_t count = 0;
};

}  // namespace gb::synth
