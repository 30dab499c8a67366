#include "platform/sdl/sound_clips.h"

#include <algorithm>
#include <filesystem>

namespace gb::sdl {
namespace {

// The names of the descriptions in a folder, sorted; none when the folder is missing.
std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void SoundClips::load(const Resources& resources) {
    effects_ = names_in(resources.content_dir() / "audio" / "se");
    music_ = names_in(resources.content_dir() / "audio" / "bgm");
    const std::vector<std::string_view> effect_names(effects_.begin(), effects_.end());
    const std::vector<std::string_view> music_names(music_.begin(), music_.end());
    bank_.load(resources, effect_names, music_names);
}

std::span<const float> SoundClips::samples(std::string_view clip) const {
    if (const synth::Pcm* pcm = bank_.effect(clip)) return pcm->samples;
    if (const synth::Pcm* pcm = bank_.music(clip)) return pcm->samples;
    return {};
}

}  // namespace gb::sdl
