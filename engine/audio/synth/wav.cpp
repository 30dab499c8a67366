/*
 * Writes a 44-byte header and then the samples, with the low byte of each number first, as WAV
 * requires.
 */
#include "engine/audio/synth/wav.h"

#include <cstdint>

namespace gb::synth {
namespace {

// 0x1234 goes out as 34 12 00 00, whatever the byte order of the machine.
void put_u32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

void put_u16(std::string& out, uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFFu));
    out.push_back(static_cast<char>(value >> 8));
}

}  // namespace

std::string encode_wav(const Pcm& pcm) {
    const std::vector<int16_t> samples = to_pcm16(pcm.samples);
    const auto data_bytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    // This size does not count the 8 bytes up to its own end: 44 - 8 = 36.
    put_u32(out, 36 + data_bytes);
    out += "WAVEfmt ";
    put_u32(out, 16);
    put_u16(out, 1);  // integer PCM
    put_u16(out, 1);  // mono
    put_u32(out, kSampleRate);
    // Bytes a second, followed by bytes a sample and bits a sample.
    put_u32(out, kSampleRate * 2);
    put_u16(out, 2);
    put_u16(out, 16);
    out += "data";
    put_u32(out, data_bytes);
    for (int16_t sample : samples)
        put_u16(out, static_cast<uint16_t>(sample));
    return out;
}

}  // namespace gb::synth
