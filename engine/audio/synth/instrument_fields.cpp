/*
 * Fills an instrument from the fields of a reader and parses arpeggio digits. Bad or absent fields
 * leave a usable default in place and reading goes on, so one pass collects the problems of all
 * fields. Whether the result may be used therefore shows in the diagnostics, not in the returned
 * instrument.
 */
#include "engine/audio/synth/instrument_fields.h"

#include <array>
#include <utility>

namespace gb::synth {
namespace {

constexpr std::array<std::pair<std::string_view, Waveform>, 4> kWaveNames = {{
    {"square", Waveform::Square},
    {"triangle", Waveform::Triangle},
    {"saw", Waveform::Saw},
    {"noise", Waveform::Noise},
}};

Waveform read_wave(FieldReader& fields) {
    const std::optional<std::string> name = fields.text("wave");
    if (!name) {
        // An empty result from text() means either absent or not a text. The second was already
        // reported, so only a field that is really absent gets a message here.
        if (!fields.field("wave") && fields.is_object())
            fields.diagnostics().error(fields.path("wave") + ": missing");
        return Waveform::Square;
    }
    for (const auto& [wave_name, wave] : kWaveNames) {
        if (*name == wave_name) return wave;
    }
    fields.diagnostics().error(fields.path("wave") + ": unknown waveform \"" + *name +
                               "\" (square, triangle, saw or noise)");
    return Waveform::Square;
}

// Lower-case digits only: 'c' gives 12, while 'C' gives -1 and makes the whole arpeggio malformed.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Each default is passed in as its own fallback, so the initial values in Instrument are the only
// place to change them.
Instrument read_instrument(FieldReader& fields) {
    Instrument instrument;
    instrument.wave = read_wave(fields);
    instrument.duty = fields.number("duty", instrument.duty, 0.05f, 0.95f);
    instrument.volume = fields.number("volume", instrument.volume, 0.0f, 1.0f);
    Envelope& envelope = instrument.envelope;
    envelope.attack = fields.number("attack", envelope.attack, 0.0f, 5.0f);
    envelope.decay = fields.number("decay", envelope.decay, 0.0f, 5.0f);
    envelope.sustain = fields.number("sustain", envelope.sustain, 0.0f, 1.0f);
    envelope.release = fields.number("release", envelope.release, 0.0f, 5.0f);
    instrument.vibrato_depth = fields.number("vibrato_depth", instrument.vibrato_depth, 0.0f, 12.0f);
    instrument.vibrato_rate = fields.number("vibrato_rate", instrument.vibrato_rate, 0.0f, 30.0f);
    instrument.vibrato_delay = fields.number("vibrato_delay", instrument.vibrato_delay, 0.0f, 5.0f);
    instrument.slide = fields.number("slide", instrument.slide, -48.0f, 48.0f);
    instrument.slide_time = fields.number("slide_time", instrument.slide_time, 0.0f, 5.0f);
    instrument.arp_speed = fields.number("arp_speed", instrument.arp_speed, 0.005f, 1.0f);
    return instrument;
}

std::optional<Arpeggio> parse_arpeggio(std::string_view digits) {
    Arpeggio arpeggio;
    // The note itself takes the first of the eight slots, which leaves room for at most seven
    // digits.
    if (digits.empty() || digits.size() + 1 > arpeggio.offsets.size()) return std::nullopt;
    arpeggio.offsets[0] = 0;
    arpeggio.count = 1;
    for (char c : digits) {
        const int offset = hex_digit(c);
        if (offset < 0) return std::nullopt;
        arpeggio.offsets[arpeggio.count++] = static_cast<uint8_t>(offset);
    }
    return arpeggio;
}

}  // namespace gb::synth
