#pragma once
// Rendered sound: mono float samples at the one rate the game mixes at.
#include <cstdint>
#include <span>
#include <vector>

namespace gb::synth {

inline constexpr int kSampleRate = 44100;

struct Pcm {
    std::vector<float> samples;  // -1 .. 1
    bool loops = false;          // music: the buffer is one seamless loop

    float seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

std::vector<int16_t> to_pcm16(std::span<const float> samples);
float peak_level(std::span<const float> samples);
float rms_level(std::span<const float> samples);

}  // namespace gb::synth
