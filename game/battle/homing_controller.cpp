#include "game/battle/homing_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/ball_sprites.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/sound_ids.h"

namespace gb::game {

homingController::homingController() : Component("homingController") {
    bind_method("Invoke_OnDisable", [this] { Invoke_OnDisable(); });
    bind_method("Animation_Fin", [this] { Animation_Fin(); });
}

void homingController::Awake() {
    if (!playerTrans) playerTrans = engine().find("Player");
    rb = object().get_component<gb::Rigidbody2D>();
    m_Sprite = object().get_component<gb::SpriteRenderer>();
}

// The pull is taken in 3D, as the hero and the ball may stand at different depths. It goes
// into the velocity at once (the step's worth of the force) so that the clamp after it is the
// last word: a force left for the physics step would carry the ball past its limit.
void homingController::FixedUpdate() {
    if (!m_FlagHoming || !rb || !playerTrans) return;
    const gb::Vec3 to = playerTrans->position() - object().position();
    const float distance = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
    gb::Vec2 v = rb->velocity();
    if (distance > MIN_DISTANCE)
        v = v + gb::Vec2{to.x / distance, to.y / distance} * (bulletSpeed * gb::kFixedStep / rb->mass());
    rb->set_velocity({std::clamp(v.x, -limitSpeed, limitSpeed), std::clamp(v.y, -limitSpeed, limitSpeed)});
}

void homingController::PUB_SET_ON_FlagHoming(GameUiController* mng, float SETbulletSpeed, float SetlimitSpeed,
                                             float setAliveTime) {
    bulletSpeed = SETbulletSpeed;
    limitSpeed = SetlimitSpeed;
    m_FlagHoming = true;
    if (!m_AudioMng) m_AudioMng = mng;
    Invoke("Invoke_OnDisable", setAliveTime);
}

void homingController::Invoke_OnDisable() {
    bulletSpeed = 0.0f;
    PUB_Break();
    if (m_AudioMng) m_AudioMng->PUB_PlaySE(EN_SE::E30_FLOG_ATTACK_END, BREAK_VOLUME);
}

void homingController::PUB_Break() {
    m_FlagHoming = false;
    CancelInvoke("Invoke_OnDisable");
    if (rb) rb->set_velocity({0.0f, 0.0f});
    if (m_Sprite) m_Sprite->set_frame_sprite(BALL_BREAK);
    Invoke("Animation_Fin", BREAK_TIME);
}

void homingController::Animation_Fin() { object().set_active(false); }

}  // namespace gb::game
