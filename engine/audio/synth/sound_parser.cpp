/*
 * Turns the JSON text of an effect or a tune into an EffectDesc or a SongDesc. Both entry points
 * parse the text, read its objects through FieldReaders and carry on after an error where they
 * can, so that one run reports many problems. Errors go into the one Diagnostics passed down, and
 * the result is dropped at the end if that is not ok. A song must be read in a fixed order:
 * channels, then patterns, whose steps are stored by channel index, then the order list, which is
 * stored as pattern indices.
 */
#include "engine/audio/synth/sound_parser.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/synth/field_reader.h"
#include "engine/audio/synth/instrument_fields.h"
#include "engine/audio/synth/pitch.h"
#include "engine/audio/synth/step_string.h"

namespace gb::synth {
namespace {

using nlohmann::json;

// Bounds that keep a damaged file from asking for minutes of audio or endless lists.
constexpr float kMaxEffectSeconds = 10.0f;
constexpr float kMaxSongSeconds = 180.0f;
// Bounds the lists taken by read_list and also the steps of a pattern. The error texts further
// down write 512, 10 s and 180 s by hand, so they change together with these constants.
constexpr std::size_t kMaxListLength = 512;

// Builds the place named in a message: "voices[0]", "notes" and 2 give "voices[0].notes[2]", while
// an empty `where` with "voices" and 0 gives "voices[0]" without a leading dot.
std::string indexed(const std::string& where, std::string_view key, std::size_t index) {
    return (where.empty() ? "" : where + ".") + std::string(key) + "[" + std::to_string(index) + "]";
}

// The array under `key`, with an error when it is missing, not an array, empty or too long.
const json* read_list(FieldReader& fields, std::string_view key) {
    const json* list = fields.field(key);
    if (!fields.is_object()) return nullptr;
    if (!list || !list->is_array() || list->empty() || list->size() > kMaxListLength) {
        fields.diagnostics().error(fields.path(key) + ": expected a list of 1 to " +
                                   std::to_string(kMaxListLength) + " entries");
        return nullptr;
    }
    return list;
}

// json::parse throws on malformed text; the exception stops here and becomes an error, so callers
// only have to test for an empty optional.
std::optional<json> parse_json(std::string_view text, Diagnostics& diagnostics) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& error) {
        diagnostics.error(std::string("not valid JSON: ") + error.what());
        return std::nullopt;
    }
}

std::optional<float> read_pitch(FieldReader& fields, std::string_view key) {
    const std::optional<std::string> name = fields.text(key);
    if (!name) return std::nullopt;
    const std::optional<float> pitch = parse_pitch(*name);
    if (!pitch)
        fields.diagnostics().error(fields.path(key) + ": \"" + *name + "\" is not a note like C5 or F#3");
    return pitch;
}

EffectNote read_effect_note(const json& value, const std::string& where, Diagnostics& diagnostics) {
    FieldReader fields(value, where, diagnostics);
    EffectNote note;
    note.length = fields.required_number("length", 0.001f, 5.0f).value_or(note.length);
    note.volume = fields.number("volume", note.volume, 0.0f, 1.0f);
    const std::optional<std::string> pitch_name = fields.text("pitch");
    if (!pitch_name) {
        // Having no text need not mean having no field, so "missing" is reported only when the
        // field is really absent.
        if (fields.is_object() && !fields.field("pitch"))
            diagnostics.error(fields.path("pitch") + ": missing");
        return note;
    }
    // A "-" is accepted in place of a note: note.pitch keeps its default and no error is raised.
    if (*pitch_name != "-") {
        note.pitch = parse_pitch(*pitch_name);
        if (!note.pitch)
            diagnostics.error(fields.path("pitch") + ": \"" + *pitch_name + "\" is not a note or \"-\"");
    }
    note.to = read_pitch(fields, "to");
    if (const std::optional<std::string> digits = fields.text("arp")) {
        const std::optional<Arpeggio> arpeggio = parse_arpeggio(*digits);
        if (arpeggio)
            note.arpeggio = *arpeggio;
        else
            diagnostics.error(fields.path("arp") + ": \"" + *digits +
                              "\" is not 1 to 7 hex digits like \"47\"");
    }
    return note;
}

