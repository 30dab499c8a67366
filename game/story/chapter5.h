#pragma once
// Chapter 5 but the battle: the temple, the portal and the fight scene, the recollection.

namespace gb::game {

class StoryCast;
class StoryManager;

void BuildChapter5(StoryManager& sm, StoryCast& cast);

}  // namespace gb::game
