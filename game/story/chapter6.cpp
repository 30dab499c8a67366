// Chapter 6, part CP6_1_1: the story's final state on THE_PADOC. The Brave, the Indian and the
// lake's frog stand together on the island, each of the two with his last line for the check
// button; nothing more is armed, and the islands are the player's to fish.
#include "game/story/chapter6.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "game/field/game_ui_controller.h"
#include "game/story/chapter5_cast.h"
#include "game/story/chapter5_parts.h"
#include "game/story/story_manager.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

void StandTogether(Chapter5Cast& c) {
    c.brave.body()->set_position(c.CP6_Yusha_POS->position());
    c.indian.body()->set_position(c.CP6_Indian_POS->position());
    gb::Object& frog = c.m_CP3_2_Flog_Animator->object();
    frog.set_position(c.CP6_Flog_POS->position());
    for (gb::Object* one : {c.brave.body(), c.indian.body(), &frog})
        one->set_active(true);
    c.BraveWalker().Face(false);
    c.IndianWalker().Face(false);
    c.brave.SetStoryText(Line::CP06_1_1, c.brave);
    c.indian.SetStoryText(Line::CP06_1_2, c.indian);
    c.brave.BlockTalk(false);
    c.indian.BlockTalk(false);
    c.indian.Marker(true);
    c.sm.m_GameUiController->PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP6_1);
}

}  // namespace

void BuildCp6Final(Chapter5Cast& c) {
    StoryPart part(EN_CP_NUM::CP6_1, EN_CP_IDX::CP6_1_1);
    part.step([&c] { StandTogether(c); }, Handover::Window());
    c.sm.PUB_AddPart(std::move(part));
}

void BuildChapter6(StoryManager& sm, StoryCast& cast) {
    // Chapter 5 found the cast both chapters share; alone, chapter 6 finds it itself.
    auto* c = sm.object().get_component<Chapter5Cast>();
    if (!c) c = &sm.object().add_component<Chapter5Cast>(cast, sm);
    if (!c->complete()) return;
    BuildCp6Final(*c);
}

}  // namespace gb::game
