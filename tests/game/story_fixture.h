#pragma once
// The real game scene with its story engine, for tests that give it a part of their own and
// play it through the bubble, the story-advance button and the field's buttons.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/story/story_part.h"
#include "tests/game/field_fixture.h"

namespace gb::game::test {

class StoryFixture : public FieldFixture {
public:
    // The scene started, its loading cover lifted and the resume done.
    StoryManager& Settle() {
        StartAndSettle();
        Object* found = engine.find("StoryManager");
        EXPECT_NE(found, nullptr);
        story = found ? found->get_component<StoryManager>() : nullptr;
        return *story;
    }
    MessageManager& Bubble() { return *story->m_MessageManager; }
    // Runs part `part` of chapter `chapter` from step 0.
    void Begin(StoryPart part) {
        const EN_CP_NUM chapter = part.chapter();
        const EN_CP_IDX idx = part.part();
        story->PUB_AddPart(std::move(part));
        story->m_CntSequence = 0;
        story->PUB_StoryMainEvent(chapter, idx);
    }
    void TapStory() { Press("StoryManager.BTN_StorySeq"); }
    // The step a trace of steps reached last.
    int Last() const { return ran.empty() ? -1 : ran.back(); }
    std::function<void()> Mark(int step) {
        return [this, step] { ran.push_back(step); };
    }

    StoryManager* story = nullptr;
    std::vector<int> ran;
};

}  // namespace gb::game::test
