#include "game/story/chapter4.h"

#include "game/story/chapter4_cast.h"
#include "game/story/chapter4_parts.h"
#include "game/story/story_manager.h"

namespace gb::game {

void BuildChapter4(StoryManager& sm, StoryCast& cast) {
    // The cast lives as long as the scene's story, whose steps refer to it.
    auto& c = sm.object().add_component<Chapter4Cast>(cast, sm);
    if (!c.complete()) return;
    // The ship-making window calls it by name when the first own ship is built.
    sm.bind_method("PUB_StoryMainEvent_Cp4_Init", [&c] { c.PUB_StoryMainEvent_Cp4_Init(); });
    sm.m_OverCp = [&c](int32_t fin) { c.OverCp(fin); };
    BuildCp4Temple(c);
    BuildCp4Memo(c);
    BuildCp4Submarine(c);
}

}  // namespace gb::game
