// Chapter 3, parts CP3_3_1 and CP3_3_2: back on DADAN the islanders tell what they know, the
// captain offers the voyage, and the fifth villager sends the hero to THE_PADOC. The captain's
// talk and the fifth villager's can come in either order; only the fifth ends the part.
#include "game/field/game_ui_controller.h"
#include "game/story/chapter3_cast.h"
#include "game/story/chapter3_parts.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/story/story_start_senser.h"
#include "game/world/pepole_controller.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr int32_t FIN_CP5 = 5;
constexpr size_t FIFTH = 4;
constexpr Line RUMOURS[] = {Line::CP03_3_1, Line::CP03_3_2, Line::CP03_3_3, Line::CP03_3_4};
// Both talks of the part wait with the counter here, so either sensor runs its first line.
constexpr int32_t WAITING = 1;

void HearTheIsland(Chapter3Cast& c) {
    c.sm.m_GameUiController->PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP3_3);
    c.CaptainAtDadan();
    for (size_t i = 0; i < std::size(RUMOURS); ++i)
        c.villagers[i].SetStoryText(RUMOURS[i], c.villagers[i]);
    c.m_CP3_3_Pepole_dadan5_padoc_StoryStartSenser->PUB_FlagAct(EN_CP_NUM::CP3_3, EN_CP_IDX::CP3_3_2);
    c.villagers[FIFTH].BlockTalk(true);
    c.captain.BlockTalk(true);
}

void Begin(Chapter3Cast& c, const StoryPerson& speaker, Line line) {
    c.TalkMode();
    c.Says(speaker, line);
}

void CaptainDone(Chapter3Cast& c) {
    c.sm.m_MessageManager->PUB_MessageOff();
    c.brave.ResetFace();
    c.FieldMode();
    c.captain.SetStoryText(Line::CP03_3_10, c.captain);
    c.sm.m_CntSequence = WAITING;
}

void BuildTheCaptainsTalk(Chapter3Cast& c) {
    StoryPart part(EN_CP_NUM::CP3_3, EN_CP_IDX::CP3_3_1);
    part.step([&c] { HearTheIsland(c); }, Handover::Sensor(c.m_CP1_7_CaptenCamera_storyStartSenser,
                                                           EN_CP_NUM::CP3_3, EN_CP_IDX::CP3_3_1, WAITING))
        .step(
            [&c] {
                c.brave.Face();
                Begin(c, c.captain, Line::CP03_3_8);
            },
            Handover::Tap())
        .step([&c] { c.CaptainSays(Line::CP03_3_9); }, Handover::Tap())
        .step([&c] { c.CaptainSays(Line::CP03_3_10); }, Handover::Tap())
        .step([&c] { CaptainDone(c); }, Handover::Window());
    c.sm.PUB_AddPart(std::move(part));
}

void FifthDone(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    StoryPerson& fifth = c.villagers[FIFTH];
    sm.m_MessageManager->PUB_MessageOff();
    fifth.ResetFace();
    sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_CP5, false);
    c.FieldMode();
    for (size_t i = 0; i < std::size(RUMOURS); ++i)
        if (auto* talk = c.villagers[i].body()->get_component<PepoleController>())
            talk->PUB_Clear_StoryText();
    fifth.BlockTalk(false);
}

void BuildTheFifthVillager(Chapter3Cast& c) {
    StoryPerson& fifth = c.villagers[FIFTH];
    StoryPart part(EN_CP_NUM::CP3_3, EN_CP_IDX::CP3_3_2);
    part.empty_step()
        .step(
            [&c, &fifth] {
                fifth.Face();
                Begin(c, fifth, Line::CP03_3_5);
            },
            Handover::Tap())
        .step([&c, &fifth] { c.Says(fifth, Line::CP03_3_6); }, Handover::Tap())
        .step([&c, &fifth] { c.Says(fifth, Line::CP03_3_7); }, Handover::Tap())
        .step([&c] { FifthDone(c); }, Handover::NextChapter(EN_CP_NUM::CP3_4, EN_CP_IDX::CP3_4_1));
    c.sm.PUB_AddPart(std::move(part));
}

}  // namespace

void BuildCp3Island(Chapter3Cast& c) {
    BuildTheCaptainsTalk(c);
    BuildTheFifthVillager(c);
}

}  // namespace gb::game
