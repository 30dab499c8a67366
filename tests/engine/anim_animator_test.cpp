/*
 * Runs the animator inside a real engine: a controller written as JSON is parsed and bound to an
 * object that also holds a sprite renderer and an event receiver, then whole engine frames are
 * run. The tests compare the sprite name, the current state and the trace of received events.
 * Their frame counts rest on a step of 0.02 s, so a clip frame of 0.1 s lasts five engine frames,
 * and on the first frame in a state showing time 0 without advancing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller_loader.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/log_capture.h"
#include "tests/support/trace.h"

namespace gb {
namespace {

using test::Trace;

// Idle and Walk loop, Skill and Attack play once. Skill goes back to Idle by its exit time, while
// Attack has no transition of its own and holds its last sprite. The "*" transitions do not ask
// for "to_self", so a condition that stays true must not restart the state it leads to.
constexpr const char* kHero = R"({
    "parameters": { "Move": { "type": "bool" }, "State": { "type": "int" }, "Skill": { "type": "trigger" } },
    "clips": {
        "idle": { "frames": ["idle0", "idle1"], "frame_time": 0.1 },
        "walk": { "frames": ["walk0", "walk1", "walk2"], "frame_time": 0.1,
                  "events": [ { "frame": 0, "method": "Step" }, { "frame": 1, "method": "Hit", "int": 7 } ] },
        "skill": { "frames": ["skill0", "skill1"], "frame_time": 0.1, "loop": false },
        "attack": { "frames": ["atk0", "atk1"], "frame_time": 0.1, "loop": false }
    },
    "states": { "Idle": "idle", "Walk": "walk", "Skill": "skill", "Attack": "attack" },
    "default_state": "Idle",
    "transitions": [
        { "from": "Idle", "to": "Walk", "when": ["Move"] },
        { "from": "Walk", "to": "Idle", "when": ["!Move"] },
        { "from": "*", "to": "Skill", "when": ["Skill"] },
        { "from": "Skill", "to": "Idle", "exit_time": 1.0 },
        { "from": "*", "to": "Attack", "when": ["State == 2"] }
    ]
})";

// One frame with two events, for what an event may do to its own animator.
constexpr const char* kBoom = R"({
    "clips": { "boom": { "frames": ["boom0"], "frame_time": 0.1,
               "events": [ { "frame": 0, "method": "Kill" }, { "frame": 0, "method": "Note" } ] } },
    "states": { "Boom": "boom" },
    "default_state": "Boom"
})";

// Records the animation events it receives.
class Receiver : public Component {
public:
    // The lambdas keep a reference to the trace, so it must outlive this component. Kill records
    // nothing by itself: it runs on_kill, or does nothing while that is empty, so a test that
    // wants Kill in the trace pushes it there.
    explicit Receiver(Trace& trace) : Component("Receiver") {
        bind_method("Step", [&trace] { trace.push_back("Step"); });
        bind_method_int("Hit", [&trace](int v) { trace.push_back("Hit " + std::to_string(v)); });
        bind_method("Note", [&trace] { trace.push_back("Note"); });
        bind_method("Kill", [this] {
            if (on_kill) on_kill();
        });
    }
    std::function<void()> on_kill;  // what a test makes of the Kill event
};

// The pointers are borrowed from the scene and stay null until build has run. Once a test has
// destroyed the hero they must not be followed.
struct AnimatorFixture : ::testing::Test {
    Trace trace;  // outlives the engine
    Engine engine;
    Object* hero = nullptr;
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
    Receiver* receiver = nullptr;

    // Makes the scene with its one object and points the fixture at the new components. The setup
    // step comes after set_controller because a parameter the controller does not have is reported
    // and not set, and it runs while the scene is still being built, so its values are there for
    // the first frame.
    void build(const char* controller, const std::function<void(Animator&)>& setup = {}) {
        engine.build_scene("Fixture", [&](Engine& e) {
            hero = &e.create_object("Hero");
            sprite = &hero->add_component<SpriteRenderer>();
            animator = &hero->add_component<Animator>();
            receiver = &hero->add_component<Receiver>(trace);
            animator->set_controller(parse_animator_controller(controller, "fixture"));
            if (setup) setup(*animator);
        });
    }
};

TEST_F(AnimatorFixture, FramesFollowTheFrameTimeLoopingClipsWrapAndOnePassClipsHoldTheirLastFrame) {
    build(kHero);
    // Each pair is a number of further frames and the sprite after them. Frame 1 is time 0, frame
    // 5 is 0.08 s and still idle0, frame 6 reaches 0.1 s and idle1, and frame 11 reaches 0.2 s,
    // where the clip wraps to idle0.
    const std::pair<int, const char*> timeline[] = {{1, "idle0"}, {4, "idle0"}, {1, "idle1"}, {5, "idle0"}};
    for (auto [frames, expected] : timeline) {
        engine.run_frames(frames);
        EXPECT_EQ(sprite->sprite(), expected) << "at frame " << engine.clock().frame();
    }
    // "State == 2" leads from any state to a one-pass clip and does not restart it while it holds.
    animator->set_int("State", 2);
    engine.run_frame();
    EXPECT_EQ(sprite->sprite(), "atk0");
    // Twenty frames are 0.4 s on a clip of 0.2 s, with State still 2. Normalized time goes on
    // counting past 1 while the last sprite is held, which is how a finished one-pass clip can be
    // told from a running one.
    engine.run_frames(20);
    EXPECT_TRUE(animator->is_in_state("Attack"));
    EXPECT_EQ(sprite->sprite(), "atk1");
    EXPECT_GT(animator->normalized_time(), 1.0f);
}

TEST_F(AnimatorFixture, BoolsMoveBetweenStatesAndATriggerFiresOnceThenTheClipLeavesAtItsEnd) {
    build(kHero);
    animator->set_bool("Move", true);
    engine.run_frame();
    EXPECT_EQ(animator->current_state(), "Walk");
    EXPECT_EQ(sprite->sprite(), "walk0");
    // Two transitions now apply to Walk: its own one to Idle, since Move is off, and the "*" one
    // on the trigger. The test expects to end in Skill although the transition to Idle is listed
    // earlier.
    animator->set_bool("Move", false);
    animator->set_trigger("Skill");
    engine.run_frame();
    EXPECT_EQ(animator->current_state(), "Skill");
    EXPECT_FALSE(animator->get_bool("Skill")) << "the transition uses the trigger up";
    // Skill was entered at time 0, so nine frames bring it to 0.18 s, just short of the exit time
    // of 1.0, which is the full 0.2 s.
    engine.run_frames(9);
    EXPECT_EQ(animator->current_state(), "Skill");
    engine.run_frame();  // 0.2 s: the end of the two-frame clip
    EXPECT_EQ(animator->current_state(), "Idle");
    engine.run_frames(5);
    EXPECT_EQ(animator->current_state(), "Idle") << "a used trigger does not fire again";
}

TEST_F(AnimatorFixture, EventsFireWhenTheirFrameIsReachedOnEveryPassWithTheirArgument) {
    build(kHero, [](Animator& a) { a.set_bool("Move", true); });
    // Walk is entered on frame 1 and fires Step at once. Frame 6 reaches 0.1 s and fires Hit,
    // frame 16 reaches 0.3 s, wraps and fires Step again, and frame 21 is the second Hit, so 20
    // frames stop one short of it.
    engine.run_frames(20);
    EXPECT_EQ(trace, (Trace{"Step", "Hit 7", "Step"}));
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"Step", "Hit 7", "Step", "Hit 7"}));
}

TEST_F(AnimatorFixture, FiringAnEventDirectlyReachesEveryComponentAndAMissingReceiverIsAnError) {
    build(kHero);
    EXPECT_TRUE(animator->fire_event("Hit", 3));
    // A method bound with an int receives 0 when the event carries no argument.
    EXPECT_TRUE(animator->fire_event("Hit"));
    EXPECT_EQ(trace, (Trace{"Hit 3", "Hit 0"}));
    test::LogCapture log;
    EXPECT_FALSE(animator->fire_event("ANM_Nothing"));
    EXPECT_EQ(log.errors(), 1);
    EXPECT_TRUE(log.contains("ANM_Nothing has no receiver on Hero"));
}

// A misspelt event in a controller fails where the controller is bound to its object: when
// the scene starts, or at once for a controller set later, before any frame can reach it.
TEST_F(AnimatorFixture, AnEventNothingAnswersIsAnErrorWhenTheControllerIsBoundNotWhenItsFrameComes) {
    constexpr const char* kMisspelt = R"({
        "clips": { "cast": { "frames": ["cast0"], "frame_time": 0.1,
                   "events": [ { "frame": 0, "method": "Step" }, { "frame": 0, "method": "ANM_FishingOnn" } ] } },
        "states": { "Cast": "cast" },
        "default_state": "Cast"
    })";
    test::LogCapture log;
    build(kMisspelt);
    // Step is answered by the receiver, so only the misspelt event is counted, and no frame has
    // been run yet.
    EXPECT_EQ(log.errors(), 1) << log.all();
    EXPECT_TRUE(log.contains("fixture: animation event ANM_FishingOnn of state Cast has no receiver"));
    EXPECT_TRUE(log.contains("components of Hero"));
    animator->set_controller(parse_animator_controller(kHero, "hero"));
    EXPECT_EQ(log.errors(), 1) << "every event of the swapped-in controller is answered";
    animator->set_controller(parse_animator_controller(kMisspelt, "late"));
    EXPECT_EQ(log.errors(), 2);
    EXPECT_TRUE(log.contains("late: animation event ANM_FishingOnn"));
}

TEST_F(AnimatorFixture, AtTimeScaleZeroScaledAnimatorsStandStillAndUnscaledOnesRunOn) {
    build(kHero, [](Animator& a) { a.set_bool("Move", true); });
    engine.run_frame();
    trace.clear();
    engine.clock().set_time_scale(0.0f);
    // Fifty frames would be a full second, enough for several passes of Walk, so any leak of real
    // time would show up in the trace.
    engine.run_frames(50);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(sprite->sprite(), "walk0");
    EXPECT_EQ(animator->normalized_time(), 0.0f);
    animator->set_update_mode(Animator::UpdateMode::Unscaled);
    // The animator goes on from time 0 where it stood: five unscaled frames add 0.1 s, which is
    // exactly the second clip frame and its Hit event.
    engine.run_frames(5);
    EXPECT_EQ(trace, (Trace{"Hit 7"}));
    EXPECT_EQ(sprite->sprite(), "walk1");
}

TEST_F(AnimatorFixture, ValuesSetWhileBuildingSurviveTheStartButReEnablingStartsOver) {
    build(kHero, [](Animator& a) { a.set_bool("Move", true); });
    engine.run_frames(3);
    EXPECT_EQ(animator->current_state(), "Walk");
    // Switching off and on brings back both the default state and the parameter defaults. Had Move
    // kept its value, the next frame would lead straight back to Walk.
    hero->set_active(false);
    hero->set_active(true);
    EXPECT_EQ(animator->current_state(), "Idle");
    EXPECT_FALSE(animator->get_bool("Move"));
    engine.run_frame();
    EXPECT_EQ(sprite->sprite(), "idle0");
    animator->set_bool("Move", true);
    engine.run_frame();
    animator->set_enabled(false);
    animator->set_enabled(true);
    EXPECT_EQ(animator->current_state(), "Idle");
}

TEST_F(AnimatorFixture, PlayRestartsAStateFromItsFirstFrameAndIgnoresUnknownStates) {
    build(kHero);
    animator->play("Skill");
    // The first frame after play shows time 0, so the sixth is at 0.1 s and on the second sprite.
    // The replay below then has a visible position to go back from.
    engine.run_frames(6);
    EXPECT_EQ(sprite->sprite(), "skill1");
    animator->play("Skill");
    engine.run_frame();
    EXPECT_EQ(sprite->sprite(), "skill0");
    EXPECT_EQ(animator->normalized_time(), 0.0f);
    test::LogCapture log;
    animator->play("Nope");
    EXPECT_TRUE(log.contains("has no state Nope"));
    EXPECT_EQ(animator->current_state(), "Skill");
}

TEST_F(AnimatorFixture, ParametersThatAreMissingOrOfAnotherTypeAreReportedAndChangeNothing) {
    build(kHero);
    test::LogCapture log;
    animator->set_bool("Jump", true);
    animator->set_int("Move", 1);
    animator->set_trigger("Move");
    // One line for each of the three bad calls: a name the controller does not have, and twice a
    // bool addressed as another type.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.contains("animator of Hero has no parameter Jump"));
    EXPECT_FALSE(animator->get_bool("Move"));
    EXPECT_FALSE(animator->has_parameter("Jump"));
    engine.run_frame();
    EXPECT_EQ(animator->current_state(), "Idle");
}

TEST_F(AnimatorFixture, SwappingTheControllerStartsTheNewOneFromItsDefaults) {
    build(kHero, [](Animator& a) { a.set_bool("Move", true); });
    engine.run_frames(2);
    animator->set_controller(parse_animator_controller(kBoom, "boom"));
    EXPECT_EQ(animator->current_state(), "Boom");
    EXPECT_FALSE(animator->has_parameter("Move"));
    bool killed = false;
    // The callback is set only after the swap, so the event of clip frame 0 has to fire during the
    // next engine frame and not inside set_controller.
    receiver->on_kill = [&] { killed = true; };
    engine.run_frame();
    EXPECT_EQ(sprite->sprite(), "boom0");
    EXPECT_TRUE(killed);
}

TEST_F(AnimatorFixture, AControllerMadeInCodeThatPointsNowhereIsRefused) {
    build(kHero);
    test::LogCapture log;
    auto empty = std::make_shared<AnimatorController>();
    empty->name = "empty";
    animator->set_controller(empty);
    // A copy of the working controller with one extra state whose clip has no frames. No
    // transition leads to that state, yet the whole controller has to be refused, so the check
    // covers all states and not just the default one.
    auto frameless = std::make_shared<AnimatorController>(*animator->controller());
    frameless->name = "frameless";
    frameless->states.push_back({"Blank", std::make_shared<AnimationClip>()});
    animator->set_controller(frameless);
    EXPECT_TRUE(log.contains("refuses controller empty"));
    EXPECT_TRUE(log.contains("refuses controller frameless"));
    EXPECT_EQ(animator->controller()->name, "fixture");
    engine.run_frame();
    EXPECT_EQ(sprite->sprite(), "idle0");
}

// What the first of two events at one frame does, and what the trace holds two frames later.
struct EventAction {
    const char* what;
    std::function<void(AnimatorFixture&)> act;
    Trace expected;
    // Tells whether the object still exists after the two frames; cases that leave it out get
    // true.
    bool survives = true;
};

TEST_F(AnimatorFixture, AnEventThatDestroysRestartsOrSwapsItsAnimatorStopsTheEventsAfterIt) {
    // In kBoom the Note event follows Kill at the same clip frame, and it is missing from each
    // expected trace because the action cuts the event list short. Replaying or restarting puts
    // the clip back at its start, so the second engine frame fires Kill again. After a swap the
    // default clip has no events, and a disabled animator does not run.
    const EventAction cases[] = {
        {"destroys the object", [](AnimatorFixture& f) { f.engine.destroy(*f.hero); }, {"Kill"}, false},
        {"replays by deactivating and reactivating",
         [](AnimatorFixture& f) {
             f.hero->set_active(false);
             f.hero->set_active(true);
         },
         {"Kill", "Kill"}},
        {"restarts the state", [](AnimatorFixture& f) { f.animator->play("Boom"); }, {"Kill", "Kill"}},
        {"swaps the controller",
         [](AnimatorFixture& f) { f.animator->set_controller(parse_animator_controller(kHero, "hero")); },
         {"Kill"}},
        {"disables the animator", [](AnimatorFixture& f) { f.animator->set_enabled(false); }, {"Kill"}},
    };
    for (const EventAction& c : cases) {
        SCOPED_TRACE(c.what);
        trace.clear();
        build(kBoom);
        receiver->on_kill = [this, &c] {
            trace.push_back("Kill");
            c.act(*this);
        };
        // The raw pointer cannot tell whether the object is gone, so a weak pointer is taken
        // before the frames run. It does not keep the object alive and expires when the last owner
        // lets go.
        std::weak_ptr<Object> alive = hero->weak_from_this();
        engine.run_frames(2);
        EXPECT_EQ(trace, c.expected);
        EXPECT_EQ(alive.expired(), !c.survives);
    }
}

TEST(AnimatorContent, ControllersLoadByNameOnceAndABadNameKeepsTheCurrentOne) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("gb_anim_content_" + std::to_string(::getpid()));
    // The process id in the folder name keeps test programs running side by side apart. Each
    // stream below is a temporary that closes at the end of its statement, so the files are
    // complete before they are loaded.
    std::filesystem::create_directories(dir / "anim");
    std::ofstream(dir / "anim" / "boom.json") << kBoom;
    std::ofstream(dir / "anim" / "cut.json") << "{ \"clips\": ";
    Trace trace;
    Engine engine;
    engine.resources().set_content_dir(dir);
    Animator* first = nullptr;
    Animator* second = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& a = e.create_object("A");
        first = &a.add_component<Animator>();
        a.add_component<Receiver>(trace);
        Object& b = e.create_object("B");
        second = &b.add_component<Animator>();
        b.add_component<Receiver>(trace);
    });
    first->set_controller("boom");
    second->set_controller("boom");
    EXPECT_EQ(first->current_state(), "Boom");
    // Equal pointers show that the second request was given the controller already loaded, not a
    // new parse of the file.
    EXPECT_EQ(first->controller(), second->controller());
    test::LogCapture log;
    first->set_controller("cut");
    // Asking twice for the broken file must give one report only, as counted below: the failure is
    // remembered like a successful load.
    first->set_controller("cut");
    first->set_controller("missing");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(first->current_state(), "Boom");
    EXPECT_EQ(
        std::count_if(log.lines().begin(), log.lines().end(),
                      [](const std::string& l) { return l.find("not valid JSON") != std::string::npos; }),
        1);
    EXPECT_TRUE(log.contains("cannot read anim/missing.json"));
    EXPECT_TRUE(log.contains("animator of A keeps its controller"));
}

}  // namespace
}  // namespace gb
