/*
 * Chains tweens, pauses and callbacks into sequences and checks when each step runs, who can end
 * the whole and what may be appended. A tween is made first and then handed to append or join,
 * after which the sequence decides when it plays. Walk records its callbacks together with the
 * frame they ran in, which exposes a step that is one frame early or late. The other tests count
 * callbacks around the frame where they are due, at 0.02 s per frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/tween_fixture.h"
#include "tests/support/log_capture.h"

namespace gb {
namespace {

using test::TweenFixture;
using TweenSequence = TweenFixture;

// "Walk 0.45 s, face left, walk 0.3 s, stay 0.5 s, hide", traced by the frame each call ran in.
class Walk : public TweenSequence {
protected:
    // The steps end at 0.45, 0.75 and 1.25 s. None but the interval's neighbours falls on a frame
    // of its own: 1.25 s lies between frames 62 and 63, so the last callback and the completion
    // both come in frame 63.
    SequenceHandle build() {
        return tweens.sequence(object)
            .append(tweens.local_move_x(object, 1.0f, 0.45f).ease(Ease::Linear))
            .append_callback([this] { calls.push_back("face@" + std::to_string(frame)); })
            .append(tweens.local_move_x(object, 2.0f, 0.3f).ease(Ease::Linear))
            .append_interval(0.5f)
            .append_callback([this] { calls.push_back("hide@" + std::to_string(frame)); })
            .on_complete([this] { calls.push_back("done@" + std::to_string(frame)); });
    }
    // Takes an absolute frame number, so a target already reached runs nothing. The counter goes
    // up before the frame runs, which lets callbacks inside that frame record its own number.
    void run_to(int last) {
        while (frame < last) {
            ++frame;
            engine.run_frame();
        }
    }
    std::vector<std::string> calls;
    int frame = 0;
};

TEST_F(Walk, EachStepStartsWhereTheOneBeforeEndedAndInheritsItsOvershoot) {
    build();
    run_to(22);  // 0.44 s: still on the first walk
    EXPECT_NEAR(x(), 0.44f / 0.45f, 1e-5f);
    EXPECT_TRUE(calls.empty());
    run_to(23);  // 0.46 s: the first walk ended at 0.45, the second has 0.01 s of its 0.3
    EXPECT_EQ(calls, std::vector<std::string>{"face@23"});
    // Without the inherited 0.01 s the second walk would still stand at 1.0 in this frame.
    EXPECT_NEAR(x(), 1.0f + 0.01f / 0.3f, 1e-5f);
    run_to(38);  // 0.76 s: the second walk landed at 0.75
    EXPECT_EQ(x(), 2.0f);
    run_to(62);  // 1.24 s: the stay ends at 1.25
    EXPECT_EQ(calls.size(), 1u);
    run_to(63);
    EXPECT_EQ(calls, (std::vector<std::string>{"face@23", "hide@63", "done@63"}));
    run_to(100);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(tweens.alive_count(), 0u);
}

TEST_F(Walk, KilledAsAUnitItStopsWhereItStandsAndNothingLaterRuns) {
    SequenceHandle walk = build();
    // Frame 30 is 0.6 s, in the middle of the second walk, so one callback has run and one is
    // still to come.
    run_to(30);
    const float stopped = x();
    walk.kill();
    EXPECT_FALSE(walk.alive());
    // The step's tween has to go with the sequence; left alone it would carry the object on to 2.
    EXPECT_FALSE(tweens.is_tweening(&object));
    run_to(120);
    EXPECT_EQ(x(), stopped);
    EXPECT_EQ(calls, std::vector<std::string>{"face@23"});
}

TEST_F(Walk, DiesSilentlyWithItsOwnerEvenWhenItMovesAnotherObject) {
    // Two ways to end the owner. The moved object itself is left alone in both, so its tween can
    // only stop through the sequence.
    const std::pair<const char*, std::function<void(Engine&, Object&)>> endings[] = {
        {"owner destroyed", [](Engine& e, Object& owner) { e.destroy(owner); }},
        {"all of the owner killed", [](Engine& e, Object& owner) { e.tweens().kill_all_of(owner); }},
    };
    for (const auto& [how, end] : endings) {
        SCOPED_TRACE(how);
        object.set_local_position({});
        calls.clear();
        Object& director = engine.create_object("Director");
        SequenceHandle walk = tweens.sequence(director)
                                  .append(tweens.local_move_x(object, 1.0f, 0.4f).ease(Ease::Linear))
                                  .append_callback([this] { calls.push_back("after"); })
                                  .on_complete([this] { calls.push_back("done"); });
        // Ten frames are 0.2 s, half of the 0.4 s move. The target is relative because `frame`
        // carries on from the previous ending.
        run_to(frame + 10);
        end(engine, director);
        // Two more frames run before the resting place is read, so the check does not depend on
        // the tween stopping in the very call that ends the owner.
        run_to(frame + 2);
        const float stopped = x();
        run_to(frame + 50);
        EXPECT_FALSE(walk.alive());
        EXPECT_GT(stopped, 0.0f);
        EXPECT_LT(stopped, 1.0f);
        EXPECT_EQ(x(), stopped);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(tweens.alive_count(), 0u);
    }
}

TEST_F(TweenSequence, AJoinedStepRunsBesideTheStepBeforeAndTheLongerOneDecidesTheEnd) {
    int after = 0;
    tweens.sequence(object)
        .append(tweens.local_move_x(object, 1.0f, 0.2f).ease(Ease::Linear))
        .join(tweens.scale(object, 3.0f, 0.4f).ease(Ease::Linear))
        .append_callback([&] { ++after; });
    engine.run_frames(10);  // 0.2 s
    EXPECT_EQ(x(), 1.0f);
    // The scale goes from 1 to 3 in 0.4 s, so it is at 2 when the move is done. The callback waits
    // for the scale, until frame 20.
    EXPECT_NEAR(object.local_scale().x, 2.0f, 1e-5f);
    engine.run_frames(9);
    EXPECT_EQ(after, 0);
    engine.run_frame();
    EXPECT_EQ(object.local_scale().x, 3.0f);
    EXPECT_EQ(after, 1);
}

TEST_F(TweenSequence, AStepsOwnDelayAndLoopsCountInItsLength) {
    int after = 0;
    tweens.sequence(object)
        .append(tweens.local_move_x(object, 1.0f, 0.1f).delay(0.1f).loops(2, LoopType::Yoyo))
        .append_callback([&] { ++after; });
    engine.run_frames(5);
    EXPECT_EQ(x(), 0.0f);  // still in its delay
    // Frame 14 is 0.28 s. Counting only one cycle would end the step at 0.2 s and run the callback
    // too early.
    engine.run_frames(9);
    EXPECT_EQ(after, 0);
    engine.run_frame();  // 0.3 s: delay and two cycles
    EXPECT_EQ(x(), 0.0f);
    EXPECT_EQ(after, 1);
}

TEST_F(TweenSequence, AnUnscaledSequenceRunsWhileTimeStandsStillAndDrivesItsTweensByItsClock) {
    Object& other = engine.create_object("Other");
    // Only the sequence is marked unscaled, not the tween inside it; the tween moves at time scale
    // 0 because the sequence drives it.
    tweens.sequence(object).append(tweens.local_move_x(object, 1.0f, 0.2f).ease(Ease::Linear)).unscaled();
    tweens.sequence(other).append(tweens.local_move_x(other, 1.0f, 0.2f).ease(Ease::Linear));
    engine.clock().set_time_scale(0.0f);
    engine.run_frames(10);
    EXPECT_EQ(x(), 1.0f);
    EXPECT_EQ(other.local_position().x, 0.0f);
}

TEST_F(TweenSequence, CallsMayKillTheirOwnSequenceOrAppendToIt) {
    int later = 0;
    SequenceHandle own;
    // The handle is captured by reference because it is assigned only after the callback is built.
    // The second callback would be due in the same frame, so the kill must take effect at once.
    own = tweens.sequence(object).append_callback([&] { own.kill(); }).append_callback([&] { ++later; });
    SequenceHandle growing;
    // The appending call is the last step at that moment, so the sequence has to look for new
    // steps after the callback and before it completes.
    growing = tweens.sequence(object).append_callback(
        [&] { growing.append_interval(0.1f).append_callback([&] { ++later; }); });
    engine.run_frame();
    EXPECT_FALSE(own.alive());
    EXPECT_EQ(later, 0);
    engine.run_frames(5);
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(growing.alive());
}

TEST_F(TweenSequence, ATweenThatHasStartedOrIsTakenCannotJoinAndSaysSo) {
    TweenHandle started = tweens.local_move_x(object, 1.0f, 1.0f);
    engine.run_frame();
    // Not started yet, but handed to another sequence on the next line, which makes it taken.
    TweenHandle taken = tweens.scale(object, 2.0f, 1.0f);
    tweens.sequence(object).append(taken);
    test::LogCapture log;
    // One refusal each for a started tween, a taken one and a handle that refers to no tween. The
    // capture begins after the first sequence, so the valid append is not part of the count.
    SequenceHandle s = tweens.sequence(object).append(started).append(taken).append(TweenHandle{});
    EXPECT_EQ(log.lines().size(), 3u) << log.all();
    EXPECT_TRUE(log.contains("cannot join"));
    bool done = false;
    s.on_complete([&] { done = true; });
    engine.run_frame();
    EXPECT_TRUE(done);  // nothing was appended, so it ends at once
}

TEST_F(TweenSequence, TweensAndSequencesWithNoOwnerDieWithTheScene) {
    float value = 0.0f;
    bool completed = false;
    engine.register_scene("Other", [](Engine&) {});
    TweenHandle free_tween = tweens.to_float(
        {}, &value, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    SequenceHandle free_sequence =
        tweens.sequence({}).append_interval(1.0f).on_complete([&] { completed = true; });
    engine.run_frames(10);
    engine.load_scene("Other");
    // The load is followed by a frame before the handles are asked.
    engine.run_frame();
    EXPECT_FALSE(free_tween.alive());
    EXPECT_FALSE(free_sequence.alive());
    const float stopped = value;
    // Longer than the 1 s both would have needed, so a survivor would have moved the value or
    // completed.
    engine.run_seconds(2.0);
    EXPECT_EQ(value, stopped);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.alive_count(), 0u);
}

}  // namespace
}  // namespace gb
