#pragma once
// A looping tune written like a tracker module: channels, patterns of steps, an order list.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/synth/instrument.h"
#include "engine/audio/synth/note_event.h"
#include "engine/audio/synth/pcm.h"

namespace gb::synth {

struct Step {
    enum class Kind { Hold, Rest, Note };
    Kind kind = Kind::Hold;
    float pitch = 0.0f;
    Arpeggio arpeggio;
};

struct SongChannel {
    std::string name;
    Instrument instrument;
};

struct Pattern {
    std::string name;
    int steps = 0;
    // Indexed like the song's channels; an empty list keeps that channel silent.
    std::vector<std::vector<Step>> channels;
};

struct SongDesc {
    float tempo = 120.0f;  // beats per minute
    int steps_per_beat = 4;
    float gain = 1.0f;
    std::vector<SongChannel> channels;
    std::vector<Pattern> patterns;
    std::vector<int> order;  // pattern indices, played in turn, then again from the top
};

int64_t song_loop_samples(const SongDesc& song);
// Every note of the song played `repetitions` times in a row.
std::vector<NoteEvent> song_notes(const SongDesc& song, int repetitions);
// Exactly one loop; notes still sounding at the end are finished at the start.
Pcm render_song(const SongDesc& song);

}  // namespace gb::synth
