#pragma once
// Steers a ball of the frog's spit toward the hero for a while, then breaks it; the broken
// ball hides itself, which hands it back to its pool.
#include "engine/core/component.h"

namespace gb {
class Object;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace gb

namespace gb::game {

class GameUiController;

class homingController : public gb::Component {
public:
    static constexpr float MIN_DISTANCE = 0.00001f;
    static constexpr float BREAK_VOLUME = 0.5f;
    // The splatter's two frames of 0.1 s.
    static constexpr float BREAK_TIME = 0.2f;

    homingController();

    void Awake() override;
    void FixedUpdate() override;

    void PUB_SET_ON_FlagHoming(GameUiController* mng, float SETbulletSpeed, float SetlimitSpeed,
                               float setAliveTime);
    void Invoke_OnDisable();
    // The splatter without a sound of its own (a volley plays one for all its balls).
    void PUB_Break();
    // The last frame of the break: hide the ball.
    void Animation_Fin();

    bool m_FlagHoming = false;
    float bulletSpeed = 0.0f;
    float limitSpeed = 0.0f;
    gb::Object* playerTrans = nullptr;
    gb::Rigidbody2D* rb = nullptr;
    gb::SpriteRenderer* m_Sprite = nullptr;
    GameUiController* m_AudioMng = nullptr;
};

}  // namespace gb::game
