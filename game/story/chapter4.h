#pragma once
// Chapter 4 on THE_PADOC: the undersea temple's tale, the shipwright's memo, the submarine
// ordered, built overnight and handed over; the captain at his post from here on.

namespace gb::game {

class StoryCast;
class StoryManager;

void BuildChapter4(StoryManager& sm, StoryCast& cast);

}  // namespace gb::game
