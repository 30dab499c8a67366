// Fish shadows against the float's zones: wandering, approach, bite and flight, each on a small
// scene with the float at the origin; and the aiming marker over water and over other ground.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/field/aim_marker.h"
#include "game/field/fish_shadow_controller.h"
#include "game/field/fishing_float.h"
#include "game/field/fishing_float_line.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using UkiKind = UkiController::EN_KIND_UKI;

// One call of a zone's bite callback: a copy of the fish's values and a pointer to its shadow,
// which the scene owns.
struct Bite {
    ST_FIHS_PARA para;
    gb::Object* shadow;
};

// A float at the origin with its zones, and a record of the bites. The callbacks hold this
// object's address, so a scene must not be copied or moved once built.
struct FloatScene {
    gb::Engine e;
    gb::Object* uki_main = nullptr;
    std::vector<Bite> bites;

    // Zones of the given kinds are on; the others stay off.
    void Build(std::initializer_list<UkiKind> zones, const std::function<void(gb::Engine&)>& more) {
        // The extra objects of a test are added by more inside the same build, so they and the
        // zones start together in the first frame.
        e.build_scene("Game", [&](gb::Engine& engine) {
            gb::Object& uki = engine.create_object("Uki");
            uki_main = &engine.create_object("UkiMain", &uki);
            uki_main->add_component<gb::Rigidbody2D>(gb::BodyType::Kinematic);
            for (auto [kind, radius] : {std::pair{UkiKind::HIT, 0.3f}, std::pair{UkiKind::HITMOVE, 3.0f},
                                        std::pair{UkiKind::ESCAPE, 0.5f}}) {
                gb::Object& zone = engine.create_object("Zone", uki_main);
                zone.add_component<gb::CircleCollider2D>(radius).set_trigger(true);
                auto& controller = zone.add_component<UkiController>(kind);
                // A bite is just noted; nothing is hooked and the shadow stays in the scene, which
                // lets a test count repeated bites.
                controller.m_OnBite = [this](const ST_FIHS_PARA& para, gb::Object& shadow, bool) {
                    bites.push_back({para, &shadow});
                };
                // All three zones exist in every scene and the unwanted ones are switched off, so
                // a test differs from another in what is active and not in how the float is made.
                zone.set_active(std::find(zones.begin(), zones.end(), kind) != zones.end());
            }
            more(engine);
        });
    }

    static FishShadowController& Shadow(gb::Engine& engine, const char* name, gb::Vec2 at,
                                        EN_KIND_FISH kind) {
        gb::Object& shadow = engine.create_object(name);
        shadow.set_position({at.x, at.y, 0.0f});
        shadow.add_component<gb::SpriteRenderer>();
        shadow.add_component<gb::Rigidbody2D>(gb::BodyType::Kinematic);
        shadow.add_component<gb::CircleCollider2D>(0.1f).set_trigger(true);  // 0.5 at the medium scale
        auto& controller = shadow.add_component<FishShadowController>();
        controller.m_MAXmoveSpeed = 0.0f;  // keeps still unless a test lets it wander
        // The limit is set to 0 before the fish is assigned. A test that wants wandering raises it
        // afterwards, still within the build and so before the first frame.
        controller.PUB_SetFishPara(kind, 0, false, 0, true);
        return controller;
    }

    void Run(double seconds) { e.run_seconds(seconds); }
};

using test::Distance;

