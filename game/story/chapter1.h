#pragma once
// Chapter 1: the opening on the first island.

namespace gb::game {

class StoryCast;
class StoryManager;

void BuildChapter1(StoryManager& sm, StoryCast& cast);

}  // namespace gb::game
