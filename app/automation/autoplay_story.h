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
    "                                            story's places, fishes the lesson and the catch\n"
    "                                            goals, sleeps, answers yes, pays and sails; prints\n"
    "                                            \"chapter CPn finished\" lines and a summary; stops at\n"
    "                                            the end of what is built (or once CHAPTER, such as\n"
    "                                            CP1, is finished); exit 1 names the chapter, part and\n"
    "                                            step that waited 120 game seconds for nothing;\n"
    "                                            --shots keeps story-lesson.png, story-dusk.png and\n"
    "                                            story-voyage.png in DIR\n";

// UsageError for an option it does not take or a chapter that is not one.
void check_story_options(std::span<const std::string> options);
// 0 when it got to the end of what is built (or the chapter asked for), 1 when it could not go on.
int run_story_autoplay(GameSession& session, std::span<const std::string> options, std::ostream& out);

}  // namespace gb::app
