// Renders one sound description to a WAV file for listening, and prints the
// figures worth a glance: length, peak, loudness and, for music, the step at the loop join.
//   gb_render_sound effect|music IN.json OUT.wav [LOOPS]
// LOOPS (music only, default 1) writes the loop that many times in a row, to hear the join.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/audio/synth/sound_parser.h"
#include "engine/audio/synth/wav.h"

namespace {

using namespace gb::synth;

// Any kind other than "music" is treated as an effect, so main() checks the word first. nullopt
// means parsing failed; the parsers get diagnostics to fill, and main() prints it either way.
std::optional<Pcm> render(const std::string& kind, const std::string& text, Diagnostics& diagnostics) {
    if (kind == "music") {
        if (auto song = parse_song(text, diagnostics)) return render_song(*song);
    } else if (auto effect = parse_effect(text, diagnostics)) {
        return render_effect(*effect);
    }
    return std::nullopt;
}

// Returns the biggest jump between neighbouring samples: 0, 0.5, -0.25 gives 0.75. Fewer than two
// samples give 0.
float largest_step(const std::vector<float>& samples) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
    return largest;
}

void print_figures(const Pcm& pcm) {
    std::cout << "length " << pcm.seconds() << " s, peak " << peak_level(pcm.samples) << ", rms "
              << rms_level(pcm.samples) << ", largest step " << largest_step(pcm.samples) << "\n";
    // The jump from the last sample back to the first is not among the pairs largest_step()
    // compares. front() and back() need at least one sample.
    if (pcm.loops && !pcm.samples.empty()) {
        std::cout << "loop join step " << std::fabs(pcm.samples.front() - pcm.samples.back()) << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string usage = "usage: gb_render_sound effect|music IN.json OUT.wav [LOOPS]\n";
    if (argc < 4 || argc > 5) {
        std::cerr << usage;
        return 2;
    }
    const std::string kind = argv[1];
    // atoi gives 0 for text that isn't a number, which the range check below then rejects.
    const int loops = argc == 5 ? std::atoi(argv[4]) : 1;
    if ((kind != "effect" && kind != "music") || loops < 1 || loops > 16) {
        std::cerr << usage;
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Testing after the read works because a failed open leaves the stream in a failed state.
    if (!in) {
        std::cerr << "gb_render_sound: cannot read " << argv[2] << "\n";
        return 1;
    }
    Diagnostics diagnostics;
    std::optional<Pcm> pcm = render(kind, text.str(), diagnostics);
    for (const std::string& warning : diagnostics.warnings)
        std::cerr << argv[2] << ": warning: " << warning << "\n";
    for (const std::string& error : diagnostics.errors)
        std::cerr << argv[2] << ": error: " << error << "\n";
    if (!pcm) return 1;
    // The figures describe one pass, before any repeats are added.
    print_figures(*pcm);
    // Repeats are appended to a copy, since inserting a vector's own range into itself is not
    // allowed. With LOOPS 3 the loop below runs twice, adding two passes to the first.
    Pcm written = *pcm;
    for (int i = 1; i < loops; ++i)
        written.samples.insert(written.samples.end(), pcm->samples.begin(), pcm->samples.end());
    std::ofstream out(argv[3], std::ios::binary);
    out << encode_wav(written);
    // This catches a failed open as well, since writing to a failed stream leaves it failed.
    if (!out) {
        std::cerr << "gb_render_sound: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
