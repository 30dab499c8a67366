// The sprite-sheet swapper: frames from the named sheet (or the default one), and the
// movement the animator is told about.
#include "game/title/character_appearance.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller_loader.h"
#include "engine/engine.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/title/character_appearance_sheet.h"
#include "tests/support/log_capture.h"

namespace gb::game {
namespace {

// Walking frames by bare name; the swapper dresses them from a character's sheet.
constexpr const char* kWalker = R"({
    "parameters": { "speed": { "type": "float" }, "orientation": { "type": "int" } },
    "clips": { "walk": { "frames": ["walk_0", "walk_1"], "frame_time": 0.1 } },
    "states": { "Walk": "walk" },
    "default_state": "Walk"
})";

// The sheet's name becomes the prefix of its sprites' full names, so walk_0 of chara_01 is
// expected as "Characters/chara_01/spritesheet/walk_0". An empty list gives a sheet that is
// present by name but has no sprites.
SpriteSheet Sheet(const std::string& character, std::initializer_list<const char*> frames) {
    SpriteSheet sheet;
    sheet.name = "Characters/" + character + "/spritesheet";
    for (const char* name : frames)
        sheet.frames.push_back({name, 1, 1, {Rgba{}}, {}, std::nullopt});
    return sheet;
}

// The library is declared before the engine, so it is destroyed after it and outlives the
// components that point to it. The pointers stay null until Build runs.
struct CharacterAppearanceFixture : ::testing::Test {
    SpriteLibrary library;
    Engine engine;
    Object* walker = nullptr;
    CharacterAppearance* look = nullptr;
    Animator* animator = nullptr;
    SpriteRenderer* sprite = nullptr;

    void SetUp() override {
        // chara_02 lacks walk_1 and the third sheet has no frames at all; the fallback tests
        // depend on these gaps.
        library.add_sheet(Sheet("chara_01", {"walk_0", "walk_1"}));
        library.add_sheet(Sheet("chara_02", {"walk_0"}));
        library.add_sheet(Sheet("empty", {}));
    }

    // A test may call this more than once: the pointers then move to the newest villager. The
    // library and the sheet name are set inside the callback, before the first frame runs.
    void Build(const std::string& sheet) {
        engine.build_scene("Fixture", [&](Engine& e) {
            walker = &e.create_object("Villager");
            sprite = &walker->add_component<SpriteRenderer>();
            animator = &walker->add_component<Animator>();
            animator->set_controller(parse_animator_controller(kWalker, "walker"));
            look = &walker->add_component<CharacterAppearance>();
            look->library = &library;
            look->SpriteSheetName = sheet;
        });
    }
};

TEST_F(CharacterAppearanceFixture, FramesComeFromTheNamedSheetAndChangeWithTheName) {
    Build("chara_02");
    engine.run_frame();
    EXPECT_EQ(sprite->sprite(), "Characters/chara_02/spritesheet/walk_0");
    engine.run_seconds(0.1);
    // This sheet has no second frame: the animator's own stays.
    EXPECT_EQ(sprite->sprite(), "walk_1");
    // The name changes in the middle of the clip: the walk stays on walk_1, and one frame is
    // enough to dress it from the new sheet.
    look->SpriteSheetName = "chara_01";
    engine.run_frame();
    EXPECT_EQ(look->LoadedSpriteSheetName, "chara_01");
    EXPECT_EQ(sprite->sprite(), "Characters/chara_01/spritesheet/walk_1");
}

TEST_F(CharacterAppearanceFixture, ASheetWithoutSpritesFallsBackToTheDefaultAndKeepsWorking) {
    for (const char* name : {"missing", "empty", ""}) {
        SCOPED_TRACE(name);
        Build(name);
        engine.run_frame();
        EXPECT_EQ(sprite->sprite(), "Characters/chara_01/spritesheet/walk_0");
        // The name recorded is the one asked for, not that of the default sheet whose frames are
        // shown.
        EXPECT_EQ(look->LoadedSpriteSheetName, name);
        engine.run_seconds(0.1);
        EXPECT_EQ(sprite->sprite(), "Characters/chara_01/spritesheet/walk_1");
        // Speed is the distance moved since the last frame, not divided by time: a step of 0.5
        // gives 0.5.
        walker->set_position({0.5f, 0.0f, 0.0f});
        engine.run_frame();
        EXPECT_FLOAT_EQ(animator->get_float("speed"), 0.5f);
    }
}

TEST_F(CharacterAppearanceFixture, MovementSetsSpeedFacingAndOrientationWithVerticalWinning) {
    Build("chara_01");
    EXPECT_EQ(CharacterAppearance::instance, look);
    // No frame has run since Build, so these are the starting values; 4 is also what a downward
    // step gives.
    EXPECT_EQ(animator->get_float("speed"), 0.0f);
    EXPECT_EQ(animator->get_int("orientation"), 4);
    struct Step {
        Vec2 by;
        float speed;
        int orientation;
        bool flipped;
    };
    // Speed is |x| + |y|, so (0.1, 0.1) gives 0.2. Orientation is 0 for up, 4 for down and 2 for
    // sideways, while the flip follows a positive x even when the vertical part picks the
    // orientation. A zero step keeps the last orientation, so the order of the rows matters.
    const Step steps[] = {
        {{0.1f, 0.0f}, 0.1f, 2, true},   {{-0.2f, 0.0f}, 0.2f, 2, false}, {{0.1f, 0.1f}, 0.2f, 0, true},
        {{0.0f, -0.3f}, 0.3f, 4, false}, {{0.0f, 0.0f}, 0.0f, 4, false},  {{-0.1f, 0.2f}, 0.3f, 0, false},
        {{0.0f, 0.0f}, 0.0f, 0, false},
    };
    for (const Step& s : steps) {
        const Vec3 at = walker->position();
        walker->set_position({at.x + s.by.x, at.y + s.by.y, at.z});
        engine.run_frame();
        EXPECT_NEAR(animator->get_float("speed"), s.speed, 1e-5f) << s.by.x << "," << s.by.y;
        EXPECT_EQ(animator->get_int("orientation"), s.orientation) << s.by.x << "," << s.by.y;
        EXPECT_EQ(sprite->flip_x(), s.flipped) << s.by.x << "," << s.by.y;
    }
    engine.destroy(*walker);
    engine.run_frame();
    EXPECT_EQ(CharacterAppearance::instance, nullptr);
}

TEST(CharacterAppearanceSheet, FrameNamesAreWhatFollowsTheLastSlash) {
    EXPECT_EQ(SpriteFrameName("Characters/chara_01/spritesheet/walk_0"), "walk_0");
    EXPECT_EQ(SpriteFrameName("walk_0"), "walk_0");
    EXPECT_EQ(SpriteFrameName("trailing/"), "");
}

TEST(CharacterAppearanceLibrary, WithoutALibraryItSaysSoAndStillFollowsMovement) {
    Engine engine;
    // The capture starts before the scene is built, so a message from the build or from the first
    // frame is caught alike.
    gb::test::LogCapture log;
    CharacterAppearance* look = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        look = &e.create_object("Lonely").add_component<CharacterAppearance>();
    });
    look->object().set_position({1.0f, 0.0f, 0.0f});
    engine.run_frame();
    EXPECT_TRUE(look->spriteSheet.empty());
    EXPECT_EQ(look->movement, (Vec2{1.0f, 0.0f}));
    EXPECT_NE(log.all().find("has no sprite library"), std::string::npos);
}

}  // namespace
}  // namespace gb::game
