/*
 * Lets scripted walks drive the hero and story persons through the same calls. The two factories
 * decide which pointers are filled, and Face picks its way of turning from them.
 */
#include "game/story/story_walker.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "game/field/main_player_controller.h"
#include "game/story/story_manager.h"

namespace gb::game {

// hero_ stays null here, which sends Face to the facing object's scale.
StoryWalker StoryWalker::Person(gb::Object& body, gb::Object& facing) {
    StoryWalker walker;
    walker.body_ = &body;
    walker.facing_ = &facing;
    walker.animator_ = body.get_component_in_children<gb::Animator>(true);
    return walker;
}

StoryWalker StoryWalker::Hero(MainPlayerController& hero) {
    StoryWalker walker;
    walker.body_ = &hero.object();
    walker.hero_ = &hero;
    walker.animator_ = hero.m_PlayerAnimator;
    return walker;
}

void StoryWalker::Face(bool right) const {
    if (hero_) {
        // The hero looks right at a negative scale, so right passes -CHARA_SCALE and left
        // +CHARA_SCALE.
        hero_->FaceTo(right ? -MainPlayerController::CHARA_SCALE : MainPlayerController::CHARA_SCALE);
        return;
    }
    if (facing_) facing_->set_local_scale(right ? StoryManager::RightLook : StoryManager::LeftLook);
}

// A person drawn without a walk animation simply glides.
void StoryWalker::Walking(bool on) const {
    if (animator_) animator_->set_bool("Move", on);
}

}  // namespace gb::game
