#pragma once
// Every sound of the content folder, rendered once by the synthesiser and handed to the
// mixer by clip name: effects under audio/se, music under audio/bgm, named by file.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/sound_bank.h"
#include "engine/resources/resources.h"

namespace gb::sdl {

class SoundClips {
public:
    void load(const Resources& resources);
    // Empty for a clip the content lacks.
    std::span<const float> samples(std::string_view clip) const;

private:
    synth::SoundBank bank_;
    std::vector<std::string> effects_;
    std::vector<std::string> music_;
};

}  // namespace gb::sdl