TEST(ShadowWander, LegsAlternateBetweenASwimAndARest) {
    FloatScene s;
    FishShadowController* fish = nullptr;
    // The numbers are consumed in the order they are drawn, and the size comes first, when the
    // fish is assigned during the build. They must therefore be scripted before Build.
    s.e.random().script_floats({150.0f, 0.1f, 1.0f, 0.4f, 0.5f});  // size, first wait, swim time, speed, rest
    s.e.random().script_ints({90});                                // heading up
    s.Build({}, [&](gb::Engine& e) {
        fish = &FloatScene::Shadow(e, "Fish", {20.0f, 0.0f}, EN_KIND_FISH::N001_FUNANGO);
        fish->m_MAXmoveSpeed = 0.5f;
    });
    s.Run(0.1);
    EXPECT_NEAR(fish->object().position().y, 0.0f, 1e-4f) << "still during the first wait";
    // One second of swimming at 0.4 straight up gives y = 0.4, with x unchanged.
    s.Run(1.0);
    EXPECT_NEAR(fish->object().position().y, 0.4f, 0.03f);
    EXPECT_NEAR(fish->object().position().x, 20.0f, 1e-3f);
    s.Run(0.1);  // past the end of the swim
    const gb::Vec3 rested = fish->object().position();
    // The swim ends about 1.1 s in and the rest lasts 0.5 s, until about 1.6 s. This run stops at
    // 1.5 s, before the next leg can begin.
    s.Run(0.3);
    EXPECT_NEAR(Distance(fish->object().position(), rested), 0.0f, 1e-4f) << "resting";
}

TEST(ShadowApproach, OnlyTheFirstFishReachedSwimsToTheFloatAndBitesOnce) {
    FloatScene s;
    FishShadowController* first = nullptr;
    FishShadowController* second = nullptr;
    // The escape zone stays on: a fish already swimming to the float is not driven off by it.
    s.Build({UkiKind::HIT, UkiKind::HITMOVE, UkiKind::ESCAPE}, [&](gb::Engine& e) {
        // Both fish stand 2.0 from the float, well inside the approach radius of 3.0, so distance
        // does not keep the second one away.
        first = &FloatScene::Shadow(e, "First", {2.0f, 0.0f}, EN_KIND_FISH::N001_FUNANGO);
        second = &FloatScene::Shadow(e, "Second", {-2.0f, 0.0f}, EN_KIND_FISH::N002_NAMAZGAS);
    });
    s.Run(0.1);
    // PUB_FishHit is static and so shared by all zones. Once it says HITMOVE the float is taken,
    // and the second fish goes on moving by itself.
    EXPECT_EQ(UkiController::PUB_FishHit, UkiKind::HITMOVE);
    EXPECT_FALSE(first->PUB_Get_AutoFishMove()) << "swimming to the float";
    EXPECT_TRUE(second->PUB_Get_AutoFishMove());
    s.Run(2.5);
    ASSERT_EQ(s.bites.size(), 1u);
    EXPECT_EQ(s.bites[0].shadow, &first->object());
    EXPECT_EQ(s.bites[0].para.m_KindFish, EN_KIND_FISH::N001_FUNANGO);
    EXPECT_EQ(UkiController::PUB_FishHit, UkiKind::HIT);
    // The bite comes when the circles touch: 0.3 for the hit zone plus 0.5 for a medium shadow
    // makes 0.8.
    EXPECT_LT(Distance(first->object().position(), s.uki_main->position()), 0.8f);
    EXPECT_NEAR(second->object().position().x, -2.0f, 1e-3f);
}

TEST(ShadowApproach, TheGoldenFrogIgnoresTheFloatUnlessTheFrogRodIsOn) {
    for (bool frogRod : {false, true}) {
        FloatScene s;
        FishShadowController* frog = nullptr;
        s.Build({UkiKind::HIT, UkiKind::HITMOVE}, [&](gb::Engine& e) {
            frog = &FloatScene::Shadow(e, "Frog", {2.0f, 0.0f}, EN_KIND_FISH::N027_OUGONGAERU);
            // Stands in for the check of the equipped rod. It agrees to the frog's kind alone, and
            // to nothing in the round without the frog rod.
            frog->m_CheckHitRod = [frogRod](int32_t kind) {
                return frogRod && kind == static_cast<int32_t>(EN_KIND_FISH::N027_OUGONGAERU);
            };
        });
        s.Run(3.0);
        EXPECT_EQ(s.bites.size(), frogRod ? 1u : 0u) << "frog rod " << frogRod;
    }
}

