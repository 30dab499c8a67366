#pragma once
// The island name banner on the HUD: the name in a clipped strip that it slides up into, and
// the line under it.
namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

class GameUiController;
class SceneLayout;
class StageNameView;

StageNameView& BuildStageNameView(gb::Engine& engine, const SceneLayout& layout, gb::Object& hud,
                                  GameUiController& ui);

}  // namespace gb::game
