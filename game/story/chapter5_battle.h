#pragma once
// The frog battle's story part: from the temple portal into the pond, the battle itself, and
// the hand-over to the recollection once the frog is down.

namespace gb::game {

class StoryCast;
class StoryManager;

void BuildChapter5Battle(StoryManager& sm, StoryCast& cast);

}  // namespace gb::game
