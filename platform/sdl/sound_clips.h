#pragma once
// Every sound of the content folder, rendered by the synthesiser and handed to the mixer by
// clip name: effects under audio/se, music under audio/bgm, named by file. Rendering the whole
// bank takes far longer than a frame, so the window shows its first frame first: the front end
// renders the sounds a few at a time after frames are shown, those the game has asked for
// (request) first, and samples() renders a clip asked for before its turn there and then.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/sound_bank.h"
#include "engine/resources/resources.h"

namespace gb::sdl {

class SoundClips {
public:
    // Lists the sounds of the content; renders none yet. The resources must outlive the clips.
    void open(const Resources& resources);
    // Renders sounds not yet rendered for about `budget_micros`, the requested ones first;
    // false once every one is.
    bool render_some(int64_t budget_micros);
    // True when the clip is one of the content's and not rendered yet; its turn comes first then.
    bool request(std::string_view clip);
    // Empty for a clip the content lacks.
    std::span<const float> samples(std::string_view clip);

private:
    struct Pending {
        std::string name;
        bool music;
        bool done = false;
    };
    void render(Pending& clip);
    std::span<const float> rendered(std::string_view clip) const;
    Pending* waiting(std::string_view clip);

    const Resources* resources_ = nullptr;
    synth::SoundBank bank_;
    std::vector<Pending> pending_;  // in the order they are rendered: effects, then music, by name
    size_t next_ = 0;
    std::vector<size_t> requested_;  // into pending_, in the order asked for
};

}  // namespace gb::sdl
