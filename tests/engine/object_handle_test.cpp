/*
 * Checks that handles to objects and components read null once their object is gone, so that
 * holders need not be told of its end. One table goes through the ways an object can end; the
 * other tests cover a component that something else keeps alive and handles that point at nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object_handle.h"
#include "engine/engine.h"

namespace gb {
namespace {

class Ball : public Component {
public:
    Ball() : Component("Ball") {}
};

TEST(ObjectHandle, LinksReadEmptyTheMomentTheObjectIsDestroyedHoweverItGoes) {
    struct Ending {
        std::string how;
        std::function<void(Engine&, Object& parent, Object& ball)> end;
        // Destroying an object or its parent empties the links within the call. Replacing the
        // scene does not, because the old scene lives on until a later frame.
        bool at_once;  // empty before the frame ends
    };
    const Ending endings[] = {
        {"destroyed", [](Engine& e, Object&, Object& ball) { e.destroy(ball); }, true},
        {"its parent destroyed", [](Engine& e, Object& parent, Object&) { e.destroy(parent); }, true},
        {"the scene replaced", [](Engine& e, Object&, Object&) { e.load_scene("Next"); }, false},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.how);
        Engine engine;
        engine.register_scene("Next", [](Engine&) {});
        Object& parent = engine.create_object("Field");
        Object& ball = engine.create_object("Ball", &parent);
        Ball& component = ball.add_component<Ball>();
        const ObjectHandle handle(ball);
        const ComponentHandle<Ball> component_handle(component);
        engine.run_frame();
        // A copy must follow the object by itself, so it is checked apart from the handle it came
        // from.
        const ObjectHandle copy = handle;
        ASSERT_EQ(copy.get(), &ball);
        ASSERT_EQ(component_handle.get(), &component);

        ending.end(engine, parent, ball);
        // Compares two truths, so rows with false also prove that the link still holds right after
        // the call.
        EXPECT_EQ(handle.get() == nullptr, ending.at_once);
        EXPECT_EQ(component_handle.get() == nullptr, ending.at_once);
        // Two frames are enough for the deferred destruction and for the scene change.
        engine.run_frames(2);
        EXPECT_EQ(handle.get(), nullptr);
        EXPECT_EQ(copy.get(), nullptr);
        EXPECT_FALSE(component_handle);
    }
}

TEST(ObjectHandle, AComponentKeptAliveElsewhereStillReadsEmptyOnceItsObjectIsGone) {
    Engine engine;
    Object& ball = engine.create_object("Ball");
    Ball& component = ball.add_component<Ball>();
    const ComponentHandle<Ball> handle(component);
    // This shared pointer keeps the component's memory alive, so a handle that only watched for
    // the memory to go would still return it.
    const std::shared_ptr<Component> kept = component.shared_from_this();
    engine.destroy(ball);
    engine.run_frame();
    EXPECT_EQ(handle.get(), nullptr);
}

TEST(ObjectHandle, AnEmptyHandleReadsNullAndResetEmptiesOne) {
    Engine engine;
    Object& ball = engine.create_object("Ball");
    ObjectHandle handle(ball);
    EXPECT_TRUE(handle);
    handle.reset();
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(ObjectHandle{}.get(), nullptr);
    // Handles made without an object read null as well, just like one that has been reset.
    EXPECT_EQ(ComponentHandle<Ball>{}.get(), nullptr);
}

}  // namespace
}  // namespace gb