EffectVoice read_voice(const json& value, const std::string& where, Diagnostics& diagnostics) {
    FieldReader fields(value, where, diagnostics);
    EffectVoice voice;
    voice.instrument = read_instrument(fields);
    voice.delay = fields.number("delay", voice.delay, 0.0f, kMaxEffectSeconds);
    const json* notes = read_list(fields, "notes");
    if (!notes) return voice;
    // A voice lasts for its delay plus all its notes: a delay of 1 s with notes of 5 s and 4.5 s
    // makes 10.5 s and is refused, though each value is within its own range.
    float length = voice.delay;
    for (std::size_t i = 0; i < notes->size(); ++i) {
        voice.notes.push_back(read_effect_note((*notes)[i], indexed(where, "notes", i), diagnostics));
        length += voice.notes.back().length;
    }
    if (length > kMaxEffectSeconds)
        diagnostics.error(where + ": lasts longer than the 10 s an effect may last");
    return voice;
}

std::optional<int> read_channel_index(const SongDesc& song, std::string_view name) {
    for (std::size_t i = 0; i < song.channels.size(); ++i) {
        if (song.channels[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

// A channel's steps: one string, or a list of strings (one per bar, say) played in turn.
std::vector<Step> read_channel_steps(const json& value, const std::string& where, Diagnostics& diagnostics) {
    std::vector<Step> steps;
    const json lines = value.is_string() ? json::array({value}) : value;
    if (!lines.is_array() || lines.empty()) {
        diagnostics.error(where + ": expected a step string or a list of them");
        return steps;
    }
    for (const json& line : lines) {
        if (!line.is_string()) {
            diagnostics.error(where + ": expected a step string, got " + line.dump());
            continue;
        }
        // parse_steps appends, so the lines join into one run of steps. A bad line is reported and
        // the next one is still parsed, which brings out errors in later bars as well.
        if (const std::optional<std::string> problem = parse_steps(line.get<std::string>(), steps)) {
            diagnostics.error(where + ": " + *problem);
        }
    }
    return steps;
}

// A channel shorter than its pattern repeats to fill it, so a one-bar drum line serves a long pattern.
void fill_pattern(Pattern& pattern, const std::string& where, const SongDesc& song,
                  Diagnostics& diagnostics) {
    // The longest channel sets the pattern's length. With channels of 16 and 64 steps the pattern
    // has 64 and the first is laid down four times; a channel of 24 would be refused, as 64 % 24
    // leaves 16.
    for (const auto& steps : pattern.channels)
        pattern.steps = std::max(pattern.steps, static_cast<int>(steps.size()));
    if (pattern.steps == 0) diagnostics.error(where + ": has no steps");
    if (pattern.steps > static_cast<int>(kMaxListLength)) diagnostics.error(where + ": more than 512 steps");
    if (pattern.steps == 0 || pattern.steps > static_cast<int>(kMaxListLength)) return;
    for (std::size_t channel = 0; channel < pattern.channels.size(); ++channel) {
        std::vector<Step>& steps = pattern.channels[channel];
        // A channel without steps stays empty; the test also keeps the modulo below from dividing
        // by zero.
        if (steps.empty()) continue;
        if (pattern.steps % static_cast<int>(steps.size()) != 0) {
            diagnostics.error(where + "." + song.channels[channel].name + ": " +
                              std::to_string(steps.size()) + " steps do not fill the pattern's " +
                              std::to_string(pattern.steps) + " evenly");
            continue;
        }
        // The copy is needed because insert may move the vector's storage, and its source range
        // must not point into the vector itself.
        const std::vector<Step> once = steps;
        while (static_cast<int>(steps.size()) < pattern.steps)
            steps.insert(steps.end(), once.begin(), once.end());
    }
}

Pattern read_pattern(const SongDesc& song, const std::string& name, const json& value,
                     Diagnostics& diagnostics) {
    const std::string where = "patterns." + name;
    FieldReader fields(value, where, diagnostics);
    Pattern pattern;
    pattern.name = name;
    // One slot for each song channel, named in this pattern or not, so that a channel has the same
    // index in every pattern. This needs song.channels to be complete.
    pattern.channels.resize(song.channels.size());
    if (!fields.is_object()) return pattern;
    for (const auto& [channel_name, steps_value] : value.items()) {
        if (channel_name == "comment") continue;
        fields.field(channel_name);
        const std::optional<int> channel = read_channel_index(song, channel_name);
        if (!channel) {
            diagnostics.error(where + "." + channel_name + ": no channel of that name");
            continue;
        }
        pattern.channels[static_cast<std::size_t>(*channel)] =
            read_channel_steps(steps_value, where + "." + channel_name, diagnostics);
    }
    fill_pattern(pattern, where, song, diagnostics);
    return pattern;
}

// nlohmann::json keeps object keys sorted by default, so the indices follow the names and not the
// file: channels written as "lead", "bass" become bass 0 and lead 1.
void read_channels(FieldReader& fields, SongDesc& song) {
    const json* channels = fields.field("channels");
    if (!channels || !channels->is_object() || channels->empty()) {
        fields.diagnostics().error("channels: expected an object of named channels");
        return;
    }
    for (const auto& [name, value] : channels->items()) {
        FieldReader channel_fields(value, "channels." + name, fields.diagnostics());
        song.channels.push_back({name, read_instrument(channel_fields)});
    }
}

void read_patterns(FieldReader& fields, SongDesc& song) {
    const json* patterns = fields.field("patterns");
    if (!patterns || !patterns->is_object() || patterns->empty()) {
        fields.diagnostics().error("patterns: expected an object of named patterns");
        return;
    }
    for (const auto& [name, value] : patterns->items()) {
        song.patterns.push_back(read_pattern(song, name, value, fields.diagnostics()));
    }
}

// Turns each pattern name into its index in song.patterns, so it must run after read_patterns.
// With patterns "a" and "b", the order a, b, b becomes 0, 1, 1; a pattern may recur.
void read_order(FieldReader& fields, SongDesc& song) {
    const json* order = read_list(fields, "order");
    if (!order) return;
    for (std::size_t i = 0; i < order->size(); ++i) {
        const json& entry = (*order)[i];
        const auto found =
            std::find_if(song.patterns.begin(), song.patterns.end(), [&entry](const Pattern& pattern) {
                // The type is tested first because getting a string from any other kind of value
                // throws. Such an entry matches no pattern and is reported below.
                return entry.is_string() && entry.get<std::string>() == pattern.name;
            });
        if (found == song.patterns.end()) {
            fields.diagnostics().error(indexed("", "order", i) + ": " + entry.dump() +
                                       " is not a pattern name");
            continue;
        }
        song.order.push_back(static_cast<int>(found - song.patterns.begin()));
    }
}

}  // namespace

std::optional<EffectDesc> parse_effect(std::string_view json_text, Diagnostics& diagnostics) {
    const std::optional<json> document = parse_json(json_text, diagnostics);
    if (!document) return std::nullopt;
    EffectDesc effect;
    {
        // The inner block ends the reader's life before ok() is asked, so anything it reports up
        // to its destruction counts.
        FieldReader fields(*document, "", diagnostics);
        effect.gain = fields.number("gain", effect.gain, 0.0f, 4.0f);
        if (const json* voices = read_list(fields, "voices")) {
            for (std::size_t i = 0; i < voices->size(); ++i) {
                effect.voices.push_back(read_voice((*voices)[i], indexed("", "voices", i), diagnostics));
            }
        }
    }
    if (!diagnostics.ok()) return std::nullopt;
    return effect;
}

std::optional<SongDesc> parse_song(std::string_view json_text, Diagnostics& diagnostics) {
    const std::optional<json> document = parse_json(json_text, diagnostics);
    if (!document) return std::nullopt;
    SongDesc song;
    {
        FieldReader fields(*document, "", diagnostics);
        song.tempo = fields.required_number("tempo", 30.0f, 300.0f).value_or(song.tempo);
        // Read as a float and then checked for being whole: 4 passes, while 2.5 is an error and
        // not silently cut to 2.
        const float steps_per_beat = fields.number("steps_per_beat", 4.0f, 1.0f, 8.0f);
        if (steps_per_beat != std::floor(steps_per_beat))
            diagnostics.error("steps_per_beat: expected a whole number");
        song.steps_per_beat = static_cast<int>(steps_per_beat);
        song.gain = fields.number("gain", song.gain, 0.0f, 4.0f);
        if (fields.is_object()) {
            read_channels(fields, song);
            read_patterns(fields, song);
            read_order(fields, song);
        }
    }
    if (!diagnostics.ok()) return std::nullopt;
    // Measured only for a song that passed the checks above. The limit is turned into samples to
    // match the loop's length: 180 times kSampleRate.
    if (static_cast<float>(song_loop_samples(song)) > kMaxSongSeconds * kSampleRate) {
        diagnostics.error("order: the loop lasts longer than the 180 s a tune may last");
        return std::nullopt;
    }
    return song;
}

}  // namespace gb::synth
