#pragma once
// The autoplay mode "story": plays the story from the current save as a person would, through
// the player's inputs only, until the end of what this build holds (or the chapter --to names).
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace gb::app {

class GameSession;

// Its lines of --help.
inline constexpr std::string_view kStoryModeUsage =
    "    story [--to CHAPTER] [--shots DIR]      play the story from the current save as a player\n"
    "                                            would: taps each typed line on, walks into the\n"
    "                                            story's places (through doors to other stages),\n"
    "                                            fishes the lesson and the catch goals, sleeps,\n"
    "                                            shops, fishes and sells for the gold a talk asks\n"
    "                                            for, answers yes or pay, pays and sails, orders\n"
    "                                            the shipwright's ships and sleeps at an inn while\n"
    "                                            one is built; prints\n"
    "                                            \"chapter CPn finished\" lines and a summary; stops\n"
    "                                            once CHAPTER (CP1 to CP6, or a part such as CP3_1)\n"
    "                                            is finished; exit 1 at a part this build lacks, or\n"
    "                                            naming the chapter, part and step that waited 120\n"
    "                                            game seconds for nothing; --shots keeps\n"
    "                                            story-brave.png, story-lesson.png,\n"
    "                                            story-dusk.png, story-voyage.png and\n"
    "                                            story-guided-purchase.png in DIR\n";

// UsageError for an option it does not take or a chapter that is not one.
void check_story_options(std::span<const std::string> options);
// 0 when it got past the chapter asked for, 1 when it could not go on (or reached a part the
// build lacks).
int run_story_autoplay(GameSession& session, std::span<const std::string> options, std::ostream& out);

}  // namespace gb::app
