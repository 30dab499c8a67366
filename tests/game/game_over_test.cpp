// A lost frog battle in the real game scene: the window types its message in 2 s of real time
// even with the game paused, and its retry button restarts from the battle's restart point
// through the story engine, with the save as it was.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/window_control.h"
#include "game/foundation/localize.h"
#include "game/title/game_over_window.h"
#include "tests/game/story_fixture.h"

namespace gb::game {
namespace {

using test::StoryFixture;

struct LostBattle {
    LostBattle() {
        f.engine.save().set_int("KeyFinEvCPNum_0", 12);  // the battle's chapter recorded
        f.engine.save().set_int("MAT_N027_1_IMPOTANT_0", 3);
        f.Settle();
        window = f.Find("GameOverWindow").get_component<GameOverWindow>();
    }
    // What the acid ball's sensor does when it touches the hero.
    void Touch() {
        f.story->PUB_GameOverNotification(EN_KIND_BATTLEOBJ::VS_DOROHEDORO);
        window->PUB_Open(EN_KIND_BATTLEOBJ::VS_DOROHEDORO);
    }
    StoryFixture f;
    GameOverWindow* window = nullptr;
};

TEST(GameOver, TheMessageIsTypedInTwoSecondsOfRealTimeWhileTheGameIsPaused) {
    LostBattle s;
    ASSERT_NE(s.window, nullptr);
    s.f.engine.clock().set_time_scale(0.0f);
    s.Touch();
    EXPECT_TRUE(s.f.Played("E33_GAME_OVER"));
    EXPECT_TRUE(s.window->m_ThisWind->is_open());
    const std::string message = Localize::Get("VS_DOROHEDORO");
    EXPECT_EQ(s.window->m_RetryText->text(), Localize::Get(EN_STR_KEY_UI::LBL_GAMEOVER_RETRY));
    s.f.engine.run_seconds(1.0);
    EXPECT_TRUE(s.window->m_MesTyping->is_typing());
    EXPECT_LT(s.window->m_MesText->visible_text().size(), message.size());
    s.f.engine.run_seconds(1.1);
    EXPECT_FALSE(s.window->m_MesTyping->is_typing());
    EXPECT_EQ(s.window->m_MesText->visible_text(), message);
}

// Twice, as a player may lose again: each retry brings the story back to the battle's restart
// point at step 0, and the store holds exactly what it held before the battle was lost.
TEST(GameOver, RetryRestartsFromTheRestartPointAndKeepsTheSave) {
    LostBattle s;
    const auto before = s.f.engine.save().values();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        s.f.story->m_Localidxcp = EN_CP_IDX::NONE;
        s.f.story->m_CntSequence = 7;
        s.Touch();
        EXPECT_TRUE(s.f.story->PUB_CheckGameover());
        s.f.engine.run_seconds(2.1);
        s.f.Press("StoryManager.PUB_GameOverWindowClose");
        s.f.engine.run_seconds(0.6);
        EXPECT_FALSE(s.window->m_ThisWind->is_open());
        EXPECT_FALSE(s.f.story->PUB_CheckGameover());
        EXPECT_EQ(s.f.story->m_Localidxcp, EN_CP_IDX::CP5_3_1);
        EXPECT_EQ(s.f.story->m_CntSequence, 1);  // step 0 ran and waits at the portal
        s.f.engine.run_seconds(3.0);
        EXPECT_EQ(s.f.engine.save().values(), before);
    }
}

}  // namespace
}  // namespace gb::game
