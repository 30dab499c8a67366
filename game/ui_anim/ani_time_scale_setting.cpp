/*
 * Start sets the animator's update mode once from m_TimeCare, so changing the flag afterwards does
 * nothing by itself; without an animator it only logs a warning.
 */
#include "game/ui_anim/ani_time_scale_setting.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace gb::game {

void AniTimeScaleSetting::Start() {
    auto* animator = object().get_component<gb::Animator>();
    if (!animator) {
        gb::log::warning("AniTimeScaleSetting on " + object().name() + " has no animator");
        return;
    }
    animator->set_update_mode(m_TimeCare ? gb::Animator::UpdateMode::Scaled
                                         : gb::Animator::UpdateMode::Unscaled);
}

}  // namespace gb::game
