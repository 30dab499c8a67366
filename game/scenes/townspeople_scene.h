#pragma once
// The island's townspeople, talking through the field controller's check button and the
// story's message window.
namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

class GameUiController;
class MessageManager;

void PlaceTownspeople(gb::Engine& engine, gb::Object& island, GameUiController& ui, MessageManager* message);

}  // namespace gb::game
