#pragma once
// The lock pad of the locked chests: four numbered buttons in a square and a close button,
// over a dark cover that keeps presses off the field while it is open.
namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

class MainLockChestCross;
class SceneLayout;

MainLockChestCross& BuildLockPad(gb::Engine& engine, const SceneLayout& layout, gb::Object& hud);

}  // namespace gb::game
