/*
 * Drives the hero on foot, at sea and while fishing. Each frame Update reads the stick or the
 * keyboard and passes the deflection to the handler for m_Mode, but m_Throw and m_FishOn shut
 * steering out while the float is away. A cast or a reel-in starts with PUB_Fishing, which sets
 * m_Waite and triggers the animation. PUB_ANM_FishingOn and PUB_ANM_FishingOff launch the float
 * through UkiFly, and OnUkiLanded or OnUkiBack settles the flags when it arrives. Most linked
 * objects may be null, and the step that needs one is then skipped.
 */
#include "game/field/main_player_controller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/joystick.h"
#include "game/field/game_ui_controller.h"
#include "game/field/hero_rod_sprite.h"
#include "game/field/water_splash.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/common.h"
#include "game/title/sprite_mng.h"

namespace gb::game {
namespace {

// Compared with a squared length, which saves a square root: 1e-10 stands for a deflection of
// 0.00001.
constexpr float REST_DEFLECTION_SQ = 1e-10f;
constexpr float LINE_WIDTH = 0.05f;
constexpr float REEL_BACK_DELAY = 0.1f;
constexpr float ROD_SPEED_STEP = 0.05f;

float SquaredLength(gb::Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

gb::Vec2 Flat(gb::Vec3 v) {
    return {v.x, v.y};
}

}  // namespace

MainPlayerController::MainPlayerController() : Component("MainPlayerController") {
    // PetStep schedules the unlock through Invoke by this name, so the two strings must stay the
    // same.
    bind_method("UnlockMovePet", [this] { UnlockMovePet(); });
}

void MainPlayerController::Start() {
    m_Rigidbody = object().get_component<gb::Rigidbody2D>();
    if (m_Rod != nullptr) m_Rod->set_active(false);
    if (m_Uki != nullptr) m_Uki->set_active(false);
    SkinSetUp();
    if (m_WalkBody != nullptr) m_WalkBody->set_active(true);
    if (m_ShipBody != nullptr) m_ShipBody->set_active(false);
    m_ShipKey = Common::Get_SlotIndex(Common::KEY_IMPORTANT_GETSHIP, 0, SHIP_NUM);
    if (m_Line != nullptr) {
        m_Line->set_width(LINE_WIDTH);
        // DrawLineTo writes points 0 and 1, the start of the line and its far end, so both must
        // exist before the first cast.
        m_Line->set_point_count(2);
    }
}

// Dresses the hero from the saved hair, face and body choices. Without a SpriteMng instance the
// current look stays.
void MainPlayerController::SkinSetUp() {
    const SpriteMng* sets = SpriteMng::Instance();
    if (sets == nullptr) return;
    const int hair = Common::Get_GlobalIndex(Common::KEY_SKIN_HAIR, 0, sets->HairNum());
    const int face = Common::Get_GlobalIndex(Common::KEY_SKIN_FACE, 0, sets->FaceNum());
    const int body = Common::Get_GlobalIndex(Common::KEY_SKIN_BODY, 0, sets->BodyNum());
    const ST_HAIR_SOCE& hair_set = sets->GetHair(hair);
    if (m_Hair != nullptr) m_Hair->set_sprite(hair_set.m_Body);
    // All back hairs are hidden first, so a second call with another choice does not leave the old
    // one showing.
    for (gb::Object* back : m_BackHairs) {
        if (back != nullptr) back->set_active(false);
    }
    const auto back_type = static_cast<size_t>(hair_set.m_BackHair);
    if (hair_set.m_BackHair != EN_BACK_HAIR_TYPE::NONE && back_type < m_BackHairs.size() &&
        m_BackHairs[back_type] != nullptr) {
        m_BackHairs[back_type]->set_active(true);
    }
    const ST_FACE_SOCE& face_set = sets->GetFace(face);
    // Calling front() on an empty list is undefined, so a face set without pictures is handled
    // apart.
    if (m_Face != nullptr)
        m_Face->set_sprite(face_set.m_Face.empty() ? std::string() : face_set.m_Face.front());
    const ST_BODY_SOCE& body_set = sets->GetBody(body);
    if (m_Body != nullptr) m_Body->set_sprite(body_set.m_Body);
    const std::string& arm_sprite = SpriteMng::ArmOf(body_set, face_set);
    for (gb::SpriteRenderer* arm : m_Arms) {
        if (arm != nullptr) arm->set_sprite(arm_sprite);
    }
    for (gb::SpriteRenderer* leg : m_Legs) {
        if (leg != nullptr) leg->set_sprite(body_set.m_Leg);
    }
}

// The stick wins over the keyboard, which is read only when the stick is missing or at rest.
gb::Vec2 MainPlayerController::Deflection() const {
    const gb::Vec2 stick = m_Joystick != nullptr ? m_Joystick->direction() : gb::Vec2{};
    if (SquaredLength(stick) >= REST_DEFLECTION_SQ) return stick;
    return engine().keyboard().direction();
}

void MainPlayerController::Update() {
    // While the float flies, its end of the line has to be redrawn each frame. Nothing else runs,
    // so the hero and the marker stay put.
    if (m_Throw) {
        if (m_Uki != nullptr) DrawLineTo(m_Uki->position());
        return;
    }
    if (m_FishOn) return;
    const gb::Vec2 deflection = Deflection();
    if (SquaredLength(deflection) < REST_DEFLECTION_SQ) {
        if (m_Walking) StopWalking();
        // Fishing moves the marker and not the body, so at rest there is only a sound to end. In
        // the other modes the body would drift on at its last velocity.
        if (m_Mode == EN_PRM_MODE::FISH) {
            RodSound(false);
        } else {
            SetVelocity({});
        }
        return;
    }
    switch (m_Mode) {
        case EN_PRM_MODE::SHIP:
            MoveShip(deflection);
            break;
        case EN_PRM_MODE::FISH:
            MoveMarker(deflection);
            break;
        case EN_PRM_MODE::MOVE:
            MoveWalk(deflection);
            break;
    }
}

void MainPlayerController::MoveWalk(gb::Vec2 deflection) {
    // m_Walking marks the first frame of a walk, so the animation, dust and sound start once and
    // not on every frame.
    if (!m_Walking) {
        SetAnimBool("Move", true);
        FootSteps(true);
    }
    const float factor =
        m_DressId == static_cast<int>(EN_DRESS::D01_ANGEL) ? D01_ANGEL_KEISUU_MoveSpeed : 1.0f;
    SetVelocity(deflection * (m_MoveSpeed * factor));
    // A positive scale faces left. A straight up or down deflection has x = 0 and so faces right.
    FaceTo(deflection.x < 0.0f ? CHARA_SCALE : -CHARA_SCALE);
    PetStep(deflection);
}

void MainPlayerController::MoveMarker(gb::Vec2 deflection) {
    RodSound(true);
    if (m_FishMaker == nullptr) return;
    const gb::Vec3 hero = object().position();
    gb::Vec3 marker = m_FishMaker->position() + gb::Vec3{deflection.x, deflection.y, 0.0f} * m_RodSpeed;
    const gb::Vec2 offset = Flat(marker - hero);
    const float distance = offset.length();
    if (distance >= FISHING_DIST_LIMIT) {
        // Scales the offset back onto the limit circle and keeps its direction: with limit L, an
        // offset of (3, 4) has length 5 and becomes (3L/5, 4L/5). The marker can thus slide along
        // the edge, and it keeps its own z.
        const gb::Vec2 on_circle = offset * (FISHING_DIST_LIMIT / distance);
        marker = {hero.x + on_circle.x, hero.y + on_circle.y, marker.z};
    }
    m_FishMaker->set_position(marker);
    FaceTo(marker.x > hero.x ? -CHARA_SCALE : CHARA_SCALE);
}

void MainPlayerController::StopWalking() {
    SetAnimBool("Move", false);
    FootSteps(false);
}

// Keeps the m_Walking flag, the dust and the step sound in agreement; change them through here.
void MainPlayerController::FootSteps(bool on) {
    m_Walking = on;
    if (m_FootStep != nullptr) {
        if (on) {
            m_FootStep->play();
        } else {
            m_FootStep->stop();
        }
    }
    if (m_AudioManager != nullptr) m_AudioManager->PUB_PlayFT(on);
}

void MainPlayerController::RodSound(bool on) {
    // MoveMarker asks for the sound every frame, so only a change is passed on.
    if (m_RodSoundOn == on) return;
    m_RodSoundOn = on;
    if (m_AudioManager != nullptr) m_AudioManager->PUB_PlayROD(on);
}

void MainPlayerController::SetVelocity(gb::Vec2 velocity) {
    if (m_Rigidbody != nullptr) m_Rigidbody->set_velocity(velocity);
}

void MainPlayerController::FaceTo(float x_scale) {
    // Only a change of side starts a turn, so a held stick does not restart it every frame.
    if (m_FacingX == x_scale) return;
    m_FacingX = x_scale;
    engine().tweens().scale_x(object(), x_scale, TURN_TIME);
}

void MainPlayerController::SetAnimBool(const char* name, bool value) {
    if (m_PlayerAnimator != nullptr) m_PlayerAnimator->set_bool(name, value);
    // The rod is switched off outside fishing, so its animator is driven only while active.
    if (m_RodAnimator != nullptr && m_RodAnimator->is_active_and_enabled())
        m_RodAnimator->set_bool(name, value);
}

void MainPlayerController::SetAnimTrigger(const char* name) {
    if (m_PlayerAnimator != nullptr) m_PlayerAnimator->set_trigger(name);
    if (m_RodAnimator != nullptr && m_RodAnimator->is_active_and_enabled()) m_RodAnimator->set_trigger(name);
}

void MainPlayerController::PUB_FishingMode(bool mode) {
    m_Mode = mode ? EN_PRM_MODE::FISH : EN_PRM_MODE::MOVE;
    // The rod is switched before the loop below, which skips inactive animators; in the other
    // order a rod just taken out would miss its mode change.
    if (m_Rod != nullptr) m_Rod->set_active(mode);
    if (m_FishMaker != nullptr) {
        m_FishMaker->set_active(mode);
        // The marker returns to its start place on entering and on leaving, so each session begins
        // there.
        if (m_FishMakerStartPos != nullptr) m_FishMaker->set_position(m_FishMakerStartPos->position());
    }
    for (gb::Animator* animator : {m_PlayerAnimator, m_RodAnimator}) {
        if (animator == nullptr || !animator->is_active_and_enabled()) continue;
        animator->set_int("Mode", static_cast<int>(m_Mode));
        animator->play("ModeChange");
    }
    SetVelocity({});
    StopWalking();
    RodSound(false);
}

// Casts when release is true and reels in when it is false. m_Waite stays set until the float
// arrives. When reeling in, m_FishOn is left alone, so steering remains shut until OnUkiBack.
void MainPlayerController::PUB_Fishing(bool release) {
    m_Waite = true;
    RodSound(false);
    if (release) {
        m_FishOn = false;
        SetAnimTrigger("FishingOn");
    } else {
        SetAnimTrigger("FishingOff");
    }
}

void MainPlayerController::PUB_ANM_FishingOn() {
    if (m_Uki == nullptr || m_FishMaker == nullptr) return;
    if (m_GameUiController != nullptr) m_GameUiController->PUB_FishingMode(true);
    // The zones stay off during the flight and come on in OnUkiLanded, once the float is at its
    // place.
    ShowUkiZones(false);
    ShowUki(true);
    m_Uki->set_position(object().position());
    m_Uki->set_active(true);
    // The target is the marker's position at this moment; the marker is hidden only on landing.
    UkiFly(m_FishMaker->position(), CAST_TIME_LIMIT, 0.0f, &MainPlayerController::OnUkiLanded);
}

void MainPlayerController::OnUkiLanded() {
    // Update stops drawing the line once m_Throw is cleared, so the line is fixed to the final
    // position here.
    DrawLineTo(m_Uki->position());
    m_Splashes.Show(engine(), m_Uki->position());
    SetUkiState(1);
    // m_FishOn takes over from m_Throw, so steering stays shut while the float lies on the water.
    m_FishOn = true;
    m_Throw = false;
    if (m_FishMaker != nullptr) m_FishMaker->set_active(false);
    ShowUkiZones(true);
    m_Waite = false;
}

void MainPlayerController::PUB_ANM_FishingOff() {
    if (m_Uki == nullptr) return;
    if (m_GameUiController != nullptr) m_GameUiController->PUB_FishingMode(false);
    SetUkiState(0);
    // A landed fish comes back in its place.
    ShowUki(m_GameUiController == nullptr || !m_GameUiController->m_GetFishOk);
    UkiFly(object().position(), REEL_TIME_LIMIT, REEL_BACK_DELAY, &MainPlayerController::OnUkiBack);
}

void MainPlayerController::OnUkiBack() {
    if (m_GameUiController != nullptr) m_GameUiController->PUB_GetFishView();
    if (m_Line != nullptr && m_LineStart != nullptr) {
        // Both ends on the same point give the line no length, which hides it until the next cast.
        m_Line->set_point(0, m_LineStart->position());
        m_Line->set_point(1, m_LineStart->position());
    }
    if (m_Uki != nullptr) m_Uki->set_active(false);
    m_FishOn = false;
    m_Throw = false;
    if (m_FishMaker != nullptr) m_FishMaker->set_active(true);
    m_Waite = false;
}

// Sends the float to a point and calls the given member function on arrival. Callers must have
// checked m_Uki, which is used here without a test.
void MainPlayerController::UkiFly(gb::Vec3 to, float time_limit, float delay,
                                  void (MainPlayerController::*arrived)()) {
    // The flight time follows the marker's distance from the hero, whichever way the float goes.
    const float distance =
        m_FishMaker != nullptr ? Flat(m_FishMaker->position() - object().position()).length() : 0.0f;
    // Time grows with distance up to the limit, so longer flights are faster instead of slower.
    // Without a marker the distance is 0 and so is the flight time.
    const float time = std::min(distance * FLIGHT_TIME_PER_UNIT, time_limit);
    m_Throw = true;
    DrawLineTo(m_Uki->position());
    // A flight still under way is killed without arriving, so only this one's end is kept.
    engine().tweens().kill(m_Uki);
    m_UkiArrived = arrived;
    engine().tweens().move(*m_Uki, to, time).delay(delay).ease(gb::Ease::Linear).on_complete([this] {
        if (auto arrived_now = m_UkiArrived) (this->*arrived_now)();
    });
}

void MainPlayerController::DrawLineTo(gb::Vec3 end) {
    if (m_Line == nullptr || m_LineStart == nullptr) return;
    m_Line->set_point(0, m_LineStart->position());
    m_Line->set_point(1, end);
}

// The states used are 0 when reeling in, 1 on the water and 2 after PUB_ANM_Hit.
void MainPlayerController::SetUkiState(int state) {
    for (gb::Animator* animator : m_UkiAnimators) {
        if (animator != nullptr) animator->set_int("State", state);
    }
}

void MainPlayerController::ShowUkiZones(bool show) {
    for (gb::Object* zone : m_UkiZones) {
        if (zone != nullptr) zone->set_active(show);
    }
}

// The float's picture; the float itself, its zones and the line stay.
void MainPlayerController::ShowUki(bool show) {
    for (gb::Animator* animator : m_UkiAnimators) {
        if (animator != nullptr) animator->object().set_active(show);
    }
}

void MainPlayerController::PUB_ANM_Hit() {
    SetUkiState(2);
}

// Shows the one dress whose index equals the id; an id outside the list, such as -1, hides them
// all. MoveWalk also reads the id for its speed factor.
void MainPlayerController::PUB_SetDress(int id) {
    m_DressId = id;
    for (size_t i = 0; i < m_Dress.size(); ++i) {
        if (m_Dress[i] != nullptr) m_Dress[i]->set_active(static_cast<int>(i) == id);
    }
}

void MainPlayerController::PUB_SetRod(int id) {
    m_RodId = id;
    if (m_RodSprite != nullptr) m_RodSprite->PUB_SetRod(id);
}

// The added step keeps the marker moving at level 0: spd 0 gives 0.05 and spd 3 gives 0.2.
void MainPlayerController::PUB_RodSetting(int spd) {
    m_RodSpeed = static_cast<float>(spd) * ROD_SPEED_STEP + ROD_SPEED_STEP;
}

}  // namespace gb::game
