#include "game/story/chapter2.h"

#include "game/story/chapter2_cast.h"
#include "game/story/chapter2_parts.h"
#include "game/story/story_manager.h"

namespace gb::game {

void BuildChapter2(StoryManager& sm, StoryCast& cast) {
    // The cast lives as long as the scene's story, whose steps refer to it.
    auto& c = sm.object().add_component<Chapter2Cast>(cast, sm);
    if (!c.complete()) return;
    BuildCp2Town(c);
    BuildCp2Questions(c);
    BuildCp2Voyage(c);
}

}  // namespace gb::game
