#pragma once
// The map window on the HUD: the world map in a clipping view with its island names, the two
// scroll buttons and the close button; the HUD's map tab opens it.
namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

class GameUiController;
class MainMapWindow;
class SceneLayout;

MainMapWindow& BuildMapWindow(gb::Engine& engine, const SceneLayout& layout, gb::Object& hud,
                              GameUiController& ui);

}  // namespace gb::game
