/*
 * Drives the built hero with stick, keys, a wall and saved skin values, and compares the resulting
 * velocity, facing, position, sound, animation and sprites. Each test calls Build first, since the
 * fixture's hero, audio and stick pointers are null until then. Skin values go into the save store
 * before Build, because the look is already settled when it returns. Input takes effect through
 * frames, so the checks on movement come after the engine has run. Tests with a table of cases
 * build the scene again for each row, which points the fixture at a new hero.
 */
#include <cmath>

#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "hero_fixture.h"

namespace gb::game {
namespace {

// Full deflection gives 4 units per second and half gives 2; dress 0 raises the 4 to 6. A scale_x
// of -2 faces right and 2 faces left, and a purely vertical stick faces right.
TEST_F(HeroFixture, StickAndKeysDriveTheVelocityAndTheFacing) {
    struct Case {
        const char* name;
        Vec2 stick;
        std::optional<Key> key;
        int dress;
        Vec2 velocity;
        float scale_x;
    };
    const Case cases[] = {
        {"stick right", {1.0f, 0.0f}, std::nullopt, -1, {4.0f, 0.0f}, -2.0f},
        {"stick half left", {-0.5f, 0.0f}, std::nullopt, -1, {-2.0f, 0.0f}, 2.0f},
        {"stick up faces right", {0.0f, 1.0f}, std::nullopt, -1, {0.0f, 4.0f}, -2.0f},
        {"angel dress walks faster", {-1.0f, 0.0f}, std::nullopt, 0, {-6.0f, 0.0f}, 2.0f},
        {"other dress walks normally", {-1.0f, 0.0f}, std::nullopt, 3, {-4.0f, 0.0f}, 2.0f},
        {"left arrow", {}, Key::Left, -1, {-4.0f, 0.0f}, 2.0f},
        {"D key", {}, Key::D, -1, {4.0f, 0.0f}, -2.0f},
        {"stick wins over keys", {0.0f, -1.0f}, Key::Left, -1, {0.0f, -4.0f}, -2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        hero->PUB_SetDress(c.dress);
        // Rows with an empty stick leave it unpressed, so the key alone drives them.
        if (c.stick.length() > 0.0f) Stick(c.stick);
        if (c.key) engine.keyboard().push(*c.key, true);
        // The hero gets at most 1.2 units to the right (4 x 0.3), short of the wall at 3, which
        // would otherwise spoil the velocity.
        engine.run_seconds(0.3);
        const Vec2 v = hero->object().get_component<Rigidbody2D>()->velocity();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(v.y, c.velocity.y, 1e-4f);
        EXPECT_FLOAT_EQ(hero->object().local_scale().x, c.scale_x);
        if (c.key) engine.keyboard().push(*c.key, false);
        ReleaseStick();
        engine.run_frame();
        const Vec2 rest = hero->object().get_component<Rigidbody2D>()->velocity();
        EXPECT_EQ(rest, (Vec2{0.0f, 0.0f}));
    }
}

TEST_F(HeroFixture, TheWallStopsTheHeroButAStoryMoveIsNotPushedBack) {
    Build();
    Stick({1.0f, 0.0f});
    engine.run_seconds(3.0);  // 12 units of walking, the wall is 3 away
    const float stopped = at().x;
    EXPECT_LT(stopped, WALL_LEFT);
    EXPECT_GT(stopped, WALL_LEFT - 1.0f);
    ReleaseStick();
    engine.run_frame();

    // The wall covers x from 3 to 5 and y from -10 to 10, so this spot is half a unit inside it.
    // The stick is already released and a frame has passed, so walking cannot explain a change of
    // position.
    hero->object().set_position({WALL_LEFT + 0.5f, 2.0f, 0.0f});  // a scripted move into the wall
    engine.run_seconds(0.5);
    EXPECT_FLOAT_EQ(at().x, WALL_LEFT + 0.5f);
    EXPECT_FLOAT_EQ(at().y, 2.0f);
}

TEST_F(HeroFixture, FootstepsLoopWhileWalkingOnly) {
    Build();
    EXPECT_FALSE(audio->m_FTSource->is_playing());
    Stick({0.0f, 1.0f});
    engine.run_seconds(0.2);
    EXPECT_TRUE(audio->m_FTSource->is_playing());
    EXPECT_TRUE(hero->m_FootStep->is_playing());
    EXPECT_TRUE(body().is_in_state("Walk"));

    ReleaseStick();
    engine.run_seconds(0.2);
    EXPECT_FALSE(audio->m_FTSource->is_playing());
    EXPECT_FALSE(hero->m_FootStep->is_playing());
    EXPECT_TRUE(body().is_in_state("Idle"));
}

TEST_F(HeroFixture, StoredSkinIndicesOutsideTheSetsFallBackToTheFirst) {
    struct Case {
        std::optional<int> hair, face, body;
        const char *hair_sprite, *face_sprite, *body_sprite, *arm_sprite;
    };
    // Face 1 is of the second skin tone: the hands of any body's arms take it.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, "hair0", "face0", "body0", "arm0"},
        {1, 1, 1, "hair1", "face1", "body1", "arm1_dark"},
        {0, 1, 0, "hair0", "face1", "body0", "arm0_dark"},
        {2, -1, 99, "hair0", "face0", "body0", "arm0"},
    };
    for (const Case& c : cases) {
        // Clears what the previous row stored, so a row without a value tests a missing key.
        engine.save().delete_all();
        if (c.hair) engine.save().set_int("KeySkinHair", *c.hair);
        if (c.face) engine.save().set_int("KeySkinFace", *c.face);
        if (c.body) engine.save().set_int("KeySkinBody", *c.body);
        Build();
        EXPECT_EQ(hero->m_Hair->sprite(), c.hair_sprite);
        EXPECT_EQ(hero->m_Face->sprite(), c.face_sprite);
        EXPECT_EQ(hero->m_Body->sprite(), c.body_sprite);
        // The character after "body" is the set's digit, so "body1" expects "leg1"; unlike arms,
        // legs have no second tone.
        const std::string leg = std::string("leg") + c.body_sprite[4];
        for (SpriteRenderer* part : hero->m_Arms)
            EXPECT_EQ(part->sprite(), c.arm_sprite);
        for (SpriteRenderer* part : hero->m_Legs)
            EXPECT_EQ(part->sprite(), leg);
        // Hair set 1 wears the pony tail; the others no back hair at all.
        const bool pony = std::string(c.hair_sprite) == "hair1";
        EXPECT_EQ(hero->m_BackHairs.at(0)->active_self(), pony);
    }
}

}  // namespace
}  // namespace gb::game
