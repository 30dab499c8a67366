// The story's queries and snapshot part, read from a headless session of the real game scene.
#include <gtest/gtest.h>

#include "app/automation/query_registry.h"
#include "app/automation/snapshot.h"
#include "app/game_session.h"
#include "engine/engine.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/localize.h"
#include "game/scenes/register_scenes.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "platform/headless/headless_front_end.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

TEST(StoryQueries, TheStorysPlaceAndTheBubblesLineReadBackAsTheyChange) {
    test::TempFolder folder;
    headless::HeadlessFrontEnd front_end;
    app::GameSession session{{3, folder / "data", GB_CONTENT_DIR, "Game", "ja"}, front_end, game::RegisterScenes};
    session.start();
    const auto value = [&session](std::string_view query) { return app::queries().value(session, query); };
    session.run_seconds(0.5);
    // A new save resumes the first part, whose first step waits out the loading cover.
    EXPECT_EQ(value("story.chapter"), "CP1");
    EXPECT_EQ(value("story.part"), "CP1_1");
    EXPECT_EQ(value("story.step"), "0");
    EXPECT_EQ(value("story.finished"), "-1");
    EXPECT_EQ(value("story.line"), "");

    auto* story = session.engine().find("StoryManager")->get_component<game::StoryManager>();
    story->PUB_Set_KEY_FIN_EVCPNUM(15, false);
    story->InitStory();
    story->CancelInvoke();  // the opening's wait for the cover, which would count a step on
    const Object& hero = story->m_Player->object();
    story->m_MessageManager->PUB_MessageOn(&hero, "SPECIALPP_HOLEON", false, false, "");
    session.run_seconds(0.3);
    const std::string line = game::Localize::GetMes("SPECIALPP_HOLEON");
    EXPECT_EQ(value("story.line"), line);
    EXPECT_NE(value("text.MessageText"), line);  // still being typed
    session.run_seconds(3.0);
    EXPECT_EQ(value("text.MessageText"), line);
    EXPECT_EQ(value("story.chapter"), "NONE");
    EXPECT_EQ(value("story.finished"), "15");

    const nlohmann::json state = app::snapshot(session)["story"];
    EXPECT_EQ(state["part"], "NONE");
    EXPECT_EQ(state["step"], 0);
    EXPECT_EQ(state["finished"], 15);
    EXPECT_EQ(state["line"], line);
}

}  // namespace
}  // namespace gb
