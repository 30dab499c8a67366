#pragma once
// Someone who walks in a story scene, the hero or a story person, as the scripted walks drive
// them: the object that moves, which way it faces and the walk animation's "Move" flag. The
// hero turns through his own facing, so his next step with the stick turns him right again.
#include "engine/core/math.h"

namespace gb {
class Animator;
class Object;
}  // namespace gb

namespace gb::game {

class MainPlayerController;

class StoryWalker {
public:
    StoryWalker() = default;
    // A person whose `facing` object carries the left or right look (its speech anchor).
    static StoryWalker Person(gb::Object& body, gb::Object& facing);
    static StoryWalker Hero(MainPlayerController& hero);

    gb::Object& body() const { return *body_; }
    void Face(bool right) const;
    void Walking(bool on) const;

private:
    gb::Object* body_ = nullptr;
    gb::Object* facing_ = nullptr;
    MainPlayerController* hero_ = nullptr;
    gb::Animator* animator_ = nullptr;
};

}  // namespace gb::game
