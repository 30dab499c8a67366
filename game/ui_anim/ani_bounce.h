#pragma once
// A squash-and-stretch hop that repeats for ever: each cycle starts the next when it ends.
#include "engine/core/component.h"

namespace gb::game {

class AniBounce : public gb::Component {
public:
    AniBounce() : Component("AniBounce") {}

    void Start() override;

private:
    void Bounce();
};

}  // namespace gb::game
