/*
 * Turns each voice of an effect into timed note events and then mixes all voices in one pass. The
 * events point at the instruments inside the description, so it must stay alive and in place until
 * the mix is done.
 */
#include "engine/audio/synth/effect.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/note_event.h"

namespace gb::synth {
namespace {

int64_t to_samples(float seconds) {
    return static_cast<int64_t>(std::lround(seconds * kSampleRate));
}

void add_voice(const EffectVoice& voice, std::vector<NoteEvent>& events) {
    float at = voice.delay;
    for (const EffectNote& note : voice.notes) {
        if (note.pitch) {
            NoteEvent event;
            event.instrument = &voice.instrument;
            event.start = to_samples(at);
            event.gate = to_samples(note.length);
            event.from = *note.pitch;
            event.to = note.to.value_or(*note.pitch + voice.instrument.slide);
            const float slide_time = note.to ? note.length : voice.instrument.slide_time;
            // At least one sample when the pitch moves: a slide of zero tells the mixer to stay on
            // the starting pitch, so the target would never be reached.
            event.slide = event.to != event.from ? std::max<int64_t>(1, to_samples(slide_time)) : 0;
            event.arpeggio = note.arpeggio;
            event.velocity = note.volume;
            events.push_back(event);
        }
        // Rests advance the clock too, which is how they leave a gap.
        at += note.length;
    }
}

}  // namespace

Pcm render_effect(const EffectDesc& effect) {
    std::vector<NoteEvent> events;
    for (const EffectVoice& voice : effect.voices)
        add_voice(voice, events);
    int64_t length = 0;
    for (const NoteEvent& event : events)
        length = std::max(length, event.start + sounding_length(event));
    return Pcm{render_notes(events, length, Wrap::No, effect.gain), false};
}

}  // namespace gb::synth
