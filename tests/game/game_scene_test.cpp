#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/keyboard.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/joystick.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/register_scenes.h"
#include "tests/support/log_capture.h"

namespace gb::game {
namespace {

// The game scene starts under the loading cover, which lifts after three seconds and
// leaves the joystick to the player.
TEST(GameScene, StartsUnderTheLoadingCoverWhichLiftsAfterThreeSeconds) {
    gb::test::LogCapture log;
    Engine engine;
    engine.resources().set_content_dir(GB_CONTENT_DIR);
    RegisterScenes(engine);
    engine.load_scene(std::string(GAME_SCENE));
    engine.run_frame();
    ASSERT_EQ(engine.scene_name(), "Game");
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("game.json"), std::string::npos) << line;
    Object* cover = engine.find("DispMoveImage");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->active_in_hierarchy());
    EXPECT_FLOAT_EQ(cover->get_component<CanvasGroup>()->alpha(), 1.0f);
    // The black and white covers wait, hidden, for a scripted scene.
    EXPECT_FALSE(engine.find("DispBlackImage")->active_in_hierarchy());
    EXPECT_FALSE(engine.find("DispWhiteImage")->active_in_hierarchy());
    engine.run_seconds(3.6);
    EXPECT_FALSE(cover->active_in_hierarchy());
    Object* joystick = engine.find("Floating Joystick");
    ASSERT_NE(joystick, nullptr);
    EXPECT_TRUE(joystick->active_in_hierarchy());
    EXPECT_NE(joystick->get_component<Joystick>(), nullptr);
}

// From the start the hero walks down the beach to the bay below the first house; its
// fishing area notices the hero and the spawner's fish show there. Land and ship solids
// lie on layers of their own: the hero must not stop at the ships' outline of the land.
TEST(GameScene, TheHeroWalksToTheBayWhereTheAreaShowsItsFish) {
    Engine engine;
    engine.resources().set_content_dir(GB_CONTENT_DIR);
    RegisterScenes(engine);
    engine.load_scene(std::string(GAME_SCENE));
    engine.save().set_int("KeyFinEvCPNum_0", 15);  // the story over: a new game's opening holds the spawner
    engine.run_seconds(3.6);
    Object* hero = engine.find("Player");
    ASSERT_NE(hero, nullptr);
    const float start_y = hero->position().y;
    engine.keyboard().push(Key::Down, true);
    engine.run_seconds(3.0);
    engine.keyboard().push(Key::Down, false);
    EXPECT_LT(hero->position().y, start_y - 3.0f);
    Object* shadows = engine.find("FishShadow_MAIN");
    ASSERT_NE(shadows, nullptr);
    bool shown = false;
    for (int second = 0; second < 20 && !shown; ++second) {
        engine.run_seconds(1.0);
        for (const auto& shadow : shadows->children())
            shown = shown || shadow->active_in_hierarchy();
    }
    EXPECT_TRUE(shown);
}

// A touch anywhere on the field, even where no button takes it, blooms a ring just above
// the fingertip that fades and goes away by itself.
TEST(GameScene, ATouchLeavesATapEffectThatRemovesItself) {
    Engine engine;
    engine.resources().set_content_dir(GB_CONTENT_DIR);
    RegisterScenes(engine);
    engine.load_scene(std::string(GAME_SCENE));
    engine.run_seconds(3.6);
    EXPECT_EQ(engine.find("TapEffect"), nullptr);
    engine.ui().push_pointer({0, PointerPhase::Down, {300.0f, 1200.0f}});
    engine.run_frame();
    Object* effect = engine.find("TapEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->rect()->anchored_position, (Vec2{300.0f, 1230.0f}));
    engine.ui().push_pointer({0, PointerPhase::Up, {300.0f, 1200.0f}});
    engine.run_seconds(0.5);
    EXPECT_EQ(engine.find("TapEffect"), nullptr);
}

}  // namespace
}  // namespace gb::game
