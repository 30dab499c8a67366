#pragma once
// The frog battle in the temple pond: the battle frog with its shadow, its dizzy stars and
// its 30 acid balls (each with its sensor), the Brave's sword, and the links of the field
// controller and the story engine to the frog. Nothing when the temple's map is not there.
namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

class GameUiController;
class MainPlayerController;
class StoryManager;

void BuildBattle(gb::Engine& engine, GameUiController& ui, StoryManager& story, MainPlayerController& hero);

}  // namespace gb::game
