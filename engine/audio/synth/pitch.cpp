/*
 * Converts note names to semitone numbers, and those to frequencies, on a scale where A4 is 69.
 */
#include "engine/audio/synth/pitch.h"

#include <cmath>

namespace gb::synth {

std::optional<float> parse_pitch(std::string_view name) {
    static constexpr int kLetterSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kLetterSemitone[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    // Exactly one octave digit must remain. The length is tested first, so "C#" fails without
    // reading past its end.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return std::nullopt;
    const int octave = name[at] - '0';
    // "F#3" gives 12 * 4 + 6 = 54.
    return static_cast<float>(12 * (octave + 1) + semitone);
}

float semitone_frequency(float semitone) {
    return 440.0f * std::exp2((semitone - 69.0f) / 12.0f);
}

}  // namespace gb::synth
