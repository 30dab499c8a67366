#pragma once
// The chapter scripts, one file each: a chapter finds the actors and anchors it names
// through the cast and hands its parts to the story engine. They are built with the scene,
// so a name the scene lacks is reported when the game scene starts.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gb {
class Engine;
}

namespace gb::game {

class StoryCast;
class StoryManager;

struct ChapterScript {
    std::string_view name;  // "CP1", as problems are reported
    void (*build)(StoryManager& story, StoryCast& cast);
};

// The chapters this build has, in story order.
std::span<const ChapterScript> ChapterScripts();

// Builds every chapter's parts and logs each missing name as an error; returns those problems.
std::vector<std::string> BuildChapters(const gb::Engine& engine, StoryManager& story,
                                       std::span<const ChapterScript> chapters);

}  // namespace gb::game
