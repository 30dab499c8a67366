/*
 * Saves the current frame as a PNG through the session's front end and reports the outcome as one
 * line of text.
 */
#include "app/automation/autoplay_picture.h"

#include <filesystem>
#include <system_error>

#include "app/game_session.h"

namespace gb::app {

void take_picture(GameSession& session, const std::string& folder, const std::string& moment, std::ostream& out) {
    const std::filesystem::path file = std::filesystem::path(folder) / (moment + ".png");
    std::error_code made;  // a folder that cannot be made shows in the writer's message
    // The error_code overload reports failure without throwing, so the screenshot is still
    // attempted and its own problem gets printed.
    std::filesystem::create_directories(file.parent_path(), made);
    std::string problem;
    if (session.front_end().take_screenshot(session.engine(), file, problem))
        out << "picture: " << file.string() << '\n';
    else
        out << "no picture of " << moment << ": " << problem << '\n';
}

}  // namespace gb::app