TEST(ShadowApproach, AShadowThatLostItsFishCannotBeHooked) {
    FloatScene s;
    FishShadowController* fish = nullptr;
    s.Build({UkiKind::HIT, UkiKind::HITMOVE}, [&](gb::Engine& e) {
        // The shadow lies on the float itself, inside both zones from the start, so the missing
        // bite can only be due to the flag.
        fish = &FloatScene::Shadow(e, "Fish", {0.0f, 0.0f}, EN_KIND_FISH::N001_FUNANGO);
        fish->PUB_Set_FlagHitNone(true);
    });
    s.Run(1.0);
    EXPECT_TRUE(s.bites.empty());
    EXPECT_EQ(UkiController::PUB_FishHit, UkiKind::NOHIT);
    fish->PUB_SetFishPara(EN_KIND_FISH::N001_FUNANGO, 0, false, 0, true);  // the spawner reuses it
    // The fish has not been moved since, so the bite depends on the zones noticing a shadow that
    // already lies inside them.
    s.Run(0.1);
    EXPECT_EQ(s.bites.size(), 1u);
}

TEST(ShadowEscape, AFloatLandingOnAFishDrivesItAwayAndItCannotBiteWhileFleeing) {
    FloatScene s;
    FishShadowController* fish = nullptr;
    s.Build({UkiKind::ESCAPE}, [&](gb::Engine& e) {
        fish = &FloatScene::Shadow(e, "Fish", {0.5f, 0.0f}, EN_KIND_FISH::N001_FUNANGO);
    });
    s.Run(0.1);
    ASSERT_TRUE(fish->PUB_Get_FlagEscapeMove());
    // With just the escape zone on, the test calls the handlers of the other two zones itself to
    // ask the fleeing fish directly.
    EXPECT_FALSE(fish->UkiMove_OnReach());
    // Starts as true so that the false below proves the fish wrote its refusal.
    bool bite = true;
    fish->UkiHit_OnReach(bite);
    EXPECT_FALSE(bite);
    // The fish starts 0.5 to the right of the float and flees 1.5 straight away from it, which
    // ends at x = 2.0 with y unchanged.
    s.Run(1.0);
    EXPECT_NEAR(fish->object().position().x, 2.0f, 0.05f) << "1.5 away from the float";
    EXPECT_NEAR(fish->object().position().y, 0.0f, 1e-3f);
    s.Run(0.5);
    EXPECT_FALSE(fish->PUB_Get_FlagEscapeMove());
    // Here bite is still false from the refusal, so true shows that the fish can be hooked again
    // once its flight is over.
    fish->UkiHit_OnReach(bite);
    EXPECT_TRUE(bite);
}

// An aiming marker with two patches of ground, of which one carries the FishArea tag. They lie 10
// apart and measure 4 by 4, so the small marker touches at most one of them.
struct MarkerScene {
    gb::Engine e;
    gb::Object* marker = nullptr;
    FishMakerController* controller = nullptr;

    void Build() {
        e.build_scene("Game", [&](gb::Engine& engine) {
            Ground(engine, "Water", "FishArea", 0.0f);
            Ground(engine, "Sand", "", 10.0f);
            marker = &engine.create_object("FishMaker");
            // The marker begins over the sand, so the first check covers touching a collider with
            // the wrong tag, which is different from touching nothing.
            marker->set_position({10.0f, 0.0f, 0.0f});
            marker->add_component<gb::Rigidbody2D>(gb::BodyType::Kinematic);
            marker->add_component<gb::CircleCollider2D>(0.2f).set_trigger(true);
            controller = &marker->add_component<FishMakerController>();
            controller->m_Icon = &engine.create_object("Icon", marker).add_component<gb::SpriteRenderer>();
            for (auto& mesh : controller->m_Meshes)
                mesh = &engine.create_object("Ring", marker).add_component<gb::SpriteRenderer>();
        });
    }
    static void Ground(gb::Engine& engine, const char* name, const char* tag, float x) {
        gb::Object& ground = engine.create_object(name);
        ground.set_tag(tag);
        ground.set_position({x, 0.0f, 0.0f});
        ground.add_component<gb::BoxCollider2D>(gb::Vec2{4.0f, 4.0f}).set_trigger(true);
    }
    // The marker jumps there without crossing the space between. The frames give the physics time
    // to report the contacts left and entered before a test looks.
    void MoveTo(float x) {
        marker->set_position({x, 0.0f, 0.0f});
        e.run_frames(3);
    }
};

