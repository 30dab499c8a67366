#include <gtest/gtest.h>

#include "engine/engine.h"

namespace gb {
namespace {

struct Shape : Component {
    using Component::Component;
};
struct Round : Shape {
    Round() : Shape("Round") {}
};
struct Square : Shape {
    Square() : Shape("Square") {}
};
struct Labelled {
    virtual ~Labelled() = default;
};
struct Tag : Component, Labelled {
    Tag() : Component("Tag") {}
};

// Lookups are remembered; each added component must still be found as a newcomer would be.
TEST(ComponentLookup, AnswersStayRightAsComponentsAreAdded) {
    Engine engine;
    Object& o = engine.create_object("O");
    EXPECT_EQ(o.get_component<Shape>(), nullptr);
    EXPECT_EQ(o.get_component<Labelled>(), nullptr);

    Square& square = o.add_component<Square>();
    EXPECT_EQ(o.get_component<Shape>(), &square);
    EXPECT_EQ(o.get_component<Round>(), nullptr);

    Round& round = o.add_component<Round>();
    EXPECT_EQ(o.get_component<Shape>(), &square);  // still the first of its kind
    EXPECT_EQ(o.get_component<Round>(), &round);
    EXPECT_EQ(o.get_component<Square>(), &square);

    Tag& tag = o.add_component<Tag>();
    EXPECT_EQ(o.get_component<Labelled>(), static_cast<Labelled*>(&tag));
    EXPECT_EQ(engine.create_object("Other").get_component<Shape>(), nullptr);
}

}  // namespace
}  // namespace gb
