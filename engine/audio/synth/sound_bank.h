#pragma once
// Every sound of the game, rendered once at start-up from the descriptions in
// <content>/audio/se/<name>.json (effects) and <content>/audio/bgm/<name>.json (music).
// A missing or malformed description is reported and left out; it never stops the game.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/pcm.h"
#include "engine/resources/resources.h"

namespace gb::synth {

class SoundBank {
public:
    // Reads and renders the named sounds; every problem is logged and kept in `errors()`/`warnings()`.
    void load(const Resources& resources, std::span<const std::string_view> effect_names,
              std::span<const std::string_view> music_names);
    // The same for one sound, so a bank can be rendered a piece at a time.
    void load_effect(const Resources& resources, std::string_view name) { load_one(resources, Kind::Effect, name); }
    void load_music(const Resources& resources, std::string_view name) { load_one(resources, Kind::Music, name); }

    // The rendered sound, or null when it could not be loaded.
    const Pcm* effect(std::string_view name) const;
    const Pcm* music(std::string_view name) const;

    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    enum class Kind { Effect, Music };
    void load_one(const Resources& resources, Kind kind, std::string_view name);

    std::map<std::string, Pcm, std::less<>> effects_;
    std::map<std::string, Pcm, std::less<>> music_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

}  // namespace gb::synth
