/*
 * A fish shadow wanders by itself until the float's reports make it flee, approach or bite.
 * Wandering sets the body's velocity in FixedUpdate, while flight and approach are tweens on the
 * object; StopMoves ends both before one hands over to the other. The flags m_AutoFishMove,
 * m_FlagEscapeMove and m_FlagApproach say which movement has control, and PUB_InitPara returns the
 * fish to wandering. The record filled by PUB_SetFishPara is what UkiHit_OnReach hands to the
 * fishing flow.
 */
#include "game/field/fish_shadow_controller.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world/map_object_properties.h"
#include "game/foundation/fish_para.h"

namespace gb::game {
namespace {

constexpr float REST_MIN = 0.5f;
constexpr float REST_MAX = 2.0f;
constexpr float LEG_MIN = 1.0f;
constexpr float LEG_MAX = 4.0f;
constexpr float INIT_TIME_MIN = 2.0f;
constexpr float INIT_TIME_MAX = 4.0f;
constexpr float FLIGHT_MOVE_TIME = 1.0f;
constexpr float TUTORIAL_DELAY = 2.0f;
constexpr float TUTORIAL_RETURN_DELAY = 4.0f;
constexpr float TUTORIAL_MOVE_END = 4.0f;
constexpr float PI = 3.14159265f;

}  // namespace

FishShadowController::FishShadowController() : Component("FishShadowController") {
    // Despite its name, this lowers the flag: it is the timed end of a flight.
    bind_method("Set_FlagEscapeMove", [this] { m_FlagEscapeMove = false; });
    bind_method("PUB_SetFALSE_FlagTutorial_NOW", [this] { PUB_SetFALSE_FlagTutorial_NOW(); });
}

const char* FishShadowController::ShadowSprite(EN_KIND_FISH kind, int32_t sizeClass) {
    // Tested before the size, so the golden frog has its own sprite in any size class.
    if (kind == EN_KIND_FISH::N027_OUGONGAERU) return "field/shadows/shadow_gold";
    if (sizeClass == FishPara::SIZE_L) return "field/shadows/shadow_l";
    if (sizeClass == FishPara::SIZE_M) return "field/shadows/shadow_m";
    return "field/shadows/shadow_s";
}

void FishShadowController::Awake() {
    m_Body = object().get_component<gb::Rigidbody2D>();
}

void FishShadowController::OnEnable() {
    if (!m_Uki) m_Uki = engine().find("Uki/UkiMain");
    PUB_InitPara(false);
}

// A timer left over from this appearance could otherwise end a flight early in the next one.
void FishShadowController::OnDisable() {
    CancelInvoke();
}

// With a range of 20 to 100, a draw of 80 is at or above 50, so 89 of the 100 values of the second
// draw (11 to 99) halve it to 40. A draw of 45 is kept.
float FishShadowController::DrawFishSize(int32_t sizeClass) {
    const auto& range = FishPara::FishSize_CM[static_cast<std::size_t>(sizeClass)];
    float size = engine().random().range_float(range[0], range[1]);
    // Big ones are rare: most draws in the upper half are pulled down into the lower half.
    if (size >= range[1] * 0.5f && engine().random().range_int(0, 100) > 10) size *= 0.5f;
    return size;
}

void FishShadowController::PUB_SetFishPara(EN_KIND_FISH KindFish, int32_t StageNum, bool FlagBoss,
                                           int32_t Areaidx, bool FlagMain) {
    const auto kindIdx = static_cast<std::size_t>(KindFish);
    // A negative kind turns into a huge unsigned index, so this one test covers both ends. The old
    // record then stays whole.
    if (kindIdx >= FishPara::FishSize.size()) return;  // no such fish
    const int32_t sizeClass = FishPara::FishSize[kindIdx];
    m_fishpara.m_KindFish = KindFish;
    m_fishpara.m_KindFishSize = sizeClass;
    m_fishpara.m_FishSize = DrawFishSize(sizeClass);
    const auto& scale = FishSizeScale[static_cast<std::size_t>(sizeClass)];
    object().set_local_scale({scale[0], scale[1], 1.0f});
    m_fishpara.m_StageNum = StageNum;
    m_fishpara.m_FlagBoss = FlagBoss;
    m_fishpara.m_Areaidx = Areaidx;
    m_fishpara.m_FlagMain = FlagMain;
    m_FlagHitNone = false;
}

// Run with false on each enable, for a full reset. With true, a flight in progress keeps its flag
// and the tutorial's start point is not overwritten by wherever the fish is now.
void FishShadowController::PUB_InitPara(bool flagZoneExit) {
    m_AutoFishMove = !m_FlagTutorial;
    m_FlagApproach = false;
    m_moveTime = engine().random().range_float(INIT_TIME_MIN, INIT_TIME_MAX);
    if (flagZoneExit) return;
    m_FlagEscapeMove = false;
    if (m_FlagTutorial) m_StratPos = object().position();
}

// m_StopFlag says whether a rest or a swim comes now and is flipped at the end, so the two
// alternate. Only a swim draws a new direction.
void FishShadowController::NextLeg() {
    gb::Random& random = engine().random();
    if (m_StopFlag) {
        m_moveTime = random.range_float(REST_MIN, REST_MAX);
        m_moveSpeed = 0.0f;
    } else {
        m_moveTime = random.range_float(LEG_MIN, LEG_MAX);
        // An angle in [0, 360): a whole-degree draw keeps the upper end out.
        const float angle = static_cast<float>(random.range_int(0, 360)) * PI / 180.0f;
        m_direction = {std::cos(angle), std::sin(angle)};
        m_moveSpeed = random.range_float(0.0f, m_MAXmoveSpeed);
    }
    m_StopFlag = !m_StopFlag;
}

void FishShadowController::FixedUpdate() {
    m_moveTime -= engine().clock().delta_time();
    if (m_moveTime < 0.0f) NextLeg();
    if (!m_Body) return;
    // In these states the body is held at zero velocity, so that wandering does not pull against a
    // tween. The leg timer runs on regardless.
    const bool still = !m_AutoFishMove || m_FlagEscapeMove || m_FlagBossBattle;
    if (!still && m_HomeArea) {
        // Turns back at the edge so that a fish stays where its area's player can reach it.
        const gb::Vec2 here = object().position().xy();
        const gb::Vec2 next = here + m_direction * (m_moveSpeed * engine().clock().delta_time());
        // Only a step from inside to outside turns the fish. One already outside keeps its
        // direction; turning it on each step would leave it trembling on the spot.
        if (m_HomeArea->contains(here) && !m_HomeArea->contains(next)) m_direction = m_direction * -1.0f;
    }
    m_Body->set_velocity(still ? gb::Vec2{} : m_direction * m_moveSpeed);
}

void FishShadowController::StopMoves() {
    engine().tweens().kill(&object());
    if (m_Body) m_Body->set_velocity({});
}

// Only the golden frog is choosy about the rod. Without a rod check set, it refuses every one.
bool FishShadowController::RodRefuses() const {
    if (m_fishpara.m_KindFish != EN_KIND_FISH::N027_OUGONGAERU) return false;
    return !m_CheckHitRod || !m_CheckHitRod(static_cast<int32_t>(m_fishpara.m_KindFish));
}

void FishShadowController::TutorialReturn(float delay) {
    engine().tweens().move(object(), m_StratPos, APPROACH_TIME).delay(delay);
}

// The battle frog's shadow holds its ground: fleeing the float would carry it out of the hook
// zone's reach every time, since the escape zone reaches farther than the hook.
void FishShadowController::UkiEscape_OnReach() {
    // One flight at a time, and a fish already on its way to the float is not scared off.
    if (m_FlagEscapeMove || m_FlagApproach || m_FlagBossBattle) return;
    m_FlagEscapeMove = true;
    Invoke("Set_FlagEscapeMove", ESCAPE_TIME);
    // With no float the fish flees from its own position, which gives length zero and so the
    // random direction below.
    const gb::Vec2 from = m_Uki ? m_Uki->position().xy() : object().position().xy();
    gb::Vec2 away = object().position().xy() - from;
    const float length = std::hypot(away.x, away.y);
    if (length > 0.0f) {
        // Scaled to length one, so the flight is equally long however near the float is: an offset
        // of (3, 4) becomes (0.6, 0.8), and an m_EscapeSpeed of 2 then moves the fish by (1.2,
        // 1.6).
        away = away * (1.0f / length);
    } else {
        const float angle = static_cast<float>(engine().random().range_int(0, 360)) * PI / 180.0f;
        away = {std::cos(angle), std::sin(angle)};
    }
    StopMoves();
    const gb::Vec3 at = object().position();
    const gb::Vec2 target = at.xy() + away * m_EscapeSpeed;
    engine().tweens().move(object(), {target.x, target.y, at.z}, FLIGHT_MOVE_TIME);
    if (m_FlagTutorial) {
        // Queued behind the flight on the same object: the flight ends after 1 second and the
        // return starts at 4, so they do not overlap. StopMoves has to stay ahead of both, as it
        // would kill them.
        TutorialReturn(TUTORIAL_RETURN_DELAY);
        Invoke("PUB_SetFALSE_FlagTutorial_NOW", TUTORIAL_MOVE_END);
    }
}

// True only when an ordinary approach begins. The tutorial swim answers false even when it has
// just started.
bool FishShadowController::UkiMove_OnReach() {
    if (m_FlagHitNone || RodRefuses() || !m_Uki) return false;
    const gb::Vec3 uki = m_Uki->position();
    // Keeps the fish's own z, so only its place in the plane changes.
    const gb::Vec3 to{uki.x, uki.y, object().position().z};
    if (m_FlagTutorial) {
        // The float's zone reports every frame it overlaps: the scripted swim starts once a cast,
        // or each report would put its start off again and the fish would never arrive.
        if (m_FlagApproach) return false;
        m_FlagApproach = true;
        engine().tweens().move(object(), to, APPROACH_TIME).delay(TUTORIAL_DELAY).ease(gb::Ease::InQuad);
        Invoke("PUB_SetFALSE_FlagTutorial_NOW", TUTORIAL_MOVE_END);
        return false;
    }
    if (m_FlagEscapeMove || m_FlagTutorial_NOW || m_FlagBossBattle) return false;
    StopMoves();
    // Without this, FixedUpdate would go on setting the wandering velocity during the approach.
    m_AutoFishMove = false;
    m_FlagApproach = true;
    engine().tweens().move(object(), to, APPROACH_TIME).ease(gb::Ease::InQuad);
    return true;
}

// The record is returned either way, so the caller must look at Res before using it. Unlike the
// approach, a bite is not refused during the boss battle.
ST_FIHS_PARA FishShadowController::UkiHit_OnReach(bool& Res) {
    Res = !(m_FlagHitNone || RodRefuses() || m_FlagEscapeMove || m_FlagTutorial_NOW);
    if (Res) {
        StopMoves();
        m_AutoFishMove = false;
    }
    return m_fishpara;
}

}  // namespace gb::game
