/*
 * Checks the conversion between world units and screen pixels, and how virtual cameras steer the
 * main camera. The CameraFixture tests change the target, the lens or the damping, run frames, and
 * then read the main camera's position, since the virtual camera acts on it only as frames run.
 * The expected distances count on frames of 0.02 seconds at time scale 1, so ten frames are 0.2
 * seconds. The shake tests build a fresh engine for each path, so that the seed and the amplitude
 * are all that differs between runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"

namespace gb {
namespace {

constexpr Vec2 kPhone{1080.0f, 1920.0f};

TEST(CameraView, WorldAndScreenConvertBothWaysAroundTheCameraPosition) {
    Engine engine;
    Camera* camera = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& o = e.create_object("Main Camera");
        o.set_position({10.0f, 5.0f, -10.0f});
        camera = &o.add_component<Camera>();
        camera->set_ortho_size(5.0f);  // 10 units tall: 192 pixels a unit
    });
    struct Case {
        Vec3 world;
        Vec2 screen;
    };
    // Pixels count from the bottom left corner with y upwards, and the camera's position falls on
    // the screen's centre. One unit right and one down from it is 540 + 192 = 732 and 960 - 192 =
    // 768. The last row is the corner itself: 540 / 192 = 2.8125 units left of x = 10 and 5 units
    // below y = 5.
    const Case cases[] = {
        {{10.0f, 5.0f, 0.0f}, {540.0f, 960.0f}},
        {{11.0f, 4.0f, 0.0f}, {732.0f, 768.0f}},
        {{10.0f, 10.0f, 0.0f}, {540.0f, 1920.0f}},
        {{7.1875f, 0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Vec2 screen = camera->world_to_screen(c.world, kPhone);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
        const Vec3 back = camera->screen_to_world(c.screen, kPhone);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
    // No screen area and no lens size never divide by zero.
    camera->set_ortho_size(0.0f);
    // A size of zero is refused and the earlier 5 stays in force.
    EXPECT_EQ(camera->ortho_size(), 5.0f);
    EXPECT_EQ(camera->world_to_screen({3.0f, 3.0f, 0.0f}, {0.0f, 0.0f}), (Vec2{0.0f, 0.0f}));
    // With no screen height the answer falls back to the camera's own x and y, on the plane z = 0.
    EXPECT_EQ(camera->screen_to_world({3.0f, 3.0f}, {1080.0f, 0.0f}), (Vec3{10.0f, 5.0f, 0.0f}));
}

struct CameraFixture : ::testing::Test {
    Engine engine;
    Camera* camera = nullptr;
    VirtualCamera* vcam = nullptr;
    Object* target = nullptr;

    void SetUp() override {
        engine.build_scene("Fixture", [&](Engine& e) {
            Object& main = e.create_object("Main Camera");
            main.set_tag("MainCamera");
            main.set_position({0.0f, 0.0f, -10.0f});
            camera = &main.add_component<Camera>();
            target = &e.create_object("Hero");
            target->set_position({3.0f, 4.0f, 0.0f});
            vcam = &e.create_object("CM vcam").add_component<VirtualCamera>();
            // The target stands away from the origin, where the main camera begins, so a camera
            // that never moved can't pass for one that follows.
            vcam->set_follow(target);
            vcam->set_lens_ortho_size(18.0f);
        });
    }
    Vec3 eye() const { return camera->object().position(); }
};

TEST_F(CameraFixture, TheMainCameraStartsOnTheTargetAndTakesTheLensSizeKeepingItsDepth) {
    engine.run_frame();
    EXPECT_EQ(eye(), (Vec3{3.0f, 4.0f, -10.0f}));
    EXPECT_EQ(camera->ortho_size(), 18.0f);
    vcam->set_lens_ortho_size(8.0f);
    engine.run_frame();
    EXPECT_EQ(camera->ortho_size(), 8.0f);
}

TEST_F(CameraFixture, DampingCatchesUpExponentiallyPerAxisAndZeroSnaps) {
    vcam->set_damping({0.4f, 2.0f});
    // The first frame puts the camera on the target at (3, 4) whatever the damping, which gives
    // both axes a known start for a move of 10 units.
    engine.run_frame();
    target->set_position({13.0f, 14.0f, 0.0f});
    engine.run_frames(10);  // half the x damping: 10% of the way left
    EXPECT_NEAR(eye().x, 12.0f, 0.01f);
    engine.run_frames(10);  // the whole x damping: 1% left
    EXPECT_NEAR(eye().x, 12.9f, 0.01f);
    // The damping time is how long it takes until 1% of the distance is left, and 4.6051702 is
    // ln(100). After 0.4 of 2 seconds, exp(-0.921) leaves about 3.98 of the 10 units, so y is near
    // 10.02 while x is already at 12.9.
    const float y_left = 10.0f * std::exp(-4.6051702f * 0.4f / 2.0f);
    EXPECT_NEAR(eye().y, 14.0f - y_left, 0.01f);
    engine.run_seconds(2.0);
    EXPECT_NEAR(eye().y, 14.0f, 0.1f);

    vcam->set_damping({0.0f, 0.0f});
    target->set_position({-20.0f, 7.0f, 0.0f});
    engine.run_frame();
    EXPECT_EQ(eye(), (Vec3{-20.0f, 7.0f, -10.0f}));
}

TEST_F(CameraFixture, WhilePausedTheCameraHoldsAndAGoneTargetLeavesItInPlace) {
    vcam->set_damping({0.5f, 0.5f});
    engine.run_frame();
    engine.clock().set_time_scale(0.0f);
    target->set_position({30.0f, 30.0f, 0.0f});
    engine.run_frames(10);
    // Scaled time stands still, so no part of the way to (30, 30) is covered in these ten frames.
    EXPECT_EQ(eye(), (Vec3{3.0f, 4.0f, -10.0f}));
    engine.clock().set_time_scale(1.0f);
    engine.destroy(*target);
    engine.run_frames(10);
    EXPECT_EQ(vcam->follow(), nullptr);
    // The position is taken after the target has gone, and ten more frames must not change it at
    // all.
    const Vec3 held = eye();
    engine.run_frames(10);
    EXPECT_EQ(eye(), held);
}

TEST_F(CameraFixture, TheHighestPriorityDrivesAndTheOneTakingOverStartsOnItsTarget) {
    Object& anchor = engine.create_object("Anchor");
    anchor.set_position({50.0f, 0.0f, 0.0f});
    auto& close_up = engine.create_object("CM close").add_component<VirtualCamera>();
    close_up.set_follow(&anchor);
    close_up.set_lens_ortho_size(3.0f);
    close_up.set_priority(20);
    // With 8 seconds of damping a single frame would cover only about 1% of the way, so landing on
    // x = 50 exactly proves that the takeover jumps there.
    close_up.set_damping({8.0f, 8.0f});
    engine.run_frame();
    EXPECT_EQ(eye(), (Vec3{50.0f, 0.0f, -10.0f}));
    EXPECT_EQ(camera->ortho_size(), 3.0f);
    EXPECT_EQ(engine.cameras().live_virtual_camera(), &close_up);
    // Back to the first camera, which has not moved while it stood by.
    vcam->set_damping({8.0f, 8.0f});
    target->set_position({-5.0f, -5.0f, 0.0f});
    // Switching off the object of the live camera is enough to hand control back; its priority
    // stays at 20.
    close_up.object().set_active(false);
    engine.run_frame();
    EXPECT_EQ(eye(), (Vec3{-5.0f, -5.0f, -10.0f}));
    EXPECT_EQ(camera->ortho_size(), 18.0f);
}

// Returns the main camera's position after each of 100 frames, two seconds of play. There is no
// target to follow, so noise alone can move the camera away from the origin. The positions are
// copied out because the engine ends with this function.
std::vector<Vec3> shaken_path(uint64_t seed, float amplitude) {
    Engine engine(seed);
    Camera* camera = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        camera = &e.create_object("Main Camera").add_component<Camera>();
        auto& vcam = e.create_object("CM vcam").add_component<VirtualCamera>();
        vcam.set_noise_amplitude(amplitude);
        vcam.set_noise_profile({0.5f, 8.0f});
    });
    std::vector<Vec3> path;
    for (int i = 0; i < 100; ++i) {
        engine.run_frame();
        path.push_back(camera->object().position());
    }
    return path;
}

TEST(CameraShake, NoiseShakesWithinTheAmplitudeAndRepeatsForASeed) {
    const auto path = shaken_path(7, 2.0f);
    // Compared exactly, without tolerance: one seed must give the same floats in each run.
    EXPECT_EQ(path, shaken_path(7, 2.0f));
    EXPECT_NE(path, shaken_path(8, 2.0f));
    float widest = 0.0f;
    for (const Vec3& p : path) {
        // An amplitude of 2 is the full width of the shake, so each axis stays within 1 to either
        // side.
        EXPECT_LE(std::fabs(p.x), 1.0f);
        EXPECT_LE(std::fabs(p.y), 1.0f);
        widest = std::max({widest, std::fabs(p.x), std::fabs(p.y)});
    }
    EXPECT_GT(widest, 0.3f) << "a shake of amplitude 2 should be seen";
    for (const Vec3& p : shaken_path(7, 0.0f))
        EXPECT_EQ(p, (Vec3{0.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace gb
