// Chapter 2, parts CP2_2_1 and CP2_2_2: the Brave asks the hero to come along to the next
// island. He goes only with a hero who holds 150 gold and agrees twice; a no, or too little
// gold, sends the hero back to talking to him.
#include "game/field/game_ui_controller.h"
#include "game/foundation/enum_names.h"
#include "game/foundation/localize.h"
#include "game/story/chapter2_cast.h"
#include "game/story/chapter2_parts.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/story/story_start_senser.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr int32_t TRAVEL_GOLD = 150;
constexpr int32_t ASK_AGAIN = -1;  // the next tap runs step 0

// The Brave waits by the shop to be talked to: his sensor answers the talk, not a walk past him.
void WaitForTheBrave(Chapter2Cast& c) {
    c.brave.BlockTalk(true);
    c.m_CP1_1_storyStartSenser->PUB_Set_SenserBlock(true);
    c.brave.ResetFace();
    c.sm.m_MessageManager->PUB_MessageOff();
    c.sm.Change_Joystick(true);
    c.sm.Set_StorySeqBtn(false);
}

void Ask(Chapter2Cast& c, Line line) {
    c.sm.Set_StorySeqBtn(true);
    c.brave.Face();
    c.BraveSays(line);
    c.sm.Change_Joystick(false);
}

void StandByTheShop(Chapter2Cast& c) {
    c.CaptainAtCossack();
    c.brave.body()->set_position(c.m_CP2_1_BravePos->position());
    c.captain.SetStoryText(Line::CP02_1_6, c.captain);
    c.sm.m_GameUiController->PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP2_2);
    c.BraveWalker().Face(false);
    WaitForTheBrave(c);
}

void CountTheGold(Chapter2Cast& c) {
    c.sm.Set_StorySeqBtn(true);
    if (c.sm.m_GameUiController->PUB_GetGold() >= TRAVEL_GOLD) {
        c.BraveSays(Line::CP02_2_3);
        return;
    }
    c.BraveSays(Line::CP02_2_2);
    c.sm.m_CntSequence = ASK_AGAIN;
}

void BuildFirstQuestion(Chapter2Cast& c) {
    StoryPart part(EN_CP_NUM::CP2_2, EN_CP_IDX::CP2_2_1);
    part.step([&c] { StandByTheShop(c); },
              Handover::Sensor(c.m_CP1_1_storyStartSenser, EN_CP_NUM::CP2_2, EN_CP_IDX::CP2_2_1, 1))
        .step([&c] { Ask(c, Line::CP02_2_1); }, Handover::Tap())
        .step([&c] { c.sm.ShowYesNo(EN_SELECTBUTTON::STORYSEQ, EN_SELECTBUTTON::STORYSEQ_BACK2); },
              Handover::Answer())
        .step([&c] { CountTheGold(c); }, Handover::Tap())
        .step([] {}, Handover::NextPart(EN_CP_IDX::CP2_2_2));
    c.sm.PUB_AddPart(std::move(part));
}

void BuildSecondQuestion(Chapter2Cast& c) {
    StoryPart part(EN_CP_NUM::CP2_2, EN_CP_IDX::CP2_2_2);
    part.step([&c] { Ask(c, Line::CP02_2_4); }, Handover::Tap())
        .step([&c] { c.sm.ShowYesNo(EN_SELECTBUTTON::STORYSEQ_NEXTCP, EN_SELECTBUTTON::STORYSEQ); },
              Handover::Answer())
        .step(
            [&c] {
                c.sm.Set_StorySeqBtn(true);
                c.BraveSays(Line::CP02_2_7);
            },
            Handover::Tap())
        .step([&c] { WaitForTheBrave(c); },
              Handover::Sensor(c.m_CP1_1_storyStartSenser, EN_CP_NUM::CP2_2, EN_CP_IDX::CP2_2_2, 0));
    c.sm.PUB_AddPart(std::move(part));
}

}  // namespace

void BuildCp2Questions(Chapter2Cast& c) {
    BuildFirstQuestion(c);
    BuildSecondQuestion(c);
}

}  // namespace gb::game
