// Chapter 5, parts CP5_1_1 and CP5_2_1: the submarine dives through the warp into the temple;
// at its portal the hero chooses to go on; beyond it the Brave dodges the balls the frog spits at him, and
// the hero is warped in beside him for the battle.
#include <algorithm>
#include <array>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/common.h"
#include "game/story/chapter5_cast.h"
#include "game/story/chapter5_parts.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/title/load_manager.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr int32_t FIN_INTO_TEMPLE = 11;
constexpr int32_t FIN_THROUGH_PORTAL = 12;
constexpr int32_t BATTLE_JOIN_STEP = 10;  // the battle's part, from the Brave's follow on
constexpr float PORTAL_COVER = 2.0f;
constexpr float BEFORE_COVER_LIFTS = 1.0f;
// The frog's lunges: the first this long into the step, then three more at the interval.
constexpr float FIRST_LUNGE = 1.7f;
constexpr float LUNGE_INTERVAL = 1.5f;
constexpr int MORE_LUNGES = 3;
// The Brave's dodges from one fight position to the next.
constexpr float DODGE_START = 0.8f;
constexpr float DODGE_DELAY = 0.5f;
constexpr float DODGE_TIME = 1.0f;
constexpr float DODGE_PAUSE = 0.5f;
constexpr float AFTER_DODGES = 1.0f;

void BuildIntoTheTemple(Chapter5Cast& c) {
    StoryManager& sm = c.sm;
    StoryPart part(EN_CP_NUM::CP5_1, EN_CP_IDX::CP5_1_1);
    part.step(
            [&c] {
                c.sm.m_GameUiController->PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP5_1);
                c.PUB_StoryMainEvent_Cp5_Init();
            },
            Handover::Sensor(c.CP5_1_KaiteiShindenWarp_WarpSenser_storyStartSenser, EN_CP_NUM::CP5_1,
                             EN_CP_IDX::CP5_1_1, 1))
        .step([&sm] { sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_INTO_TEMPLE, false); },
              Handover::NextChapter(EN_CP_NUM::CP5_2, EN_CP_IDX::CP5_2_1));
    sm.PUB_AddPart(std::move(part));
}

void AtThePortal(Chapter5Cast& c) {
    StoryManager& sm = c.sm;
    sm.m_GameUiController->PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP5_2);
    c.PUB_StoryMainEvent_Cp5_Init();
    sm.Change_Joystick(true);
    c.CloseBubble();
}

void HeroWonders(Chapter5Cast& c) {
    c.sm.Set_StorySeqBtn(true);
    c.sm.ShowLine(c.sm.m_Player->object(), Line::CP05_2_1);
    c.sm.Change_Joystick(false);
}

void AskToGoThrough(Chapter5Cast& c) {
    StoryManager& sm = c.sm;
    sm.Set_StorySeqBtn(false);
    sm.ShowLine(sm.m_Player->object(), Line::CP05_2_1);
    sm.ShowAnswers(StoryAnswer::Of(EN_SELECTBUTTON::STORYSEQ, EN_SELECTBUTTON_TEXT::SELECTBUTTON_YES_MOVE),
                   StoryAnswer::Of(EN_SELECTBUTTON::STORYSEQ_BACK2, EN_SELECTBUTTON_TEXT::SELECTBUTTON_NOPAY));
}

void ThroughThePortal(Chapter5Cast& c) {
    StoryManager& sm = c.sm;
    sm.m_GameUiController->PUB_StopBGM();
    sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_THROUGH_PORTAL, false);
    c.CloseBubble();
    c.TalkMode();
    sm.m_LoadManager->PUB_DispMoveImage(PORTAL_COVER, true);
}

// The Brave fights the frog of the battle that follows; it takes the temple frog's place behind
// the portal's cover, so one frog stands there at a time.
void BattleFrogTakesThePlace(Chapter5Cast& c) {
    gb::Object* battle = c.sm.m_BattleFlogObject;
    if (!battle) return;
    gb::Object& temple = c.m_CP5_4Flog_Animator->object();
    battle->set_position(temple.position());
    battle->set_active(true);
    temple.set_active(false);
}

// The frog whose attacks the fight scene plays: the battle frog, when the scene has one.
gb::Animator& FightingFrog(const Chapter5Cast& c) {
    gb::Object* battle = c.sm.m_BattleFlogObject;
    gb::Animator* animator = battle ? battle->get_component<gb::Animator>() : nullptr;
    return animator ? *animator : *c.m_CP5_4Flog_Animator;
}

// Behind the cover the camera settles on the fight; the Brave speaks as it lifts.
void BeyondThePortal(Chapter5Cast& c) {
    StoryManager& sm = c.sm;
    BattleFrogTakesThePlace(c);
    c.brave.Suppress(true);
    sm.SetCameraFollow(c.CP5_2_VS_CameraPos);
    c.HeroWalker().Face(true);
    const float load = sm.m_GameUiController->PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_FIN);
    sm.engine()
        .tweens()
        .sequence(sm.object())
        .append_interval(std::max(load - BEFORE_COVER_LIFTS, 0.0f))
        .append_callback([&sm] { sm.PUB_StorySeq(); });
}

// In its story mode each of the battle frog's attacks spits one ball at the Brave.
void BattleFrogStoryMode(const Chapter5Cast& c, bool on) {
    if (c.sm.m_BattleFlog) c.sm.m_BattleFlog->call_required("PUB_SetStoryEvent", on ? 1 : 0);
}

