// Chapter 4, part CP4_1_1: on THE_PADOC a villager tells of the temple beneath the sea; the
// camera pans slowly out over the water above it and back, and he sends the hero to the
// shipwright.
#include "engine/core/object.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/story/chapter4_cast.h"
#include "game/story/chapter4_parts.h"
#include "game/story/story_manager.h"
#include "game/world/pepole_controller.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr int32_t FIN_CP7 = 7;
constexpr float PAN_OUT = 8.0f;
constexpr float PAN_BACK = 3.0f;

void WaitForTheTale(Chapter4Cast& c) {
    c.sm.m_GameUiController->PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP3_3);
    c.PUB_StoryMainEvent_Cp4_Init();
    c.templeVillager.BlockTalk(true);
}

void VillagerBegins(Chapter4Cast& c) {
    c.TalkMode();
    c.templeVillager.Face();
    c.templeVillager.Marker(false);
    gb::Object& villager = *c.templeVillager.body();
    villager.set_local_scale({PepoleController::TURN_SCALE, PepoleController::TURN_SCALE, 1.0f});  // facing left
    c.Says(c.templeVillager, Line::CP04_1_1);
}

// The pan keeps the hero's height, so it sweeps along the shore out over the temple's water.
void PanOverTheTemple(Chapter4Cast& c) {
    StoryManager& sm = c.sm;
    c.templeVillager.Exit(false, false);
    gb::Object& mark = *c.m_CP4_1_KAITEISHINDENPos;
    const gb::Vec3 at = mark.position();
    mark.set_position({at.x, sm.m_Player->object().position().y, at.z});
    sm.SetCameraDamping(StoryManager::SLOW_L_DAMPING);
    sm.SetCameraFollow(&mark);
}

void PanBack(Chapter4Cast& c) {
    c.sm.SetCameraDamping(StoryManager::SLOW_S_DAMPING);
    c.sm.SetCameraFollow(&c.sm.m_Player->object());
}

void VillagerGoesOn(Chapter4Cast& c) {
    c.templeVillager.Face();
    c.sm.SetCameraDamping(StoryManager::DEF_DAMPING);
    c.Says(c.templeVillager, Line::CP04_1_3);
}

void TaleTold(Chapter4Cast& c) {
    c.sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_CP7, false);
    c.templeVillager.Exit(true, true);
    c.templeVillager.BlockTalk(false);
    c.FieldMode();
}

}  // namespace

void BuildCp4Temple(Chapter4Cast& c) {
    StoryPart part(EN_CP_NUM::CP4_1, EN_CP_IDX::CP4_1_1);
    part.step([&c] { WaitForTheTale(c); }, Handover::Sensor(c.m_CP4_1_Pepole_KAITEISHINDEN_storyStartSenser,
                                                            EN_CP_NUM::CP4_1, EN_CP_IDX::CP4_1_1, 1))
        .step([&c] { VillagerBegins(c); }, Handover::Tap())
        .step([&c] { c.Says(c.templeVillager, Line::CP04_1_2); }, Handover::Tap())
        .step([&c] { PanOverTheTemple(c); }, Handover::Timer(PAN_OUT))
        .step([&c] { PanBack(c); }, Handover::Timer(PAN_BACK))
        .step([&c] { VillagerGoesOn(c); }, Handover::Tap());
    for (const Line line : {Line::CP04_1_4, Line::CP04_1_5, Line::CP04_1_6, Line::CP04_1_7})
        part.step([&c, line] { c.Says(c.templeVillager, line); }, Handover::Tap());
    part.step([&c] { TaleTold(c); }, Handover::NextChapter(EN_CP_NUM::CP4_2, EN_CP_IDX::CP4_2_1));
    c.sm.PUB_AddPart(std::move(part));
}

}  // namespace gb::game
