#pragma once
// One voice's waveform generator. Noise comes from a 15-bit shift register that
// always starts from the same state, so every render is the same.
#include <algorithm>
#include <cstdint>

#include "engine/audio/synth/instrument.h"

namespace gb::synth {

namespace oscillator_detail {

// The shift register is clocked this many times per cycle of the written pitch, so that
// C7 hisses like a cymbal and C2 rumbles.
constexpr float kNoiseClocksPerCycle = 16.0f;
// More shifts per sample than this add nothing audible at our rate.
constexpr int kMaxShiftsPerSample = 4;

}  // namespace oscillator_detail

class Oscillator {
public:
    Oscillator(Waveform wave, float duty);
    // The next sample, around zero, advancing by `cycles` (0 .. 1) of the waveform. Inline: it runs
    // for every sample of every note.
    float next(float cycles) {
        if (wave_ == Waveform::Noise) return noise_step(cycles);
        float out = 0.0f;
        switch (wave_) {
            case Waveform::Square:
                out = (phase_ < duty_ ? 1.0f : -1.0f) - dc_;
                break;
            case Waveform::Triangle:
                out = 4.0f * (phase_ < 0.5f ? 0.5f - phase_ : phase_ - 0.5f) - 1.0f;
                break;
            case Waveform::Saw:
                out = 2.0f * phase_ - 1.0f;
                break;
            case Waveform::Noise:
                break;
        }
        phase_ += cycles;
        phase_ -= static_cast<float>(static_cast<int>(phase_));
        return out;
    }

private:
    float noise_step(float cycles) {
        phase_ += cycles * oscillator_detail::kNoiseClocksPerCycle;
        const int whole = static_cast<int>(phase_);
        phase_ -= static_cast<float>(whole);
        const int shifts = std::min(whole, oscillator_detail::kMaxShiftsPerSample);
        for (int i = 0; i < shifts; ++i) {
            const uint16_t feedback = static_cast<uint16_t>((lfsr_ ^ (lfsr_ >> 1)) & 1u);
            lfsr_ = static_cast<uint16_t>((lfsr_ >> 1) | (feedback << 14));
        }
        return (lfsr_ & 1u) ? 1.0f : -1.0f;
    }

    Waveform wave_;
    float duty_;
    float dc_;  // mean of the raw pulse, removed so thin pulses do not thump
    float phase_ = 0.0f;
    uint16_t lfsr_ = 1;
};

}  // namespace gb::synth
