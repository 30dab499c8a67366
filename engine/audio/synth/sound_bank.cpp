/*
 * Loads descriptions by name, renders them to samples and keeps the results in separate maps for
 * effects and music. Each sound goes through reading, parsing and rendering on its own, so a
 * failure costs only that sound. Messages get the file's path in front and pile up over successive
 * loads. Lookups return pointers into the maps, so they are valid only as long as the bank.
 */
#include "engine/audio/synth/sound_bank.h"

#include "engine/audio/synth/sound_parser.h"
#include "engine/core/log.h"

namespace gb::synth {
namespace {

template <typename Map>
const Pcm* find_in(const Map& sounds, std::string_view name) {
    // The maps compare keys transparently, so a string_view is looked up without building a
    // string.
    const auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : &found->second;
}

// Nothing comes back when parsing yields no description; the reasons are then in the diagnostics.
std::optional<Pcm> render(std::string_view text, bool music, Diagnostics& diagnostics) {
    if (music) {
        const std::optional<SongDesc> song = parse_song(text, diagnostics);
        if (song) return render_song(*song);
    } else {
        const std::optional<EffectDesc> effect = parse_effect(text, diagnostics);
        if (effect) return render_effect(*effect);
    }
    return std::nullopt;
}

}  // namespace

void SoundBank::load(const Resources& resources, std::span<const std::string_view> effect_names,
                     std::span<const std::string_view> music_names) {
    for (std::string_view name : effect_names)
        load_one(resources, Kind::Effect, name);
    for (std::string_view name : music_names)
        load_one(resources, Kind::Music, name);
}

void SoundBank::load_one(const Resources& resources, Kind kind, std::string_view name) {
    const std::string relative =
        std::string(kind == Kind::Music ? "audio/bgm/" : "audio/se/") + std::string(name) + ".json";
    const std::string file = (resources.content_dir() / relative).string();
    const std::optional<std::string> text = resources.load_file(relative);
    if (!text) {
        errors_.push_back(file + ": cannot be read");
        // A sound that cannot be used plays as silence and the game goes on: a warning, not an error.
        log::warning(errors_.back());
        return;
    }
    Diagnostics diagnostics;
    std::optional<Pcm> pcm = render(*text, kind == Kind::Music, diagnostics);
    // Warnings are passed on whether or not a sound was produced.
    for (const std::string& warning : diagnostics.warnings) {
        warnings_.push_back(file + ": " + warning);
        log::warning(warnings_.back());
    }
    for (const std::string& error : diagnostics.errors) {
        errors_.push_back(file + ": " + error);
        log::warning(errors_.back());
    }
    // Loading a name again replaces its samples in place, so earlier pointers to the entry then
    // see the new sound. If the new attempt fails, the previous sound stays.
    if (pcm) (kind == Kind::Music ? music_ : effects_).insert_or_assign(std::string(name), std::move(*pcm));
}

const Pcm* SoundBank::effect(std::string_view name) const {
    return find_in(effects_, name);
}

const Pcm* SoundBank::music(std::string_view name) const {
    return find_in(music_, name);
}

}  // namespace gb::synth
