/*
 * Cuts a channel's text at spaces and appends one Step per token to the caller's vector, bar lines
 * excepted; the first bad token ends the parse, and the steps appended before it stay.
 */
#include "engine/audio/synth/step_string.h"

#include <algorithm>

#include "engine/audio/synth/instrument_fields.h"
#include "engine/audio/synth/pitch.h"

namespace gb::synth {
namespace {

std::optional<Step> parse_token(std::string_view token) {
    Step step;
    if (token == ".") return step;
    if (token == "-") {
        step.kind = Step::Kind::Rest;
        return step;
    }
    // "F#3:47" splits into "F#3" and "47"; without a colon, find gives npos and substr takes the
    // whole token as the pitch.
    const std::size_t colon = token.find(':');
    const std::optional<float> pitch = parse_pitch(token.substr(0, colon));
    if (!pitch) return std::nullopt;
    step.kind = Step::Kind::Note;
    step.pitch = *pitch;
    if (colon != std::string_view::npos) {
        const std::optional<Arpeggio> arpeggio = parse_arpeggio(token.substr(colon + 1));
        if (!arpeggio) return std::nullopt;
        step.arpeggio = *arpeggio;
    }
    return step;
}

}  // namespace

std::optional<std::string> parse_steps(std::string_view text, std::vector<Step>& steps) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t begin = text.find_first_not_of(' ', at);
        if (begin == std::string_view::npos) break;
        // For a token that ends the text find gives npos, which min turns into the text's size: in
        // "C5 ." the tokens are [0, 2) and [3, 4).
        const std::size_t end = std::min(text.find(' ', begin), text.size());
        const std::string_view token = text.substr(begin, end - begin);
        at = end;
        if (token == "|") continue;
        const std::optional<Step> step = parse_token(token);
        if (!step)
            return "bad step \"" + std::string(token) +
                   "\" (a note like C5 or F#3:47, \".\", \"-\" or \"|\")";
        steps.push_back(*step);
    }
    return std::nullopt;
}

}  // namespace gb::synth
