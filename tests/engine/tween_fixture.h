#pragma once
// One engine with one object to tween; every frame of the engine is exactly 0.02 s.
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace gb::test {

class TweenFixture : public ::testing::Test {
protected:
    Engine engine;
    TweenSystem& tweens = engine.tweens();
    Object& object = engine.create_object("Tweened");

    float x() const { return object.local_position().x; }
};

}  // namespace gb::test
