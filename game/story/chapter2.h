#pragma once
// Chapter 2: the town of Cossack, the guided purchase, and the second voyage to DADAN.

namespace gb::game {

class StoryCast;
class StoryManager;

void BuildChapter2(StoryManager& sm, StoryCast& cast);

}  // namespace gb::game
