// A chapter as the chapter files write it: its names checked against the scene when it is
// built, its steps played through the real bubble, story-advance button and answer buttons.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "game/field/game_ui_controller.h"
#include "game/story/story_chapters.h"
#include "tests/game/story_fixture.h"
#include "tests/support/log_capture.h"

namespace gb::game {
namespace {

using test::StoryFixture;

StoryFixture* g_fixture = nullptr;

// The captain asks; yes goes on, no asks again, "next" starts the following part.
void BuildAskingChapter(StoryManager& sm, StoryCast& cast) {
    gb::Object* hero = cast.Need("Player");
    cast.Need("m_CP2_2_CaptenCamera");  // not in this scene
    if (!hero) return;
    StoryFixture& f = *g_fixture;
    StoryPart ask(EN_CP_NUM::CP2_2, EN_CP_IDX::CP2_2_1);
    ask.step([&sm, hero] { sm.ShowLine(*hero, EN_STR_KEY_STORYMES::CP02_2_1); }, Handover::Timer(0.5f))
        .step(
            [&sm, &f] {
                f.ran.push_back(1);
                sm.ShowAnswers({EN_SELECTBUTTON::STORYSEQ, "yes"}, {EN_SELECTBUTTON::STORYSEQ_BACK, "no"});
            },
            Handover::Answer())
        .step(
            [&sm, &f] {
                f.ran.push_back(2);
                sm.ShowAnswers({EN_SELECTBUTTON::STORYSEQ_NEXTCP, "next"}, {EN_SELECTBUTTON::STORYSEQ_BACK2, "again"});
            },
            Handover::Answer());
    sm.PUB_AddPart(std::move(ask));
    StoryPart next(EN_CP_NUM::CP2_2, EN_CP_IDX::CP2_2_2);
    next.step(f.Mark(20), Handover::Idle());
    sm.PUB_AddPart(std::move(next));
}

constexpr ChapterScript ASKING[] = {{"CP2_2", BuildAskingChapter}};

TEST(StoryChapter, ANameTheSceneLacksIsReportedWhenTheChapterIsBuiltNotWhenItIsPlayed) {
    StoryFixture f;
    g_fixture = &f;
    StoryManager& sm = f.Settle();
    gb::test::LogCapture log;
    const std::vector<std::string> problems = BuildChapters(f.engine, sm, ASKING);
    EXPECT_EQ(problems, std::vector<std::string>{"CP2_2: the scene has no m_CP2_2_CaptenCamera"});
    EXPECT_TRUE(log.contains("CP2_2: the scene has no m_CP2_2_CaptenCamera"));
}

// The chapters of this build find every name they ask for in the game scene.
TEST(StoryChapter, EveryChapterOfThisBuildFindsItsCastInTheGameScene) {
    StoryFixture f;
    StoryManager& sm = f.Settle();
    EXPECT_EQ(BuildChapters(f.engine, sm, ChapterScripts()), std::vector<std::string>{});
}

// Answers move the story as their kinds say: on by one, back by one or two, the next part.
TEST(StoryChapter, TheAnswerButtonsMoveTheStoryAsTheirKindsSay) {
    StoryFixture f;
    g_fixture = &f;
    StoryManager& sm = f.Settle();
    gb::test::LogCapture log;  // the asking chapter names a camera this scene lacks, on purpose
    BuildChapters(f.engine, sm, ASKING);
    sm.m_CntSequence = 0;
    sm.PUB_StoryMainEvent(EN_CP_NUM::CP2_2, EN_CP_IDX::CP2_2_1);
    f.engine.run_seconds(0.6);
    ASSERT_EQ(f.ran, std::vector<int>{1});
    EXPECT_FALSE(sm.m_StorySeqBtn->object().active_self());
    EXPECT_FALSE(f.ui->m_FloatingJoystick->object().active_self());
    f.Press("GameUiController.BTN_SelectBtn(false)");  // no: the line again, then the question
    f.engine.run_seconds(0.6);
    f.Press("GameUiController.BTN_SelectBtn(true)");   // yes
    f.Press("GameUiController.BTN_SelectBtn(false)");  // again: two back
    f.engine.run_seconds(0.6);
    f.Press("GameUiController.BTN_SelectBtn(true)");   // yes
    f.Press("GameUiController.BTN_SelectBtn(true)");   // next part
    EXPECT_EQ(f.ran, (std::vector<int>{1, 1, 2, 1, 2, 20}));
    EXPECT_EQ(sm.m_Localnumcp, EN_CP_NUM::NONE);
}

}  // namespace
}  // namespace gb::game
