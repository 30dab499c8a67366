/*
 * Keeps a fixed set of ball objects and lends them out by switching them on. Build has to run
 * before Take can find anything. A ball's active state is the whole record of whether it is in
 * use, so hiding a ball is what gives it back.
 */
#include "game/battle/acid_ball_pool.h"

#include <string>

#include "engine/engine.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/ball_sprites.h"
#include "game/battle/homing_controller.h"

namespace gb::game {

AcidBallPool::AcidBallPool() : Component("AcidBallPool") {}

void AcidBallPool::Build() {
    for (int32_t i = 0; i < MAX_ACIDBALL; ++i) {
        gb::Object& ball = engine().create_object("AcidBall_" + std::to_string(i), &object());
        ball.add_component<gb::SpriteRenderer>().set_sprite(std::string(BALL_ACID));
        ball.add_component<gb::Rigidbody2D>();
        // Both arrays share the index: slot i of each belongs to the same ball.
        m_AcidBall[i] = &ball;
        m_AcidBall_homingController[i] = &ball.add_component<homingController>();
        ball.set_active(false);
    }
}

homingController* AcidBallPool::Take(gb::Vec3 at, std::string_view sprite) {
    for (int32_t i = 0; i < MAX_ACIDBALL; ++i) {
        gb::Object* ball = m_AcidBall[i];
        if (!ball || ball->active_self()) continue;
        // Place, picture and speed are set while the ball is still hidden, so it does not appear
        // with those of its last flight.
        ball->set_position(at);
        if (auto* picture = ball->get_component<gb::SpriteRenderer>()) picture->set_frame_sprite(sprite);
        if (auto* body = ball->get_component<gb::Rigidbody2D>()) body->set_velocity({0.0f, 0.0f});
        ball->set_active(true);
        // A ball comes back broken; nothing of its last flight may reach the new one.
        homingController* homing = m_AcidBall_homingController[i];
        homing->CancelInvoke();
        homing->m_FlagHoming = false;
        return homing;
    }
    return nullptr;
}

void AcidBallPool::PUB_HideAll() {
    for (gb::Object* ball : m_AcidBall) {
        if (ball) ball->set_active(false);
    }
}

int32_t AcidBallPool::PUB_AliveCount() const {
    int32_t alive = 0;
    // Empty slots count as nothing, so the answer is 0 before Build.
    for (const gb::Object* ball : m_AcidBall) alive += ball && ball->active_self() ? 1 : 0;
    return alive;
}

}  // namespace gb::game
