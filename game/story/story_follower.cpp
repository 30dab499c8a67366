#include "game/story/story_follower.h"

#include "engine/engine.h"
#include "engine/tween/tween_system.h"

namespace gb::game {

void StoryFollower::PUB_PetMove(gb::Vec3 PosPlayer, bool m_FlipX) {
    walker_.Face(m_FlipX);
    walker_.Walking(true);
    engine().tweens().move(walker_.body(), PosPlayer, STEP_TIME).on_complete([walker = walker_] {
        walker.Walking(false);
    });
}

}  // namespace gb::game
