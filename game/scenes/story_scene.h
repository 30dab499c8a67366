#pragma once
// The story's part of the game scene: the story engine, the speech bubble and its name
// label, the short notice, the story-advance button, the hand pointers and the hole side
// event, wired to the field that is already built.
#include <string_view>

namespace gb {
class Engine;
class Object;
class VirtualCamera;
}  // namespace gb

namespace gb::game {

class GameUiController;
class MainPlayerController;
class StoryManager;

inline constexpr std::string_view STORY_LAYOUT_FILE = "scenes/story.json";

struct StorySceneLinks {
    GameUiController& ui;
    MainPlayerController& hero;
    gb::VirtualCamera* camera = nullptr;
    gb::Object* island = nullptr;  // the map's root, null when it could not be built
};

StoryManager& BuildStory(gb::Engine& engine, const StorySceneLinks& links);
// The chapters find their cast by name, so they are built once the rest of the scene stands
// (the doors' warps, the townspeople).
void BuildStoryChapters(gb::Engine& engine, StoryManager& story);

}  // namespace gb::game
