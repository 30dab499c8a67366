/*
 * Keeps the duty within 0.01 to 0.99 before deriving the pulse's mean.
 */
#include "engine/audio/synth/oscillator.h"

#include <algorithm>

namespace gb::synth {

Oscillator::Oscillator(Waveform wave, float duty)
    : wave_(wave), duty_(std::clamp(duty, 0.01f, 0.99f)), dc_(2.0f * duty_ - 1.0f) {}

}  // namespace gb::synth
