#pragma once
// Chapter 3: the hole on DADAN, the frog scene underground, the return and the third voyage.

namespace gb::game {

class StoryCast;
class StoryManager;

void BuildChapter3(StoryManager& sm, StoryCast& cast);

}  // namespace gb::game
