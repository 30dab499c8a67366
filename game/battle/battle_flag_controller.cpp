/*
 * Runs the frog boss as a loop of two phases: dives that each end in a volley of balls, then
 * swimming as a shadow that can be hooked. Control passes between animation callbacks, timed calls
 * by name and tween sequences, each step setting off the next. Landing the frog leads to the
 * Brave's stroke, which costs it a hit point and either starts the loop again or reports the
 * defeat to the story. chain_ holds the frog's current sequence, m_MainSEQCnt the phase, and
 * m_MoveCnt the moves left in it.
 */
#include "game/battle/battle_flag_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fade.h"
#include "engine/tween/tween_system.h"
#include "game/battle/acid_ball_pool.h"
#include "game/battle/ball_sprites.h"
#include "game/battle/flog_throw_path.h"
#include "game/battle/homing_controller.h"
#include "game/field/fish_shadow_controller.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/sound_ids.h"
#include "game/foundation/text_keys.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/story/story_walker.h"

namespace gb::game {
namespace {

constexpr float SURFACE_WAIT = 0.3f;
// Shortest swim of an attack dive, whatever the distance.
constexpr float MIN_SWIM_TIME = 0.2f;
// Pause between two looks at whether the next attack may start.
constexpr float ATTACK_RETRY = 0.1f;
constexpr float NEXT_ATTACK_MIN = 0.6f;
constexpr float NEXT_ATTACK_MAX = 1.0f;
constexpr float GROW_TIME = 0.5f;
constexpr float HOMING_LIFE = 4.0f;
constexpr float SPREAD_LIFE = 2.0f;
constexpr float BREAK_VOLUME = 0.5f;
constexpr float MESSAGE_TIME = 2.0f;
constexpr float CATCH_PAUSE = 0.5f;
constexpr float TAP_MARKER_HIDE = 0.2f;
constexpr float RUN_TIME = 2.0f;
constexpr float BRAVE_PAUSE = 0.5f;
constexpr float STRIKE_WAIT = 0.5f;
constexpr float BLINK_FADE = 0.1f;
constexpr int BLINKS = 4;
// Counted from the first blink, so the blinking has to fit inside it.
constexpr float STRIKE_END = 1.0f;
constexpr float DIE_DELAY = 1.0f;
constexpr float WATER_IN_DELAY = 0.3f;
constexpr float WATER_IN_TIME = 2.0f;
constexpr float STORY_BALL_TIME = 0.15f;  // 0.1 × 1.5 seconds per unit of distance
constexpr float SWORD_SWING = 100.0f;     // degrees of the Brave's stroke
constexpr float SWORD_SWING_TIME = 0.15f;
constexpr int32_t DEFEAT_STEP = 20;
constexpr int BRAVE_TALK_FACE = 1;

// Homing volleys: thrust and speed limit by the ball's place in the volley.
constexpr std::array<float, 4> HOMING_THRUST{5.0f, 15.0f, 25.0f, 35.0f};
// Read with the same index as HOMING_THRUST, whose length caps a volley, so the two lists must
// stay equally long.
constexpr std::array<float, 4> HOMING_LIMIT{5.0f, 7.0f, 10.0f, 15.0f};
constexpr float SUPER_THRUST = 25.0f;
constexpr float SUPER_LIMIT = 12.5f;
// Place in a spread volley from which the balls are super ones, when the volley has any.
constexpr size_t FIRST_SUPER = 3;

}  // namespace

// Invoke finds Loop_AttackDo, Invoke_MessageOff and FlogDie by these strings, so a name changed
// here has to change at its calls too.
BattleFlagController::BattleFlagController() : Component("BattleFlagController") {
    bind_method("PUB_BattleStart", [this] { PUB_BattleStart(); });
    bind_method("PUB_FinBattle", [this] { PUB_FinBattle(); });
    bind_method("PUB_MainControl_FISH_Hit", [this] { PUB_MainControl_FISH_Hit(); });
    bind_method("PUB_MainControl_FISH_Get", [this] { PUB_MainControl_FISH_Get(); });
    bind_method("PUB_FishingNG", [this] { PUB_FishingNG(); });
    bind_method("Animation_WaterHideAttack_FIN", [this] { Animation_WaterHideAttack_FIN(); });
    bind_method("Animation_WaterHide_FIN", [this] { Animation_WaterHide_FIN(); });
    bind_method("Animation_WaterUnHide_FIN", [this] { Animation_WaterUnHide_FIN(); });
    bind_method("Animation_WatterIdle_Start", [this] { Animation_WatterIdle_Start(); });
    bind_method("Animation_Attack_START", [this] { Animation_Attack_START(); });
    bind_method("Animation_Attack_FIN", [this] { Animation_Attack_FIN(); });
    bind_method("Animation_WaterIn_FIN", [this] { Animation_WaterIn_FIN(); });
    bind_method("Animation_SequenceCnt_Fin", [this] { Animation_SequenceCnt_Fin(); });
    bind_method("ANM_Water", [this] { ANM_Water(); });
    bind_method("Loop_AttackDo", [this] { Loop_AttackDo(); });
    bind_method("Invoke_MessageOff", [this] { Invoke_MessageOff(); });
    bind_method("FlogDie", [this] { FlogDie(); });
    // The story's scene switches story mode on and off by name, with the scene's fight positions.
    bind_method_int("PUB_SetStoryEvent", [this](int on) { PUB_SetStoryEvent(on != 0, m_SceneVSPos); });
    bind_method_int("PUB_SetAttackFalseNone", [this](int set) { PUB_SetAttackFalseNone(set != 0); });
}

// Fills in just the parts that were not set beforehand.
void BattleFlagController::Awake() {
    if (!m_Flog_Animator) m_Flog_Animator = object().get_component<gb::Animator>();
    if (!m_Flog_SpriteRenderer) m_Flog_SpriteRenderer = object().get_component<gb::SpriteRenderer>();
}

// The restart after a lost battle turns the frog off and on: it comes back afloat and idle,
// whatever it was doing, and no ball of the lost battle is left to hit the hero.
void BattleFlagController::OnEnable() {
    // The tween chain and the timed calls are separate, and both have to stop, or a step of the
    // lost battle would go on after the restart.
    chain_.kill();
    CancelInvoke();
    // A dive may have left the picture switched off, and a cut-off blink may have left it
    // transparent; both are undone.
    if (m_Flog_SpriteRenderer) {
        m_Flog_SpriteRenderer->set_enabled(true);
        m_Flog_SpriteRenderer->set_alpha(1.0f);
    }
    if (m_Flog_Animator) {
        // These are the switches this class raises anywhere; one added later belongs in this list,
        // or it would survive a restart.
        for (const char* flag : {"WaterHideAttack", "WaterHide", "WaterUnHide", "Attack", "DarkIdle", "WaterIn"})
            m_Flog_Animator->set_bool(flag, false);
        m_Flog_Animator->set_int("SequenceCnt", static_cast<int>(EN_FLOG_ANIMATOR_SEQCNT::WATTELIDLE));
    }
    if (m_BattleFlog_Shadow) m_BattleFlog_Shadow->set_active(false);
    if (m_Piyo2EF) m_Piyo2EF->set_active(false);
    if (m_AcidBallOya) m_AcidBallOya->PUB_HideAll();
}

void BattleFlagController::Start() {
    // The corners of the swimming area are read once, so moving the markers later has no effect.
    // If either marker is missing, the limits stay as they were.
    if (m_Trans_FlogMovePos_MAX && m_Trans_FlogMovePos_MIN) {
        const gb::Vec3 max = m_Trans_FlogMovePos_MAX->position();
        const gb::Vec3 min = m_Trans_FlogMovePos_MIN->position();
        m_FlogMovePos_XMAX = max.x;
        m_FlogMovePos_YMAX = max.y;
        m_FlogMovePos_XMIN = min.x;
        m_FlogMovePos_YMIN = min.y;
    }
    // Its shadow carries a boss record of the battle's stage, so a landing reaches this frog
    // instead of counting as an ordinary catch; it cannot be hooked until the fish phase.
    if (m_FishShadowController) {
        m_FishShadowController->PUB_SetFishPara(EN_KIND_FISH::N026_DOROHEDORO, BATTLE_STAGE, true, -1, true);
        m_FishShadowController->PUB_Set_FlagHitNone(true);
    }
    if (m_BattleFlog_Shadow) m_BattleFlog_Shadow->set_active(false);
    if (m_Piyo2EF) m_Piyo2EF->set_active(false);
    if (m_Brave_Sword2_10) m_Brave_Sword2_10->set_active(false);
}

// A game over stops every chain at its next start; the flag is used up by the first that sees it.
bool BattleFlagController::StopCheck() {
    // Asking clears the flag, so a step should ask once and leave at once on true; a second call
    // would return false and let the chain go on.
    if (!m_FlagPlayerGameOver) return false;
    m_FlagPlayerGameOver = false;
    return true;
}

// The game-over flag is cleared before MainControl, or one left from an earlier battle would
// swallow the first step.
void BattleFlagController::PUB_BattleStart() {
    m_MainSEQCnt = EN_FLOG_MAINSEQ::FLOG_ATTACK;
    m_FlogHP = START_HP;
    m_FlagPlayerGameOver = false;
    MainControl();
}

// A lost hero lands nothing: a frog on the line gets away, so the gauge closes with the window's opening.
void BattleFlagController::PUB_FinBattle() {
    m_FlagPlayerGameOver = true;
    if (m_FlagFishHit && m_GameUiController && m_GameUiController->m_FishHit) m_GameUiController->PUB_FS_FishingNG();
}

// The list comes by value: the bound call passes the scene's own positions, and moving from the
// copy leaves those intact for another switch-on. Switching off keeps the old positions and count.
void BattleFlagController::PUB_SetStoryEvent(bool setflag, std::vector<gb::Vec3> VSBrave_VSPos) {
    m_FlagStory = setflag;
    if (!setflag) return;
    m_VSBrave_VSPos = std::move(VSBrave_VSPos);
    m_CntStory = 0;
}

// Opens the phase named by m_MainSEQCnt and draws how many moves it lasts. The attack phase dives
// at once; the fish phase starts the hiding animation and goes on in Animation_WaterHide_FIN.
void BattleFlagController::MainControl() {
    if (StopCheck()) return;
    gb::Random& random = engine().random();
    if (m_MainSEQCnt == EN_FLOG_MAINSEQ::FLOG_ATTACK) {
        m_MoveCnt = random.range_int(MIN_ATTACKCNT, MAX_ATTACKCNT + 1);
        // Closes the hook again, which the fish phase had opened.
        if (m_FishShadowController) m_FishShadowController->PUB_Set_FlagHitNone(true);
        Dive();
        return;
    }
    // A hook left over from the last fish phase would make Roam return at once.
    m_FlagFishHit = false;
    m_MoveCnt = random.range_int(MIN_MOVECNT, MAX_MOVECNT + 1);
    if (m_Flog_Animator) m_Flog_Animator->set_bool("WaterHide", true);
}

// The count goes down at the start, so during a dive m_MoveCnt tells how many are still to come.
// Drawn as 2, it is 1 in the first dive and 0 in the second, after which the fish phase follows.
void BattleFlagController::Dive() {
    if (StopCheck()) return;
    --m_MoveCnt;
    if (m_Flog_Animator) m_Flog_Animator->set_bool("WaterHideAttack", true);
    // Tells PrepareAttack that this attack follows a dive and need not wait for an earlier one to
    // end.
    m_FlagWaterHideAttackFin = true;
}

// A point in the rectangle between the two corner markers; z stays the frog's own, so swimming
// does not change its depth.
gb::Vec3 BattleFlagController::RandomPondPoint() const {
    gb::Random& random = engine().random();
    const float x = random.range_float(m_FlogMovePos_XMIN, m_FlogMovePos_XMAX);
    const float y = random.range_float(m_FlogMovePos_YMIN, m_FlogMovePos_YMAX);
    return {x, y, object().position().z};
}

// Distance is measured in x and y alone. At 0.5 per unit, a goal 3 across and 4 up is 5 units away
// and takes 2.5 seconds.
float BattleFlagController::SwimTime(gb::Vec3 to, float perUnit) const {
    const gb::Vec2 d = to.xy() - object().position().xy();
    return perUnit * std::sqrt(d.x * d.x + d.y * d.y);
}

// The frog is under water now: its picture gives way to the shadow, and the whole object swims to
// a new place before it comes up to attack.
void BattleFlagController::Animation_WaterHideAttack_FIN() {
    if (m_Flog_SpriteRenderer) m_Flog_SpriteRenderer->set_enabled(false);
    if (m_BattleFlog_Shadow) {
        m_BattleFlog_Shadow->set_local_position({});
        m_BattleFlog_Shadow->set_active(true);
    }
    const gb::Vec3 goal = RandomPondPoint();
    const float f = engine().random().range_float(MIN_MOVETIME_FLOG, MAX_MOVETIME);
    // A goal drawn close by would otherwise make the frog jump there in almost no time.
    const float time = std::max(MIN_SWIM_TIME, SwimTime(goal, f));
    gb::TweenSystem& tweens = engine().tweens();
    // The order is a short wait, the swim, then surfacing. PUB_FishingNG is used here just to
    // bring the picture back and play the rising animation; PrepareAttack then sets up the volley.
    chain_ = tweens.sequence(object());
    chain_.append_interval(SURFACE_WAIT)
        .append(tweens.move(object(), goal, time).ease(gb::Ease::Linear))
        .append_callback([this] {
            if (m_Flog_Animator) m_Flog_Animator->set_bool("WaterHideAttack", false);
            PUB_FishingNG();
            PrepareAttack();
        });
}

void BattleFlagController::PrepareAttack() {
    if (StopCheck()) return;
    // One volley for each dive. Animation_Attack_FIN counts this down and would repeat the attack
    // if it were set higher.
    m_AttackCnt = 1;
    // The dive's mark is used up here. Without it, Loop_AttackDo is told to hold back until the
    // wait flag has been cleared.
    if (m_FlagWaterHideAttackFin)
        m_FlagWaterHideAttackFin = false;
    else
        m_FlagAttckFinWait = true;
    Invoke("Loop_AttackDo", ATTACK_RETRY);
}

// Looks again every 0.1 seconds while the wait flag is up, and raises the attack animation once it
// is down.
void BattleFlagController::Loop_AttackDo() {
    if (m_FlagAttckFinWait) {
        Invoke("Loop_AttackDo", ATTACK_RETRY);
        return;
    }
    if (m_Flog_Animator) m_Flog_Animator->set_bool("Attack", true);
}

void BattleFlagController::Animation_Attack_START() {
    if (m_GameUiController) m_GameUiController->PUB_PlaySE(EN_SE::E29_FLOG_ATTACK_START, 1.0f);
    // Battle and story share the attack animation; the mode decides what the frog spits.
    if (m_FlagStory)
        SpitStoryBall();
    else
        Volley();
}

void BattleFlagController::Animation_Attack_FIN() {
    // m_AttackFalseNone keeps the attack switch raised past the end of the animation.
    if (!m_AttackFalseNone && m_Flog_Animator) m_Flog_Animator->set_bool("Attack", false);
    // In story mode the attack loop does not carry itself on, so neither the count nor the next
    // step is touched.
    if (m_FlagStory) return;
    --m_AttackCnt;
    if (m_AttackCnt > 0) {
        m_FlagAttckFinWait = true;
        Invoke("Loop_AttackDo", engine().random().range_float(NEXT_ATTACK_MIN, NEXT_ATTACK_MAX));
        return;
    }
    DecideAfterAttack();
}

// Dives again while moves are left, otherwise changes the phase. The phase has to be set before
// MainControl, which reads it to choose what to open.
void BattleFlagController::DecideAfterAttack() {
    if (StopCheck()) return;
    if (m_MoveCnt > 0) {
        Dive();
        return;
    }
    m_MainSEQCnt = EN_FLOG_MAINSEQ::FISH;
    MainControl();
}

void BattleFlagController::Shake() {
    if (m_StoryManager) m_StoryManager->PUB_Camshake_ChangeAmplitudeGainON(GAIN_ONPARA, SHAKE_TIME);
}

// A ball from the pool at the frog, growing from nothing to its size; the volley goes off
// when the first one has grown.
homingController* BattleFlagController::GrowBall(float size, bool super, gb::SequenceHandle& growth, bool first) {
    // Returns nullptr when there is no pool or no hidden ball left, so callers have to test what
    // they get.
    if (!m_AcidBallOya) return nullptr;
    homingController* ball = m_AcidBallOya->Take(object().position(), super ? BALL_SUPER : BALL_ACID);
    if (!ball) return nullptr;
    gb::Object& body = ball->object();
    // Set to nothing before the tween starts, as a ball from the pool still has the size of its
    // last use.
    body.set_local_scale({});
    // Super balls have one fixed size; the size asked for applies to the plain ones.
    const gb::Vec3 to = super ? SCALE_ACIDBALL_DEF : SCALE_ACIDBALL_DEF * size;
    gb::TweenHandle grow = engine().tweens().scale(body, to, GROW_TIME);
    // Just the first ball's growth joins the sequence. Appending every one would make the balls
    // grow one after another and delay the volley with each.
    if (first)
        growth.append(grow);
    return ball;
}

// The hit points choose the range of speed and size, and r the kind of volley. At 2 hit points, an
// r of 9 gives homing balls, 7 a spread with super balls, and 5 a plain spread.
void BattleFlagController::Volley() {
    gb::Random& random = engine().random();
    float size = SIZEKEISUU_ACIDBALL_S;
    const int r = random.range_int(0, 10);
    switch (m_FlogHP) {
    case 3:
        m_moveSpeed = random.range_float(MOVESPD_S, MOVESPD_M);
        size = random.range_float(SIZEKEISUU_ACIDBALL_S, SIZEKEISUU_ACIDBALL_M);
        // At 3 hit points there are no super balls: an r below 8 gives a plain spread.
        if (r >= 8) return HomingVolley(2, size);
        return SpreadVolley(size, false);
    case 2:
        m_moveSpeed = random.range_float(MOVESPD_S, MOVESPD_L);
        size = random.range_float(SIZEKEISUU_ACIDBALL_MIN, SIZEKEISUU_ACIDBALL_MAX);
        if (r >= 8) return HomingVolley(random.range_int(2, 5), size);
        return SpreadVolley(size, r >= 6);
    case 1:
        m_moveSpeed = random.range_float(MOVESPD_M, MOVESPD_L);
        size = random.range_float(SIZEKEISUU_ACIDBALL_M, SIZEKEISUU_ACIDBALL_L);
        if (r >= 8) return HomingVolley(3, size);
        return SpreadVolley(size, r >= 6);
    // Other hit points get small plain balls at whatever speed was set last.
    default:
        return SpreadVolley(SIZEKEISUU_ACIDBALL_S, false);
    }
}

void BattleFlagController::HomingVolley(int32_t count, float size) {
    gb::TweenSystem& tweens = engine().tweens();
    gb::SequenceHandle growth = tweens.sequence(object());
    std::array<homingController*, HOMING_THRUST.size()> balls{};
    // Clamped because the place in the volley indexes the thrust and limit tables. A count of 2
    // uses places 0 and 1, so thrusts 5 and 15 with limits 5 and 7; the later balls push harder.
    const auto n = static_cast<size_t>(std::clamp(count, 0, static_cast<int32_t>(balls.size())));
    for (size_t i = 0; i < n; ++i)
        balls[i] = GrowBall(size, false, growth, i == 0);
    // The callback runs after this method has returned, so the balls are captured as a copy.
    growth.append_callback([this, balls, n] {
        Shake();
        for (size_t i = 0; i < n; ++i) {
            // A ball may have been missing from the pool, or have been hidden while it grew, as a
            // restart does.
            if (balls[i] && balls[i]->object().active_self())
                balls[i]->PUB_SET_ON_FlagHoming(m_GameUiController, HOMING_THRUST[i], HOMING_LIMIT[i], HOMING_LIFE);
        }
    });
}

void BattleFlagController::SpreadVolley(float size, bool super) {
    gb::TweenSystem& tweens = engine().tweens();
    gb::SequenceHandle growth = tweens.sequence(object());
    // In a super volley, places 0 to 2 are plain balls and those from 3 on are super ones.
    for (size_t i = 0; i < spread_.size(); ++i)
        spread_[i] = GrowBall(size, super && i >= FIRST_SUPER, growth, i == 0);
    // The callbacks below work on this copy, since spread_ may hold a later volley's balls by the
    // time the last of them runs.
    const std::array<homingController*, SPREAD_BALLS> balls = spread_;
    growth
        .append_callback([this, balls, super] {
            Shake();
            for (size_t i = 0; i < balls.size(); ++i) {
                homingController* ball = balls[i];
                // Passes over places the pool could not fill and balls hidden before the volley
                // went off.
                if (!ball || !ball->rb || !ball->object().active_self()) continue;
                // m_Angle is in degrees: 0 sends a ball along positive x and 90 along positive y,
                // at the speed Volley drew.
                const float a = m_Angle[i] * gb::kDegToRad;
                ball->rb->set_velocity(gb::Vec2{std::cos(a), std::sin(a)} * m_moveSpeed);
                // Super balls get the same first push as the others and start homing on top of it.
                if (super && i >= FIRST_SUPER)
                    ball->PUB_SET_ON_FlagHoming(m_GameUiController, SUPER_THRUST, SUPER_LIMIT, HOMING_LIFE);
            }
        })
        .append_interval(SPREAD_LIFE)
        .append_callback([this, balls] {
            // Ends the spread 2 seconds after it went off. Balls that hid themselves earlier are
            // left alone, and the sound is played once for the volley, not per ball.
            for (homingController* ball : balls) {
                if (ball && ball->object().active_self()) ball->PUB_Break();
            }
            if (m_GameUiController) m_GameUiController->PUB_PlaySE(EN_SE::E30_FLOG_ATTACK_END, BREAK_VOLUME);
        });
}

// Story mode: one ball flies straight at where the Brave stood when it was spat.
void BattleFlagController::SpitStoryBall() {
    // Stops at the number of positions: with 3 of them, a fourth ball leaves the count at 3.
    if (m_CntStory < static_cast<int32_t>(m_VSBrave_VSPos.size())) ++m_CntStory;
    gb::Random& random = engine().random();
    gb::TweenSystem& tweens = engine().tweens();
    gb::SequenceHandle growth = tweens.sequence(object());
    homingController* ball =
        GrowBall(random.range_float(SIZEKEISUU_ACIDBALL_MIN, SIZEKEISUU_ACIDBALL_MAX), false, growth, true);
    // Without a ball or a Brave to aim at, the sequence goes no further than the growing.
    if (!ball || !m_Brave.body()) return;
    const gb::Vec3 brave = m_Brave.body()->position();
    const gb::Vec2 d = brave.xy() - object().position().xy();
    // Time follows distance, so the ball keeps one speed: 10 units take 1.5 seconds.
    const float time = STORY_BALL_TIME * std::sqrt(d.x * d.x + d.y * d.y);
    // Here a tween carries the ball to its goal, unlike in battle, where its body gets a velocity.
    growth.append_callback([this] { Shake(); })
        .append(tweens.move(ball->object(), brave, time).ease(gb::Ease::Linear))
        .append_callback([this, ball] {
            if (m_GameUiController) m_GameUiController->PUB_PlaySE(EN_SE::E30_FLOG_ATTACK_END, BREAK_VOLUME);
            // A ball hidden on the way has nothing left to break.
            if (ball->object().active_self()) ball->PUB_Break();
        });
}

// The fish phase proper begins: the shadow replaces the picture, the Brave tells the player to
// fish, and the frog starts to roam.
void BattleFlagController::Animation_WaterHide_FIN() {
    if (m_Flog_Animator) m_Flog_Animator->set_bool("WaterHide", false);
    if (m_Flog_SpriteRenderer) m_Flog_SpriteRenderer->set_enabled(false);
    if (m_BattleFlog_Shadow) {
        m_BattleFlog_Shadow->set_local_position({});
        m_BattleFlog_Shadow->set_active(true);
    }
    if (m_Brave.body()) {
        m_Brave.FaceSelect(BRAVE_TALK_FACE);
        if (m_MessageManager)
            m_MessageManager->PUB_MessageOn(m_Brave_Facing, KeyName(EN_STR_KEY_MES_SPECIAL::SPECIALPP_FLOGBOSS_DOFISH),
                                            true, true, "");
    }
    Invoke("Invoke_MessageOff", MESSAGE_TIME);
    // From here the shadow can be hooked; MainControl closes this again when the attack phase
    // opens.
    if (m_FishShadowController) m_FishShadowController->PUB_Set_FlagHitNone(false);
    Roam();
}

// Besides the timed call, the stroke calls this directly to take down its own message; the Brave's
// face goes back with it.
void BattleFlagController::Invoke_MessageOff() {
    if (m_MessageManager) m_MessageManager->PUB_MessageOff();
    if (m_Brave.body()) m_Brave.ResetFace();
}

// One leg of the shadow's roaming: a wait, a swim to a random point, then the next leg. With
// m_MoveCnt at 2, the first leg leaves 1 and leads to another, the second leaves 0 and ends in
// surfacing.
void BattleFlagController::Roam() {
    if (StopCheck() || m_FlagFishHit) return;
    --m_MoveCnt;
    gb::Random& random = engine().random();
    const gb::Vec3 goal = RandomPondPoint();
    const float g = random.range_float(MIN_MOVETIME_FLOGSHADOW, MAX_MOVETIME);
    const float wait = random.range_float(MIN_WAITTIME, MAX_WAITTIME);
    gb::TweenSystem& tweens = engine().tweens();
    chain_ = tweens.sequence(object());
    chain_.append_interval(wait)
        .append(tweens.move(object(), goal, SwimTime(goal, g)).ease(gb::Ease::Linear))
        .append_callback([this] {
            // Asked again at the end of the leg, so that a frog hooked meanwhile neither surfaces
            // nor swims on.
            if (m_FlagFishHit) return;
            if (m_MoveCnt <= 0) {
                PUB_FishingNG();
                return;
            }
            Roam();
        });
}

// Hooked: the frog's own movement must stop. The flag goes with it, as Roam would otherwise be
// free to start a new leg.
void BattleFlagController::PUB_MainControl_FISH_Hit() {
    chain_.kill();
    engine().tweens().kill_all_of(object());
    m_FlagFishHit = true;
}

// Brings the frog back to the surface, after an attack dive, after the last leg of roaming or when
// the fishing fails. What follows depends on the phase and is settled in
// Animation_WaterUnHide_FIN.
void BattleFlagController::PUB_FishingNG() {
    if (m_Flog_SpriteRenderer) m_Flog_SpriteRenderer->set_enabled(true);
    if (m_BattleFlog_Shadow) m_BattleFlog_Shadow->set_active(false);
    if (m_Flog_Animator) m_Flog_Animator->set_bool("WaterUnHide", true);
}

void BattleFlagController::Animation_WaterUnHide_FIN() {
    if (m_Flog_Animator) m_Flog_Animator->set_bool("WaterUnHide", false);
    // In the attack phase PrepareAttack has already queued the attack, so opening the phase again
    // here would start a second dive on top of it.
    if (m_MainSEQCnt != EN_FLOG_MAINSEQ::FISH) return;
    m_MainSEQCnt = EN_FLOG_MAINSEQ::FLOG_ATTACK;
    MainControl();
}

void BattleFlagController::Animation_WaterIn_FIN() {
    if (m_Flog_Animator) m_Flog_Animator->set_bool("WaterIn", false);
}

void BattleFlagController::Animation_SequenceCnt_Fin() {
    if (m_Flog_Animator) m_Flog_Animator->set_int("SequenceCnt", m_Flog_Animator->get_int("SequenceCnt") + 1);
}

void BattleFlagController::ANM_Water() {
    if (m_GameUiController) m_GameUiController->PUB_PlaySE(EN_SE::E28_FLOG_WATER, 1.0f);
}

void BattleFlagController::SetTarget(gb::Vec3 target) {
    if (m_Throw) m_Throw->PUB_Throw(target);
}

void BattleFlagController::FaceBoth(const gb::Vec3& look) {
    // A negative x scale stands for looking right. The Brave gets the scale itself, while the hero
    // is told the side.
    const bool right = look.x < 0.0f;
    if (m_Brave_Facing) m_Brave_Facing->set_local_scale(look);
    if (m_Player) StoryWalker::Hero(*m_Player).Face(right);
}

void BattleFlagController::BraveMoving(bool on) {
    if (m_Brave.body() && m_Brave_Facing) StoryWalker::Person(*m_Brave.body(), *m_Brave_Facing).Walking(on);
}

void BattleFlagController::HeroMoving(bool on) {
    if (m_Player) StoryWalker::Hero(*m_Player).Walking(on);
}

// Landed: the frog is flung ashore dizzy, the two run up beside it, and the Brave strikes.
void BattleFlagController::PUB_MainControl_FISH_Get() {
    // Checked together before anything starts, because the callbacks below use these pointers
    // without testing them. If one is missing, the scene does not begin.
    if (!m_Brave.body() || !m_Player || !m_StoryManager || !m_BattleFlog_FishHitPos || !m_Brave_FishHitPos ||
        !m_Player_FishHitPos || !m_Brave_AttackPos)
        return;
    gb::TweenSystem& tweens = engine().tweens();
    gb::Object& brave = *m_Brave.body();
    gb::Object& hero = m_Player->object();
    chain_.kill();
    // The places the two run to are read now, while the sequence is being built; what stands
    // inside a callback is read when its turn comes.
    chain_ = tweens.sequence(object());
    // The field hands the stick back once the catch is counted; the story takes it after that.
    chain_
        .append_callback([this] {
            m_StoryManager->Set_StorySeqBtn(true);
            m_StoryManager->Change_Joystick(false);
            m_StoryManager->SetCameraFollow(&object());
            if (m_Flog_SpriteRenderer) m_Flog_SpriteRenderer->set_enabled(true);
            if (m_BattleFlog_Shadow) m_BattleFlog_Shadow->set_active(false);
            if (m_Flog_Animator) m_Flog_Animator->set_bool("DarkIdle", true);
        })
        .append_interval(CATCH_PAUSE)
        .append_callback([this] {
            // Hidden through a sequence of its own, so that the scene does not wait for it.
            if (m_TapMaker) {
                gb::Object* marker = m_TapMaker;
                engine().tweens().sequence(object()).append_interval(TAP_MARKER_HIDE).append_callback(
                    [marker] { marker->set_active(false); });
            }
            SetTarget(m_BattleFlog_FishHitPos->position());
            if (m_Piyo2EF) m_Piyo2EF->set_active(true);
            // Both look the way the hero has to run: with him at x 5 and his place at x 3, they
            // face left.
            FaceBoth(m_Player->object().position().x > m_Player_FishHitPos->position().x ? LeftLook : RightLook);
            BraveMoving(true);
            HeroMoving(true);
        })
        .append(tweens.move(brave, m_Brave_FishHitPos->position(), RUN_TIME))
        .join(tweens.move(hero, m_Player_FishHitPos->position(), RUN_TIME))
        .append_callback([this] {
            // The two runs take the same time, side by side, so both have arrived when this is
            // reached.
            m_StoryManager->SetCameraFollow(m_CameraPos_BraveAttack);
            if (m_GameUiController) m_GameUiController->BTN_FS_MoveMode();
            BraveMoving(false);
            HeroMoving(false);
            FaceBoth(LeftLook);
        })
        .append_interval(BRAVE_PAUSE)
        .append_callback([this] {
            if (m_Brave_Sword2_10) m_Brave_Sword2_10->set_active(true);
            BraveMoving(true);
            m_Brave.FaceSelect(BRAVE_TALK_FACE);
            if (m_MessageManager)
                m_MessageManager->PUB_MessageOn(
                    m_Brave_Facing, KeyName(EN_STR_KEY_MES_SPECIAL::SPECIALPP_FLOGBOSS_DOATTACK), false, true, "");
        })
        .append(tweens.move(brave, m_Brave_AttackPos->position(), RUN_TIME).delay(BRAVE_PAUSE))
        .append_callback([this] { StrikeSequence(); });
}

// The stroke, the frog's blinking under it, and then its fall or its way back into the water.
void BattleFlagController::StrikeSequence() {
    gb::TweenSystem& tweens = engine().tweens();
    BraveMoving(false);
    // The sword turns from 50 degrees to -50 in 0.15 seconds, outside chain_, so the wait before
    // the damage sound runs during the stroke.
    if (m_Brave_Sword2_10) {
        m_Brave_Sword2_10->set_local_rotation(SWORD_SWING * 0.5f);
        tweens.local_rotate(*m_Brave_Sword2_10, -SWORD_SWING * 0.5f, SWORD_SWING_TIME).ease(gb::Ease::OutQuad);
    }
    chain_ = tweens.sequence(object());
    chain_.append_interval(STRIKE_WAIT).append_callback([this] {
        if (m_GameUiController) m_GameUiController->PUB_PlaySE(EN_SE::E35_DAMEGE, 1.0f);
    });
    // Each blink is a fade out and a fade in, and ends fully visible. Without a picture the blinks
    // are left out and the end comes sooner by their length.
    if (m_Flog_SpriteRenderer) {
        for (int i = 0; i < BLINKS; ++i) {
            chain_.append(gb::fade(tweens, object(), *m_Flog_SpriteRenderer, 0.0f, BLINK_FADE))
                .append(gb::fade(tweens, object(), *m_Flog_SpriteRenderer, 1.0f, BLINK_FADE));
        }
    }
    // Waits for what the blinks leave over: 4 blinks of two 0.1 second fades take 0.8, so 0.2
    // remains. Raising the number or length of the blinks past 1.0 in total would make this
    // negative.
    chain_.append_interval(STRIKE_END - BLINKS * 2 * BLINK_FADE).append_callback([this] {
        if (m_Brave_Sword2_10) m_Brave_Sword2_10->set_active(false);
        if (m_Piyo2EF) m_Piyo2EF->set_active(false);
        Invoke_MessageOff();
        // Decided before the hit point is taken off: at 1 this is the last stroke, at 2 the frog
        // goes back with 1 left.
        const bool last = m_FlogHP <= 1;
        --m_FlogHP;
        if (last) {
            if (m_Flog_Animator)
                m_Flog_Animator->set_int("SequenceCnt", static_cast<int>(EN_FLOG_ANIMATOR_SEQCNT::DOWN));
            // Leaves a second for the fall to be seen before the story takes over.
            Invoke("FlogDie", DIE_DELAY);
            return;
        }
        BackIntoWater();
    });
}

// The stroke was not the last one: the frog leaves its dizzy state, moves back to its place in the
// water, and the battle resumes.
void BattleFlagController::BackIntoWater() {
    if (m_Flog_Animator) {
        m_Flog_Animator->set_bool("WaterIn", true);
        m_Flog_Animator->set_bool("DarkIdle", false);
    }
    gb::TweenSystem& tweens = engine().tweens();
    chain_ = tweens.sequence(object());
    chain_.append_interval(WATER_IN_DELAY);
    // Without a marked place the frog stays where it is and the battle resumes after the short
    // wait.
    if (m_BattleFlog_WaterInPos) chain_.append(tweens.move(object(), m_BattleFlog_WaterInPos->position(), WATER_IN_TIME));
    chain_.append_callback([this] { ReturnToRest(); });
}

// Gives back what the landing scene took, the camera, the stick and the story's hold, before the
// attack phase opens. It uses the story manager and the hero untested, relying on the checks in
// PUB_MainControl_FISH_Get.
void BattleFlagController::ReturnToRest() {
    BraveMoving(false);
    // Without a battle camera position the camera follows the hero again.
    m_StoryManager->SetCameraFollow(m_CameraPos_Battle ? m_CameraPos_Battle : &m_Player->object());
    m_StoryManager->Change_Joystick(true);
    m_StoryManager->Set_StorySeqBtn(false);
    m_MainSEQCnt = EN_FLOG_MAINSEQ::FLOG_ATTACK;
    MainControl();
}

// The battle loop ends here, as no further step is queued; the story goes on from step 20.
void BattleFlagController::FlogDie() {
    if (m_StoryManager) m_StoryManager->PUB_StorySeq_SetCntSequence(DEFEAT_STEP);
}

}  // namespace gb::game
