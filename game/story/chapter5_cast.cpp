/*
 * Looks up the scene objects and components that chapters 5 and 6 work with, and offers the small
 * moves their steps share: a line over a speaker, a walker, a warp-in, the stick and button for
 * talking. The constructor stores whatever the lookups return, null included, and leaves it to
 * complete() to notice a missing one. The other methods use the pointers unchecked, so complete()
 * must have returned true before they are called. Lines and the joystick go through the
 * StoryManager held as sm, and WarpIn also drives the story on by calling its PUB_StorySeq.
 */
#include "game/story/chapter5_cast.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/story/story_part.h"
#include "game/story/story_start_senser.h"
#include "game/world/disp_change_manager.h"
#include "game/world/warp_senser.h"

namespace gb::game {
namespace {

// Added to the start spot's position, so for a spot at y 2.0 the light is at y 2.5.
constexpr gb::Vec3 WARP_LIGHT_ABOVE{0.0f, 0.5f, 0.0f};

// The names are built from the index, CP5_2_VSBrave_VSPosOya/0 up to CP5_2_VSBrave_VSPosOya/5, so
// index and child name stay equal. A null from a lookup stays at its index instead of shortening
// the array, and complete() looks for it there.
std::array<gb::Object*, 6> FightPositions(StoryCast& cast) {
    std::array<gb::Object*, 6> found{};
    for (size_t i = 0; i < found.size(); ++i)
        found[i] = cast.Need("CP5_2_VSBrave_VSPosOya/" + std::to_string(i));
    return found;
}

// A null controller or a null manager gives null, which complete() then counts as missing, so the
// constructor can run before either is known to exist.
DispChangeManager* Clock(const GameUiController* ui) {
    return ui && ui->m_DayNightManager ? ui->m_DayNightManager->object().get_component<DispChangeManager>()
                                       : nullptr;
}

}  // namespace

// Members are set in the order the header declares them, not the order of this list, so an
// initializer must not read a member declared after its own.
Chapter5Cast::Chapter5Cast(StoryCast& cast, StoryManager& story)
    : gb::Component("Chapter5Cast"),
      sm(story),
      brave(cast.Need("m_CP1_1_pepoleController"), story.m_MessageManager),
      indian(cast.Need("m_CP3_2_Indian"), story.m_MessageManager),
      m_CP1_1_Camera(cast.Need("m_CP1_1_Camera")),
      m_CP3_2_IndianCamera(cast.Need("m_CP3_2_Indian/m_CP3_2_IndianCamera")),
      m_DayNightManager(Clock(story.m_GameUiController)),
      m_LoadManager(story.m_LoadManager),
      TimeTab(cast.Need("TimeTab")),
      CP5_1_KaiteiShindenWarp_WarpSenser(cast.NeedComponent<WarpSenser>("CP5_1_KaiteiShindenWarp_WarpSenser")),
      CP5_1_KaiteiShindenWarp_WarpSenser_storyStartSenser(
          cast.NeedComponent<StoryStartSenser>("CP5_1_KaiteiShindenWarp_WarpSenser_storyStartSenser")),
      KaiteiShindenWarp_WarpSenser_OUT(cast.Need("KaiteiShindenWarp_WarpSenser_OUT")),
      CP6_Yusha_POS(cast.Need("CP6_Yusha_POS")),
      CP6_Indian_POS(cast.Need("CP6_Indian_POS")),
      CP6_Flog_POS(cast.Need("CP6_Flog_POS")),
      CP5_2_KaiteiShindenPortal_storyStartSenser(
          cast.NeedComponent<StoryStartSenser>("CP5_2_KaiteiShindenPortal_storyStartSenser")),
      CP5_2_VS_CameraPos(cast.Need("CP5_2_VS_CameraPos")),
      CP5_2_VSBrave_StartPos(cast.Need("CP5_2_VSBrave_StartPos")),
      CP5_2_VSFlog_StartPos(cast.Need("CP5_2_VSFlog_StartPos")),
      CP5_2_VSPlayer_StartPos(cast.Need("CP5_2_VSPlayer_StartPos")),
      CP5_2_VSBrave_VSPos(FightPositions(cast)),
      CP5_4_KAISOUmae_BravePos(cast.Need("CP5_4_KAISOUmae_BravePos")),
      CP5_4_KAISOUmae_FlogPos(cast.Need("CP5_4_KAISOUmae_FlogPos")),
      CP5_4_KAISOUmae_PlayerPos(cast.Need("CP5_4_KAISOUmae_PlayerPos")),
      CP5_4_KAISOUmae_IndianMovePos(cast.Need("CP5_4_KAISOUmae_IndianMovePos")),
      CP5_4_KAISOUnow_BravePos(cast.Need("CP5_4_KAISOUnow_BravePos")),
      CP5_4_KAISOUnow_FlogPos(cast.Need("CP5_4_KAISOUnow_FlogPos")),
      CP5_4_KAISOUnow_IndianPos(cast.Need("CP5_4_KAISOUnow_IndianPos")),
      CP5_4_KAISOUnow_DelfinaPos(cast.Need("CP5_4_KAISOUnow_DelfinaPos")),
      CP5_4_KAISOUnow_CameraPos(cast.Need("CP5_4_KAISOUnow_CameraPos")),
      CP5_4_KAISOUato_IndianPos(cast.Need("CP5_4_KAISOUato_IndianPos")),
      CP5_4_KAISOUato_FlogPos(cast.Need("CP5_4_KAISOUato_FlogPos")),
      CP5_4_KAISOUato_SelectMesPos(cast.Need("CP5_4_KAISOUato_SelectMesPos")),
      m_CP5_4Flog_Animator(cast.NeedComponent<gb::Animator>("m_CP5_4Flog_Animator")),
      m_CP5_4Flog_Camera(cast.Need("m_CP5_4Flog_Animator/Look")),
      m_CP3_2_Flog_Animator(cast.NeedComponent<gb::Animator>("m_CP3_2_Flog_Animator")),
      m_CP5_4_StaticIndian(cast.Need("m_CP5_4_StaticIndian")),
      m_DelfinaPos(cast.Need("m_DelfinaPos")),
      m_DelfinaCamera(cast.Need("m_DelfinaPos/Look")),
      m_WarpEffect(cast.Need("m_WarpEffect")),
      m_BellEffect(cast.Need("m_BellEffect")) {
    // Done in the body because it needs the finished indian. Without a body the animator keeps the
    // null from its declaration and complete() returns false.
    if (indian.body()) m_CP5_4_Indian_Animator = indian.body()->get_component_in_children<gb::Animator>(true);
}

// A new member that steps will dereference has to be added here too, since the steps don't test
// for null. The select message is read through the controller only when there is one, so a missing
// controller counts as null instead of being dereferenced.
bool Chapter5Cast::complete() const {
    // The size has to match the list. Too small a number doesn't compile, while one larger than
    // the list fills the rest with null and makes the result false even with everything found. The
    // element type is const void* so that objects, components and managers fit one array.
    const std::array<const void*, 45> needed{m_CP5_4Flog_Camera,
                                             brave.body(),
                                             indian.body(),
                                             m_CP1_1_Camera,
                                             m_CP3_2_IndianCamera,
                                             m_DayNightManager,
                                             m_LoadManager,
                                             TimeTab,
                                             CP5_1_KaiteiShindenWarp_WarpSenser,
                                             CP5_1_KaiteiShindenWarp_WarpSenser_storyStartSenser,
                                             KaiteiShindenWarp_WarpSenser_OUT,
                                             CP6_Yusha_POS,
                                             CP6_Indian_POS,
                                             CP6_Flog_POS,
                                             CP5_2_KaiteiShindenPortal_storyStartSenser,
                                             CP5_2_VS_CameraPos,
                                             CP5_2_VSBrave_StartPos,
                                             CP5_2_VSFlog_StartPos,
                                             CP5_2_VSPlayer_StartPos,
                                             CP5_4_KAISOUmae_BravePos,
                                             CP5_4_KAISOUmae_FlogPos,
                                             CP5_4_KAISOUmae_PlayerPos,
                                             CP5_4_KAISOUmae_IndianMovePos,
                                             CP5_4_KAISOUnow_BravePos,
                                             CP5_4_KAISOUnow_FlogPos,
                                             CP5_4_KAISOUnow_IndianPos,
                                             CP5_4_KAISOUnow_DelfinaPos,
                                             CP5_4_KAISOUnow_CameraPos,
                                             CP5_4_KAISOUato_IndianPos,
                                             CP5_4_KAISOUato_FlogPos,
                                             CP5_4_KAISOUato_SelectMesPos,
                                             m_CP5_4Flog_Animator,
                                             m_CP3_2_Flog_Animator,
                                             m_CP5_4_Indian_Animator,
                                             m_CP5_4_StaticIndian,
                                             m_DelfinaPos,
                                             m_DelfinaCamera,
                                             m_WarpEffect,
                                             m_BellEffect,
                                             sm.m_MessageManager,
                                             sm.m_Player,
                                             sm.m_GameUiController,
                                             sm.m_GameUiController ? sm.m_GameUiController->m_SelectMessage : nullptr,
                                             sm.m_LoadManager,
                                             sm.m_StorySeqBtn};
    const auto missing = [](const void* one) { return one == nullptr; };
    // The six fight positions are an array of their own and get a second pass; one null among them
    // is enough for false.
    return std::none_of(needed.begin(), needed.end(), missing) &&
           std::none_of(CP5_2_VSBrave_VSPos.begin(), CP5_2_VSBrave_VSPos.end(), missing);
}

// Places and visibility are set outright, not relative to what was there, so a second call gives
// the same scene.
void Chapter5Cast::PUB_StoryMainEvent_Cp5_Init() {
    CP5_1_KaiteiShindenWarp_WarpSenser->PUB_Set_FlagWarpNG(false, "");
    brave.body()->set_active(true);
    brave.body()->set_position(CP5_2_VSBrave_StartPos->position());
    brave.BlockTalk(true);
    indian.body()->set_active(false);
    // The block is set although he is hidden, so it is already in place when a later step shows
    // him.
    indian.BlockTalk(true);
    // The frog has no StoryPerson; its body is reached through the object its animator sits on.
    gb::Object& frog = m_CP5_4Flog_Animator->object();
    frog.set_active(true);
    frog.set_position(CP5_2_VSFlog_StartPos->position());
}

void Chapter5Cast::BraveSays(EN_STR_KEY_STORYMES line, bool miller, bool near) const {
    sm.ShowLine(*m_CP1_1_Camera, line, miller, near);
}

// The anchor is a child of the Indian, so the bubble's place goes along when he walks.
void Chapter5Cast::IndianSays(EN_STR_KEY_STORYMES line, bool miller, bool near) const {
    sm.ShowLine(*m_CP3_2_IndianCamera, line, miller, near);
}

// Her flags are fixed to no miller and near, so a step chooses only the line.
void Chapter5Cast::DelfinaSays(EN_STR_KEY_STORYMES line) const {
    sm.ShowLine(*m_DelfinaCamera, line, false, NEAR);
}

// The near flag stays false for the frog; only miller is the caller's choice.
void Chapter5Cast::FrogSays(EN_STR_KEY_STORYMES line, bool miller) const {
    sm.ShowLine(*m_CP5_4Flog_Camera, line, miller, false);
}

StoryWalker Chapter5Cast::BraveWalker() const {
    return StoryWalker::Person(*brave.body(), *m_CP1_1_Camera);
}

StoryWalker Chapter5Cast::IndianWalker() const {
    // The townsperson turns by his own scale.
    return StoryWalker::Person(*indian.body(), *indian.body());
}

StoryWalker Chapter5Cast::HeroWalker() const {
    return StoryWalker::Hero(*sm.m_Player);
}

// Starts the sequence and returns at once; the story goes on 0.5 + 1.0 = 1.5 s later, from the
// last callback. A step using it therefore hands over by Handover::Sequence, or the story would be
// advanced twice. The object behind who is captured by reference and must live that long, and the
// caller hides it first if it is to appear with the light.
void Chapter5Cast::WarpIn(gb::Object& who) const {
    gb::Object* light = m_WarpEffect;
    const gb::Object* spot = CP5_2_VSPlayer_StartPos;
    light->set_position(spot->position() + WARP_LIGHT_ABOVE);
    light->set_active(true);
    StoryManager& story = sm;
    sm.engine()
        .tweens()
        .sequence(sm.object())
        .append_interval(WARP_DELAY)
        .append_callback([&who, spot] {
            // Moved before it is shown, so it isn't seen for a moment at its old place.
            who.set_position(spot->position());
            who.set_active(true);
        })
        .append_interval(AFTER_WARP)
        .append_callback([light, &story] {
            // The light goes out before the next step runs, so that step finds the effect free to
            // use.
            light->set_active(false);
            story.PUB_StorySeq();
        });
}

// Ended by the reverse pair, Change_Joystick(true) and Set_StorySeqBtn(false). A step may call it
// again when something in between has given the stick back.
void Chapter5Cast::TalkMode() const {
    sm.Change_Joystick(false);
    sm.Set_StorySeqBtn(true);
}

void Chapter5Cast::CloseBubble() const {
    sm.m_MessageManager->PUB_MessageOff();
}

}  // namespace gb::game
