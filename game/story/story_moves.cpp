/*
 * Stateless helpers that turn a story step's wishes into engine calls: a sequence, a linear walk,
 * a facing scale and the "Move" flag.
 */
#include "game/story/story_moves.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/tween_system.h"
#include "game/field/main_player_controller.h"
#include "game/story/story_manager.h"

namespace gb::game {

gb::SequenceHandle StorySequence(StoryManager& sm) {
    return sm.engine().tweens().sequence(sm);
}

gb::TweenHandle WalkTo(gb::TweenSystem& tweens, gb::Object& who, const gb::Object& to, float seconds) {
    // The goal is copied here, so moving the anchor later does not change it. A walker at depth 5
    // sent to (3, 1, 9) ends at (3, 1, 5).
    const gb::Vec3 goal = to.position();
    return tweens.move(who, {goal.x, goal.y, who.position().z}, seconds).ease(gb::Ease::Linear);
}

void FacePerson(gb::Object& anchor, bool right) {
    anchor.set_local_scale(right ? StoryManager::RightLook : StoryManager::LeftLook);
}

void HeroMoveFlag(MainPlayerController& hero, bool on) {
    if (hero.m_PlayerAnimator) hero.m_PlayerAnimator->set_bool("Move", on);
}

}  // namespace gb::game
