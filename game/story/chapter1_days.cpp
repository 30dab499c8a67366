// Chapter 1 between the lesson and the voyage: dusk sends the hero home to sleep, the second
// morning asks for a small catch, and the Brave asks the hero to come along to Cossack; each
// day ends in the bed of house 1 and goes on when the hero walks out of the door.
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/tween/tween_system.h"
#include "game/field/fish_maker_manager.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/localize.h"
#include "game/menus/window_lookup.h"
#include "game/story/chapter1_cast.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/story/story_walker.h"
#include "game/title/load_manager.h"
#include "game/world/disp_change_manager.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr float WALK_HOME = 2.0f;
constexpr int32_t CATCH_GOAL_MIN = 3;  // the goal is 3 or 4 fish
constexpr int32_t CATCH_GOAL_END = 5;
constexpr int32_t FIRST_STAGE = 0;
constexpr float BLACK_TIME = 2.0f;
constexpr float MOVE_UNDER_BLACK = 1.0f;  // the hero is put in place while the screen is black
constexpr float PUT_TIME = 0.1f;
constexpr int32_t FIRST_REQUEST_LINE = 1;  // the answer "no" has said the request's first line already

// The bars slide from fish mode to move mode; asked in move mode they would slide the move bar
// off the screen, and with it the check button the bed needs.
void LeaveFishMode(GameUiController& ui) {
    if (ui.m_PlayerMode == EN_PRM_MODE::FISH) ui.BTN_FS_MoveMode();
}

void BraveSays(StoryManager& sm, Chapter1Cast& c, EN_STR_KEY_STORYMES line) {
    c.brave.Face();
    sm.ShowLine(*c.m_CP1_1_Camera, line);
}

// The Brave goes back to where he stood before the lesson and waits for the morning.
void WalkBack(StoryManager& sm, Chapter1Cast& c) {
    const StoryWalker brave = c.BraveWalker();
    brave.Walking(true);
    gb::TweenSystem& tweens = sm.engine().tweens();
    tweens.sequence(sm.object())
        .append(tweens.move(brave.body(), c.brave_home, WALK_HOME))
        .append_callback([brave] { brave.Walking(false); });
}

// The day's talk is over: the Brave is himself again and the bed ends the day.
void ReleaseForTheNight(StoryManager& sm, Chapter1Cast& c) {
    c.brave.Suppress(false);
    c.brave.BlockTalk(false);
    c.brave.Exit(false, true);
    if (sm.m_GameUiController->m_RestWindow) sm.m_GameUiController->m_RestWindow->call_required("PUB_SetStoryFlag_ON");
}

// Under the black screen the two are put face to face for the Brave's question.
void MeetUnderBlack(StoryManager& sm, Chapter1Cast& c) {
    if (sm.m_LoadManager) sm.m_LoadManager->PUB_DispMoveImage(BLACK_TIME, false);
    gb::TweenSystem& tweens = sm.engine().tweens();
    MainPlayerController& hero = *sm.m_Player;
    tweens.sequence(sm.object())
        .append_interval(MOVE_UNDER_BLACK)
        .append(tweens.move(hero.object(), c.m_CP1_5_GoalPos->position(), PUT_TIME))
        .append_callback([&hero, &c] {
            StoryWalker::Hero(hero).Face(false);
            c.BraveWalker().Face(true);
        });
    if (sm.m_MessageManager) sm.m_MessageManager->PUB_MessageOff();
}

}  // namespace

void BuildDusk(StoryManager& sm, Chapter1Cast& c) {
    GameUiController& ui = *sm.m_GameUiController;
    StoryPart part(EN_CP_NUM::CP1, EN_CP_IDX::CP1_4);
    part.step(
            [&sm, &c] {
                sm.HideHandGestures();
                sm.SetStorySeqBtnObject(true);
                sm.ChangeTabBlock_FishMode(false);
                BraveSays(sm, c, Line::CP01_4_1);
            },
            Handover::Tap())
        .step(
            [&c, &ui] {
                c.brave.Exit(false, false);
                c.clock->PUB_Set_GameTime(StoryManager::CHANGE_NIGHT, true, false);
                c.RefuseOtherHomes(true);
                LeaveFishMode(ui);
            },
            Handover::Timer(4.0f))
        .step([&sm, &c] { BraveSays(sm, c, Line::CP01_4_3); }, Handover::Tap())
        .step(
            [&sm, &c, &ui] {
                sm.PUB_ChangeTabBlock_MoveMode(true);
                ui.PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP1_3);
                sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_4_4);
            },
            Handover::Tap())
        .step(
            [&sm, &c] {
                c.SetHomesActive(true);
                sm.ChangeTabBlock_FishMode(true);
                sm.Set_StorySeqBtn(false);
                ReleaseForTheNight(sm, c);
                WalkBack(sm, c);
                OpenWindow(sm.engine(), TUTORIAL2_WINDOW);
            },
            Handover::Window())
        .step([&c] { c.RefuseOtherHomes(false); },
              Handover::Sensor(c.m_CP1_5_Home1_Player_OUT, EN_CP_NUM::CP1, EN_CP_IDX::CP1_5, 0));
    sm.PUB_AddPart(std::move(part));
}