TEST(AimMarker, ShowsOkOnlyOverFishAreaColliders) {
    MarkerScene m;
    m.Build();
    m.e.run_frames(3);
    EXPECT_FALSE(m.controller->m_SpriteMode) << "sand is no water";
    EXPECT_EQ(m.controller->m_Icon->sprite(), "field/marker/marker_ng");
    EXPECT_EQ(m.controller->m_Icon->color(), (gb::Color{1.0f, 0.0f, 0.0f, 1.0f}));

    m.MoveTo(0.0f);
    EXPECT_TRUE(m.controller->m_Hit);
    EXPECT_TRUE(m.controller->m_SpriteMode);
    EXPECT_EQ(m.controller->m_Icon->sprite(), "field/marker/marker_ok");
    EXPECT_EQ(m.controller->m_Icon->color(), (gb::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    // Over water the rings take their own colours, the first red and the second yellow; off it
    // they turn grey, as checked on the third one below.
    EXPECT_EQ(m.controller->m_Meshes[0]->color(), (gb::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(m.controller->m_Meshes[1]->color(), (gb::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}));

    m.MoveTo(20.0f);  // off the water, onto nothing
    EXPECT_FALSE(m.controller->m_Hit);
    EXPECT_FALSE(m.controller->m_SpriteMode);
    EXPECT_EQ(m.controller->m_Meshes[2]->color(), (gb::Color{0.5f, 0.5f, 0.5f, 1.0f}));

    m.MoveTo(0.0f);
    // The marker is back on the water so that there is a hit to clear. No frame runs after the
    // call, so the checks see what PUB_Exit itself did.
    m.controller->PUB_Exit();
    EXPECT_FALSE(m.controller->m_Hit);
    EXPECT_EQ(m.controller->m_Icon->sprite(), "field/marker/marker_ng");
}

}  // namespace
}  // namespace gb::game

namespace gb::game {
namespace {

TEST(FishingLine, DrawsFromTheRodTipToTheFloatAndSwapsItsEnds) {
    gb::Engine e;
    LineRenderController* line = nullptr;
    e.build_scene("Game", [&](gb::Engine& engine) {
        gb::Object& tip = engine.create_object("Tip");
        tip.set_position({1.0f, 2.0f, 0.0f});
        gb::Object& uki = engine.create_object("Uki");
        uki.set_position({4.0f, 6.0f, 0.0f});
        gb::Object& holder = engine.create_object("Line");
        line = &holder.add_component<LineRenderController>();
        line->m_StartPos = &tip;
        line->m_EndPos = &uki;
        line->m_LineRenderer = &holder.add_component<gb::LineRenderer>();
    });
    line->PUB_Back_DoLineRender();  // nothing drawn yet: nothing to swap
    EXPECT_EQ(line->m_LineRenderer->point_count(), 0);
    // The method is called by name, and the result must be true, so it has to be registered under
    // that name.
    EXPECT_TRUE(line->call_method("PUB_Start_DoLineRender"));
    EXPECT_EQ(line->m_LineRenderer->points(),
              (std::vector<gb::Vec3>{{1.0f, 2.0f, 0.0f}, {4.0f, 6.0f, 0.0f}}));
    // Neither end has moved: the same two points must come back in reverse order, the float's
    // first.
    line->PUB_Back_DoLineRender();
    EXPECT_EQ(line->m_LineRenderer->points(),
              (std::vector<gb::Vec3>{{4.0f, 6.0f, 0.0f}, {1.0f, 2.0f, 0.0f}}));
}

}  // namespace
}  // namespace gb::game
