/*
 * Checks how tweens end early: killed by target, by object, through a handle, or along with their
 * owner. Each test starts tweens, steps the engine by frames of 0.02 s and then looks at values,
 * handles and completion counts. Most run on past the time when the tweens would have finished, so
 * a late write or callback would show.
 */
#include <gtest/gtest.h>

#include "tests/engine/tween_fixture.h"

namespace gb {
namespace {

using test::TweenFixture;
using TweenKill = TweenFixture;

class Label : public Component {
public:
    Label() : Component("Label") {}
    float alpha = 0.0f;
    // Counts setter calls, which shows whether a tween still writes even when the value would not
    // change.
    int writes = 0;
};

// The label is both owner and target of the tween. The lambdas hold it by reference, so they must
// not run after it is gone; that the tween ends with its owner is what makes this work.
TweenHandle fade(TweenSystem& tweens, Label& label, float to, float duration) {
    return tweens.to_float(
        label, &label, [&label] { return label.alpha; },
        [&label](float a) {
            label.alpha = a;
            ++label.writes;
        },
        to, duration);
}

TEST_F(TweenKill, KillingATargetStopsItsTweensWhereTheyStandWithoutCompletion) {
    Object& other = engine.create_object("Other");
    int completions = 0;
    auto move = tweens.local_move_x(object, 1.0f, 0.2f).on_complete([&] { ++completions; });
    auto grow = tweens.scale(object, 3.0f, 0.2f).on_complete([&] { ++completions; });
    auto waiting = tweens.local_move_y(object, 1.0f, 0.2f).delay(1.0f).on_complete([&] { ++completions; });
    auto spin = tweens.local_rotate(other, 90.0f, 0.2f).on_complete([&] { ++completions; });
    // 5 frames are 0.1 s, so move and grow are halfway, while waiting is still inside its delay
    // and has not started.
    engine.run_frames(5);
    EXPECT_TRUE(tweens.is_tweening(&object));
    const float x_then = x();
    tweens.kill(&object);
    EXPECT_FALSE(tweens.is_tweening(&object));
    EXPECT_FALSE(move.alive());
    EXPECT_FALSE(grow.alive());
    EXPECT_FALSE(waiting.alive());
    EXPECT_TRUE(spin.alive());
    // Long enough for waiting to have run its 1.0 s delay and 0.2 s move, had it survived the
    // kill.
    engine.run_seconds(2.0);
    EXPECT_EQ(x(), x_then);
    EXPECT_EQ(object.local_position().y, 0.0f);
    EXPECT_EQ(other.local_rotation(), 90.0f);
    EXPECT_EQ(completions, 1);  // only the other object's
}

TEST_F(TweenKill, KillingAllOfAnObjectTakesTheTweensOfItsComponentsButNotOthers) {
    Label& own = object.add_component<Label>();
    Label& foreign = engine.create_object("Other").add_component<Label>();
    fade(tweens, own, 1.0f, 1.0f);
    fade(tweens, foreign, 1.0f, 1.0f);
    tweens.local_move_x(object, 1.0f, 1.0f);
    // Matches by target alone, so the fade survives, as its target is the label. `kill_all_of`
    // below goes by the object and reaches its components too.
    tweens.kill(&object);
    EXPECT_TRUE(tweens.is_tweening(&own));  // the transform is its own target
    tweens.kill_all_of(object);
    EXPECT_FALSE(tweens.is_tweening(&own));
    engine.run_seconds(1.0);
    EXPECT_EQ(own.alpha, 0.0f);
    EXPECT_EQ(foreign.alpha, 1.0f);
}

TEST_F(TweenKill, TweensDieSilentlyWithTheirOwner) {
    Label& label = object.add_component<Label>();
    int completions = 0;
    fade(tweens, label, 1.0f, 1.0f).on_complete([&] { ++completions; });
    tweens.local_move_x(object, 1.0f, 1.0f).on_complete([&] { ++completions; });
    tweens.wait(object, 1.0f).on_complete([&] { ++completions; });
    tweens.local_move_x(object, 1.0f, 1.0f).delay(0.5f).on_complete([&] { ++completions; });
    // Watches the object without keeping it alive, so the check below also proves that no tween
    // still holds on to it.
    std::weak_ptr<Object> gone = object.weak_from_this();
    engine.run_frames(10);
    // Copied now because the label is destroyed together with its object. Ten frames should have
    // given ten writes.
    const int writes = label.writes;
    engine.destroy(object);
    // 100 frames are 2 s, more than the longest tween needs with its delay, 0.5 + 1.0 s.
    engine.run_frames(100);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(writes, 10);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.alive_count(), 0u);
}

TEST_F(TweenKill, TheLaterStartedOfTwoTweensOnOneValueWinsWhileBothRun) {
    struct Case {
        float first_delay;
        float second_delay;
        float x_after_35_frames;
    };
    // Each starts from the value as it stands when its delay ends (both linear over 1 s).
    const Case cases[] = {{0.0f, 0.2f, 2.0f - 12.0f * 0.5f}, {0.2f, 0.0f, -2.0f + 12.0f * 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first_delay);
        object.set_local_position({});
        tweens.local_move_x(object, 10.0f, 1.0f).delay(c.first_delay).ease(Ease::Linear);
        tweens.local_move_x(object, -10.0f, 1.0f).delay(c.second_delay).ease(Ease::Linear);
        engine.run_frames(35);
        EXPECT_NEAR(x(), c.x_after_35_frames, 1e-4f);
        // Both tweens have time left at 0.7 s and would disturb the next case.
        tweens.kill(&object);
    }
}

TEST_F(TweenKill, CallbacksMayMakeAndKillTweensAndNewOnesStartOnTheNextAdvance) {
    Object& other = engine.create_object("Other");
    auto doomed = tweens.local_move_x(other, 5.0f, 1.0f);
    std::vector<TweenHandle> made;
    tweens.wait(object, 0.02f).on_complete([&] {
        doomed.kill();
        made.push_back(tweens.local_move_x(object, 1.0f, 0.04f).ease(Ease::Linear));
        // Enough new records to force the storage to grow while the pass runs.
        for (int i = 0; i < 200; ++i)
            made.push_back(tweens.local_move_y(object, 1.0f, 0.04f));
    });
    // The wait lasts one frame, so its callback runs during this pass. The tweens it makes are not
    // advanced yet, so x is still 0; the next frame brings 0.02 / 0.04 = half.
    engine.run_frame();
    EXPECT_FALSE(doomed.alive());
    EXPECT_EQ(x(), 0.0f);
    engine.run_frame();
    EXPECT_NEAR(x(), 0.5f, 1e-6f);
    engine.run_frame();
    EXPECT_EQ(x(), 1.0f);
    EXPECT_EQ(object.local_position().y, 1.0f);
}

TEST_F(TweenKill, ATweenKilledByItsOwnSetterNeitherWritesAgainNorCompletes) {
    // Declared before the tween exists because the setter captures it by reference. It is filled
    // in when `to_float` returns, before the first frame runs.
    TweenHandle self;
    int writes = 0;
    int completions = 0;
    self = tweens.to_float(
        object, &object, [] { return 0.0f; },
        [&](float) {
            ++writes;
            self.kill();
        },
        1.0f, 0.02f);
    self.on_complete([&] { ++completions; });
    // The tween lasts one frame, so its first write is also its last and completion would follow
    // at once. The kill inside the setter has to prevent that.
    engine.run_frames(3);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenKill, ADefaultHandleAndAStaleHandleDoNothing) {
    TweenHandle none;
    // The calls chain even on an empty handle, so callers need not test it first.
    none.delay(1.0f).ease(Ease::Linear).kill();
    EXPECT_FALSE(none.alive());
    auto old = tweens.local_move_x(object, 1.0f, 0.02f);
    engine.run_frame();
    auto fresh = tweens.local_move_x(object, 2.0f, 0.04f);  // likely reuses the old record
    // The old tween finished in the last frame. Killing through its handle must not hit the new
    // tween, even if both used the same record.
    old.kill();
    EXPECT_FALSE(old.alive());
    EXPECT_TRUE(fresh.alive());
}

}  // namespace
}  // namespace gb
