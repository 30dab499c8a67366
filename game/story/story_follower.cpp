#include "game/story/story_follower.h"

#include "engine/engine.h"
#include "engine/tween/tween_system.h"

namespace gb::game {

// A step while the hero walks: a pooled tween and nothing else, so following allocates nothing.
void StoryFollower::PUB_PetMove(gb::Vec3 PosPlayer, bool m_FlipX) {
    walker_.Face(m_FlipX);
    engine().tweens().move(walker_.body(), PosPlayer, STEP_TIME);
}

}  // namespace gb::game
