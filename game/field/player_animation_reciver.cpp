/*
 * Relays two fishing events, bound by name for the animated child's clips, to the hero controller
 * found among this object's ancestors. Start has to find the hero first; without one, both events
 * are dropped.
 */
#include "game/field/player_animation_reciver.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/field/main_player_controller.h"

namespace gb::game {

PlayerAnimationReciver::PlayerAnimationReciver() : Component("PlayerAnimationReciver") {
    bind_method("ANM_FishingOn", [this] { ANM_FishingOn(); });
    bind_method("ANM_FishingOff", [this] { ANM_FishingOff(); });
}

void PlayerAnimationReciver::Start() {
    // The animated child may sit a few levels below the hero (under the walking body).
    for (gb::Object* up = object().parent(); up != nullptr && m_Player == nullptr; up = up->parent()) {
        // The climb ends at the nearest ancestor with a controller; this object itself is not
        // searched.
        m_Player = up->get_component<MainPlayerController>();
    }
    if (m_Player == nullptr) gb::log::warning("PlayerAnimationReciver: no hero above " + object().name());
}

void PlayerAnimationReciver::ANM_FishingOn() {
    if (m_Player != nullptr) m_Player->PUB_ANM_FishingOn();
}

void PlayerAnimationReciver::ANM_FishingOff() {
    if (m_Player != nullptr) m_Player->PUB_ANM_FishingOff();
}

}  // namespace gb::game
