#pragma once
// Chapter 6: the final state, the Brave, the Indian and the frog on THE_PADOC.

namespace gb::game {

class StoryCast;
class StoryManager;

void BuildChapter6(StoryManager& sm, StoryCast& cast);

}  // namespace gb::game
