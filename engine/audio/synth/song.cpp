/*
 * Walks the order list once per channel and turns steps into note events, which are then mixed
 * into a buffer exactly one loop long. A note's length is unknown when it starts, so it stays open
 * until a later note, a rest, a new repetition or the end closes it. The events come out channel
 * by channel, not sorted by time, and point at the instruments in the song, which must outlive
 * them. Order entries are used as pattern indices unchecked, so they have to be valid.
 */
#include "engine/audio/synth/song.h"

#include <cmath>
#include <optional>

namespace gb::synth {
namespace {

// Usually not a whole number: tempo 120 with 4 steps per beat gives 5512.5 samples. Neither tempo
// nor steps per beat may be zero.
double step_samples(const SongDesc& song) {
    return 60.0 * kSampleRate / (static_cast<double>(song.tempo) * song.steps_per_beat);
}

int64_t total_steps(const SongDesc& song) {
    int64_t steps = 0;
    for (int index : song.order)
        steps += song.patterns[static_cast<std::size_t>(index)].steps;
    return steps;
}

// Turns one channel's steps into notes: a note sounds until the next note or rest.
class ChannelNotes {
public:
    ChannelNotes(const SongDesc& song, std::size_t channel, std::vector<NoteEvent>& out)
        : channel_(channel),
          instrument_(song.channels[channel].instrument),
          step_(step_samples(song)),
          out_(out) {}

    void play(const Pattern& pattern) {
        const auto& steps = pattern.channels[channel_];
        for (int i = 0; i < pattern.steps; ++i) {
            // A channel without steps in this pattern still advances, which keeps it in time with
            // the others.
            if (!steps.empty()) apply(steps[static_cast<std::size_t>(i)]);
            ++position_;
        }
    }

    // Each repetition starts exactly one loop after the last, and ends every note still held.
    void start_repetition(int64_t origin) {
        // Must come before the origin and position change, since the end of the held note is
        // measured with the old ones.
        release();
        origin_ = origin;
        position_ = 0;
    }

    void finish() { release(); }

private:
    // Rounds the total distance from the origin instead of adding up rounded steps, so errors do
    // not build up. At 5512.5 samples per step, step 1 lands on 5513 and step 2 on 11025.
    int64_t sample_at(int64_t step) const {
        return origin_ + static_cast<int64_t>(std::llround(static_cast<double>(step) * step_));
    }

    void apply(const Step& step) {
        if (step.kind == Step::Kind::Hold) return;
        release();
        if (step.kind == Step::Kind::Rest) return;
        NoteEvent note;
        note.instrument = &instrument_;
        note.start = sample_at(position_);
        note.from = step.pitch;
        note.to = step.pitch + instrument_.slide;
        note.slide = instrument_.slide != 0.0f
                         ? std::max<int64_t>(1, std::llround(instrument_.slide_time * kSampleRate))
                         : 0;
        note.arpeggio = step.arpeggio;
        open_ = note;
    }

    void release() {
        if (!open_) return;
        // The current step is where the next event begins, so the held part ends exactly there and
        // only the release overlaps it.
        open_->gate = sample_at(position_) - open_->start;
        out_.push_back(*open_);
        open_.reset();
    }

    std::size_t channel_;
    const Instrument& instrument_;
    double step_;
    std::vector<NoteEvent>& out_;
    int64_t origin_ = 0;
    int64_t position_ = 0;
    std::optional<NoteEvent> open_;
};

}  // namespace

int64_t song_loop_samples(const SongDesc& song) {
    return static_cast<int64_t>(std::llround(static_cast<double>(total_steps(song)) * step_samples(song)));
}

std::vector<NoteEvent> song_notes(const SongDesc& song, int repetitions) {
    std::vector<NoteEvent> notes;
    const int64_t loop = song_loop_samples(song);
    for (std::size_t channel = 0; channel < song.channels.size(); ++channel) {
        ChannelNotes channel_notes(song, channel, notes);
        for (int repetition = 0; repetition < repetitions; ++repetition) {
            channel_notes.start_repetition(repetition * loop);
            for (int index : song.order)
                channel_notes.play(song.patterns[static_cast<std::size_t>(index)]);
        }
        channel_notes.finish();
    }
    return notes;
}

Pcm render_song(const SongDesc& song) {
    const std::vector<NoteEvent> notes = song_notes(song, 1);
    return Pcm{render_notes(notes, song_loop_samples(song), Wrap::Loop, song.gain), true};
}

}  // namespace gb::synth
