/*
 * Runs the tweens for images, audio sources and rect size through one shared check driven by a
 * table. An entry knows how to start its tween and how to read the driven value as a single float.
 * The loop plays it once to its end and, where owner and driven object can differ, once more with
 * the owner destroyed halfway.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/tween/fade.h"
#include "engine/tween/typed_tweens.h"
#include "engine/ui/image.h"
#include "tests/engine/tween_fixture.h"

namespace gb {
namespace {

using test::TweenFixture;
using TypedTweens = TweenFixture;

// Each typed tween, started from a known value, with a reading of the value it drives.
struct Typed {
    std::string name;
    // Owner and driven object are passed separately, so that the owner can die while the driven
    // object lives on and still be read.
    std::function<TweenHandle(TweenSystem&, Object& owner, Object& driven)> start;
    std::function<float(Object& driven)> read;
    // The value a newly made object must already have; it is asserted before the tween starts, and
    // a mismatch ends the whole test.
    float from;
    float to;
    bool owned_apart = true;  // rect tweens are owned by the object they move
};

TEST_F(TypedTweens, EachDrivesItsPropertyToTheEndAndStopsWithItsOwner) {
    const Typed cases[] = {
        {"tint",
         [](TweenSystem& t, Object& owner, Object& d) {
             // The target differs from the starting colour in green, which is why green is the
             // channel that is read.
             return tint(t, owner, *d.get_component<Image>(), Color{1.0f, 0.0f, 1.0f, 1.0f}, 0.4f);
         },
         [](Object& d) { return d.get_component<Image>()->color().g; }, 1.0f, 0.0f},
        {"fill",
         [](TweenSystem& t, Object& owner, Object& d) {
             return fill(t, owner, *d.get_component<Image>(), 0.25f, 0.4f);
         },
         [](Object& d) { return d.get_component<Image>()->fill_amount(); }, 1.0f, 0.25f},
        {"fade",
         [](TweenSystem& t, Object& owner, Object& d) {
             return fade(t, owner, *d.get_component<Image>(), 0.5f, 0.4f);
         },
         [](Object& d) { return d.get_component<Image>()->color().a; }, 1.0f, 0.5f},
        {"volume",
         [](TweenSystem& t, Object& owner, Object& d) {
             return volume(t, owner, *d.get_component<AudioSource>(), 0.0f, 0.4f);
         },
         [](Object& d) { return d.get_component<AudioSource>()->volume(); }, 1.0f, 0.0f},
        {"size",
         [](TweenSystem& t, Object&, Object& d) {
             // No owner is passed here, so destroying a separate owner would prove nothing and
             // that round is skipped.
             return t.size(d, {40.0f, 10.0f}, 0.4f);
         },
         [](Object& d) { return d.rect()->size_delta.x; }, 100.0f, 40.0f, false},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool owner_dies : {false, true}) {
            if (owner_dies && !c.owned_apart) continue;
            Object& owner = engine.create_object("Owner");
            Object& driven = engine.create_object("Driven");
            driven.make_rect();
            driven.add_component<Image>();
            driven.add_component<AudioSource>();
            ASSERT_EQ(c.read(driven), c.from);
            TweenHandle tween = c.start(tweens, owner, driven);
            // 0.2 s of 0.4 s, so the value has left its start and not reached its end.
            engine.run_frames(10);
            const float halfway = c.read(driven);
            EXPECT_NE(halfway, c.from);
            EXPECT_NE(halfway, c.to);
            if (owner_dies) engine.destroy(owner);
            // Reaches 0.6 s in total, past the end, so a tween that outlived its owner would show
            // up as a changed value.
            engine.run_frames(20);
            EXPECT_FALSE(tween.alive());
            // With the owner gone the value must stay exactly where it stood, neither finishing
            // nor going back.
            EXPECT_EQ(c.read(driven), owner_dies ? halfway : c.to);
            // In the other round the owner has already been destroyed and must not be destroyed
            // again.
            if (!owner_dies) engine.destroy(owner);
            engine.destroy(driven);
            engine.run_frame();
        }
    }
}

}  // namespace
}  // namespace gb