void BuildSecondMorning(StoryManager& sm, Chapter1Cast& c) {
    GameUiController& ui = *sm.m_GameUiController;
    StoryPart part(EN_CP_NUM::CP1, EN_CP_IDX::CP1_5);
    part.step([&sm] { sm.Set_StorySeqBtn(true); }, Handover::AtOnce())
        .step([] {}, Handover::Timer(4.0f))
        .step([&sm, &c] { sm.SetCameraFollow(c.m_CP1_1_Camera); }, Handover::Timer(0.5f))
        .step([&sm, &c] { BraveSays(sm, c, Line::CP01_5_1); }, Handover::Timer(2.0f))
        .step(
            [&sm, &ui] {
                ui.PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP1_4);
                sm.SetCameraFollow(&sm.m_Player->object());
            },
            Handover::Timer(1.0f))
        // The catch goal, drawn when the step runs, moves the story on when it is reached.
        .step(
            [&sm, &c, &ui] {
                c.brave.Exit(false, true);
                sm.Set_StorySeqBtn(false);
                if (ui.m_FishMakerManager) ui.m_FishMakerManager->PUB_Set_FlagMakeStop(false);
                const int32_t goal = sm.engine().random().range_int(CATCH_GOAL_MIN, CATCH_GOAL_END);
                ui.PUB_Set_CntGetFish_StoryProcess(goal, FIRST_STAGE, false);
            },
            Handover::Window())
        .step(
            [&ui] {
                if (ui.m_FishMakerManager) ui.m_FishMakerManager->PUB_AlwaysOnlyFish(true, EN_KIND_FISH::N002_NAMAZGAS, true);
            },
            Handover::Press(EN_ACTSTORY_KIND::NEWFISHWINDOWCLOSEBTN))
        .step([] {}, Handover::Jump(8))
        .step(
            [&sm, &c, &ui] {
                LeaveFishMode(ui);
                sm.Change_Joystick(false);
                sm.Set_StorySeqBtn(true);
                c.brave.BlockTalk(true);
                if (ui.m_FishMakerManager) ui.m_FishMakerManager->PUB_AlwaysOnlyFish(false, EN_KIND_FISH::N001_FUNANGO, true);
                sm.SetCameraFollow(c.m_CP1_1_Camera);
            },
            Handover::Timer(0.5f))
        .step([&sm, &c] { BraveSays(sm, c, Line::CP01_5_2); }, Handover::Timer(2.0f))
        .step([&sm, &c] { MeetUnderBlack(sm, c); }, Handover::Timer(3.5f))
        .step([&sm, &c] { sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_5_3); }, Handover::Tap())
        .step([&sm, &c] { sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_5_4); }, Handover::Tap())
        .step([&sm, &c] { sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_5_5); }, Handover::Tap())
        .step(
            [&sm] {
                sm.ShowAnswers(StoryAnswer::Of(EN_SELECTBUTTON::STORYSEQ_NEXTCP, EN_SELECTBUTTON_TEXT::SELECTBUTTON_YES),
                               StoryAnswer::Of(EN_SELECTBUTTON::STORYSEQ, EN_SELECTBUTTON_TEXT::SELECTBUTTON_NO));
            },
            Handover::Answer())
        .step(
            [&sm, &c] {
                sm.Set_StorySeqBtn(true);
                sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_5_6);
            },
            Handover::Tap())
        .step(
            [&sm] {
                sm.ShowAnswers(StoryAnswer::Of(EN_SELECTBUTTON::STORYSEQ, EN_SELECTBUTTON_STORYTEXT::SELECTBUTTON_CP01_5_1),
                               StoryAnswer::Of(EN_SELECTBUTTON::STORYSEQ, EN_SELECTBUTTON_STORYTEXT::SELECTBUTTON_CP01_5_2));
            },
            Handover::Answer())
        .step(
            [&sm, &c] {
                sm.Set_StorySeqBtn(true);
                sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_5_7);
            },
            Handover::Tap())
        // The request goes on from its second line: its first was this part's answer to "no".
        .step(
            [&sm] {
                sm.m_CntSequence = FIRST_REQUEST_LINE;
                sm.PUB_StoryMainEvent(EN_CP_NUM::CP1, EN_CP_IDX::CP1_6);
            },
            Handover::AtOnce());
    sm.PUB_AddPart(std::move(part));
}

void BuildRequest(StoryManager& sm, Chapter1Cast& c) {
    GameUiController& ui = *sm.m_GameUiController;
    StoryPart part(EN_CP_NUM::CP1, EN_CP_IDX::CP1_6);
    part.step(
            [&sm, &c] {
                sm.Set_StorySeqBtn(true);
                sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_6_1);
            },
            Handover::Tap())
        .step([&sm, &c] { sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_6_2); }, Handover::Tap())
        .step([&sm, &c] { sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_6_3); }, Handover::Tap())
        .step([&sm, &c] { sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_6_4); }, Handover::Tap())
        .step(
            [&sm, &c, &ui] {
                if (ui.m_FishMakerManager) ui.m_FishMakerManager->PUB_Flag_NonActSub(false);
                sm.SetCameraFollow(&sm.m_Player->object());
                ui.PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP1_5);
                sm.Change_Joystick(true);
                sm.Set_StorySeqBtn(false);
                ReleaseForTheNight(sm, c);
            },
            Handover::Window())
        .step([] {}, Handover::Sensor(c.m_CP1_5_Home1_Player_OUT, EN_CP_NUM::CP1, EN_CP_IDX::CP1_7, 0));
    sm.PUB_AddPart(std::move(part));
}

}  // namespace gb::game
