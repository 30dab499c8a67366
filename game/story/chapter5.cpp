#include "game/story/chapter5.h"

#include "game/story/chapter5_cast.h"
#include "game/story/chapter5_parts.h"
#include "game/story/story_manager.h"

namespace gb::game {

void BuildChapter5(StoryManager& sm, StoryCast& cast) {
    // The cast lives as long as the scene's story, whose steps refer to it.
    auto& c = sm.object().add_component<Chapter5Cast>(cast, sm);
    if (!c.complete()) return;
    // The battle's part, in a chapter file of its own, starts by the same set-up.
    sm.bind_method("PUB_StoryMainEvent_Cp5_Init", [&c] { c.PUB_StoryMainEvent_Cp5_Init(); });
    BuildCp5Temple(c);
    BuildCp5Recollection(c);
}

}  // namespace gb::game