// While set, the frog's attacks leave "Attack" on, so the lunges restart it.
void HoldTheAttack(const Chapter5Cast& c, bool hold) {
    if (c.sm.m_BattleFlog) c.sm.m_BattleFlog->call_required("PUB_SetAttackFalseNone", hold ? 1 : 0);
}

void FrogLunges(Chapter5Cast& c) {
    gb::Animator& frog = FightingFrog(c);
    frog.set_bool("Attack", true);
    gb::SequenceHandle lunges = c.sm.engine().tweens().sequence(c.sm.object());
    lunges.append_interval(FIRST_LUNGE).append_callback([&frog] { frog.play("Attack"); });
    for (int i = 0; i < MORE_LUNGES; ++i)
        lunges.append_interval(LUNGE_INTERVAL).append_callback([&frog] { frog.play("Attack"); });
}

// The Brave turns right on reaching position 2 and left again on reaching position 4.
void BraveDodges(Chapter5Cast& c) {
    StoryManager& sm = c.sm;
    gb::TweenSystem& tweens = sm.engine().tweens();
    const StoryWalker brave = c.BraveWalker();
    gb::SequenceHandle dodges = tweens.sequence(sm.object());
    dodges.append_interval(DODGE_START)
        .append_callback([brave] {
            brave.Walking(true);
            brave.Face(false);
        })
        .append_interval(DODGE_DELAY)
        .append(tweens.move(brave.body(), c.CP5_2_VSBrave_VSPos[1]->position(), DODGE_TIME));
    for (size_t next = 2; next < c.CP5_2_VSBrave_VSPos.size(); ++next) {
        dodges.append_callback([brave] { brave.Walking(false); })
            .append_interval(DODGE_PAUSE)
            .append_callback([brave] { brave.Walking(true); })
            .append(tweens.move(brave.body(), c.CP5_2_VSBrave_VSPos[next]->position(), DODGE_TIME));
        if (next == 2 || next == 4) dodges.append_callback([brave, next] { brave.Face(next == 2); });
    }
    dodges.append_callback([brave] { brave.Walking(false); })
        .append_interval(AFTER_DODGES)
        .append_callback([&sm] { sm.PUB_StorySeq(); });
}

void TheFight(Chapter5Cast& c) {
    c.CloseBubble();
    BattleFrogStoryMode(c, true);
    HoldTheAttack(c, true);
    FrogLunges(c);
    BraveDodges(c);
}

void BraveWinded(Chapter5Cast& c) {
    HoldTheAttack(c, false);
    FightingFrog(c).set_bool("Attack", false);
    c.BraveSays(Line::CP05_3_3);
}

void HeroWarpsIn(Chapter5Cast& c) {
    c.brave.FaceSelect(4);
    c.BraveWalker().Face(false);
    c.CloseBubble();
    c.WarpIn(c.sm.m_Player->object());
}

// The battle's part goes on from the Brave's follow.
void ToTheBattle(Chapter5Cast& c) {
    StoryManager& sm = c.sm;
    c.brave.Exit(false, false);
    sm.m_GameUiController->PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP5_3);
    sm.m_CntSequence = BATTLE_JOIN_STEP;
    sm.PUB_StoryMainEvent(EN_CP_NUM::CP5_3, EN_CP_IDX::CP5_3_1);
}

void BuildThePortal(Chapter5Cast& c) {
    StoryPart part(EN_CP_NUM::CP5_2, EN_CP_IDX::CP5_2_1);
    const auto says = [&c](Line line) { return [&c, line] { c.BraveSays(line); }; };
    part.step([&c] { AtThePortal(c); },
              Handover::Sensor(c.CP5_2_KaiteiShindenPortal_storyStartSenser, EN_CP_NUM::CP5_2, EN_CP_IDX::CP5_2_1,
                               1))
        .step([&c] { HeroWonders(c); }, Handover::Tap())
        .step([&c] { AskToGoThrough(c); }, Handover::Answer())
        .step([&c] { ThroughThePortal(c); }, Handover::Timer(StoryManager::IDOUTIME_LOW))
        .step([&c] { BeyondThePortal(c); }, Handover::Sequence())
        .step(
            [&c] {
                c.brave.Face();
                c.BraveSays(Line::CP05_3_1);
            },
            Handover::Tap())
        .step(says(Line::CP05_3_2), Handover::Tap())
        .step([&c] { TheFight(c); }, Handover::Sequence())
        .step([&c] { BraveWinded(c); }, Handover::Tap())
        .step(
            [&c] {
                BattleFrogStoryMode(c, false);
                c.BraveSays(Line::CP05_3_4);
            },
            Handover::Tap())
        .step(says(Line::CP05_3_5), Handover::Tap())
        .step([&c] { HeroWarpsIn(c); }, Handover::Sequence())
        .step(says(Line::CP05_3_6), Handover::Tap())
        .step(says(Line::CP05_3_7), Handover::Tap())
        .step(
            [&c] {
                c.brave.Face();
                c.BraveSays(Line::CP05_3_8);
            },
            Handover::Tap())
        .step(says(Line::CP05_3_9), Handover::Tap())
        .step(says(Line::CP05_3_10), Handover::Tap())
        .step(says(Line::CP05_3_11), Handover::Tap())
        .step([&c] { ToTheBattle(c); }, Handover::Window());
    c.sm.PUB_AddPart(std::move(part));
}

}  // namespace

void BuildCp5Temple(Chapter5Cast& c) {
    BuildIntoTheTemple(c);
    BuildThePortal(c);
}

}  // namespace gb::game
