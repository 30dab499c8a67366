/*
 * Adds an audio manager to a scene's object, hangs its sources beneath that object and fills its
 * clip lists. The lists are indexed by identifier value, so a sound's number leads straight to its
 * clip name. The two extra sources are made only when the caller asks for them.
 */
#include "game/scenes/scene_audio.h"

#include <string>
#include <vector>

#include "engine/engine.h"

namespace gb::game {
namespace {

// The scene's clip list of an identifier: entry i holds the clip of value i.
template <class E>
std::vector<std::string> ClipNames(E num) {
    // Sized up front, so a value without a name keeps an empty string and later entries don't
    // shift.
    std::vector<std::string> clips(static_cast<size_t>(num));
    for (const auto& entry : NamesOf<E>()) {
        const auto index = static_cast<int>(entry.value);
        // With num at 3, values 0 to 2 are stored, while 3 or a negative value is skipped.
        if (index >= 0 && index < static_cast<int>(num)) clips[static_cast<size_t>(index)] = entry.name;
    }
    return clips;
}

gb::AudioSource& Source(gb::Engine& engine, const char* name, gb::Object& parent) {
    return engine.create_object(name, &parent).add_component<gb::AudioSource>();
}

}  // namespace

AudioManager& BuildSceneAudio(gb::Engine& engine, gb::Object& parent, SceneLoops loops) {
    AudioManager& audio = parent.add_component<AudioManager>();
    audio.m_BGMSource = &Source(engine, "BGMSource", parent);
    audio.m_BGMSource->set_loop(true);
    audio.m_SESource = &Source(engine, "SESource", parent);
    if (loops == SceneLoops::FootstepsAndRod) {
        audio.m_FTSource = &Source(engine, "FootstepSource", parent);
        audio.m_FTSource->set_clip("E20_MOVE");
        audio.m_RODSource = &Source(engine, "RodSource", parent);
        audio.m_RODSource->set_clip("E10_FISHING_STR");
    }
    audio.m_SEClips = ClipNames(EN_SE::NUM);
    audio.m_BGMClips = ClipNames(EN_BGM::NUM);
    return audio;
}

}  // namespace gb::game
