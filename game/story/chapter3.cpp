#include "game/story/chapter3.h"

#include "game/story/chapter3_cast.h"
#include "game/story/chapter3_parts.h"
#include "game/story/story_manager.h"

namespace gb::game {

void BuildChapter3(StoryManager& sm, StoryCast& cast) {
    // The cast lives as long as the scene's story, whose steps refer to it.
    auto& c = sm.object().add_component<Chapter3Cast>(cast, sm);
    if (!c.complete()) return;
    BuildCp3Hole(c);
    BuildCp3Frog(c);
    BuildCp3Island(c);
    BuildCp3Voyage(c);
}

}  // namespace gb::game
