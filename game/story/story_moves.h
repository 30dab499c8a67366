#pragma once
// The moves of a story scene's people as tweens a chapter step appends to its one sequence:
// a walk to an anchor, a turn, the walk animation's "Move" flag.
#include "engine/tween/sequence.h"
#include "engine/tween/tween_handle.h"

namespace gb {
class Object;
class TweenSystem;
}  // namespace gb

namespace gb::game {

class MainPlayerController;
class StoryManager;

// A timed chain of a story step, owned by the story engine: it dies with the scene's story.
gb::SequenceHandle StorySequence(StoryManager& sm);
// A walk of `who` to the place of `to` in `seconds`, keeping its depth; not started yet.
gb::TweenHandle WalkTo(gb::TweenSystem& tweens, gb::Object& who, const gb::Object& to, float seconds);
// A story person faces by the scale of its speech anchor, which carries the art.
void FacePerson(gb::Object& anchor, bool right);
// The hero's walk animation, as the stick would set it.
void HeroMoveFlag(MainPlayerController& hero, bool on);

}  // namespace gb::game
