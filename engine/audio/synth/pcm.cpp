/*
 * Converts rendered samples to 16-bit integers and measures their peak and average loudness,
 * leaving the input unchanged.
 */
#include "engine/audio/synth/pcm.h"

#include <algorithm>
#include <cmath>

namespace gb::synth {

std::vector<int16_t> to_pcm16(std::span<const float> samples) {
    std::vector<int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](float sample) {
        // Clamping before scaling makes samples beyond full scale saturate instead of overflowing
        // the 16-bit range.
        return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}

float peak_level(std::span<const float> samples) {
    float peak = 0.0f;
    for (float sample : samples)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

float rms_level(std::span<const float> samples) {
    if (samples.empty()) return 0.0f;
    // Summed in double so that small squares are not lost in a long buffer's total.
    double sum = 0.0;
    for (float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

}  // namespace gb::synth
