#pragma once
// The plain screen a scene gives way to when a content file it needs cannot be used: it
// names the file and the problem, and offers the way back to the title, or, when the
// title itself is what cannot load, quitting. Built from code alone, so it shows whatever
// content is damaged. Headless runs never show it; they stop with the same line.
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace gb {
class Engine;
}

namespace gb::game {

inline constexpr std::string_view CONTENT_ERROR_SCENE = "ContentError";

class ContentErrorScreen : public gb::Component {
public:
    explicit ContentErrorScreen(bool title_failed);

    void BTN_BackTitle();
    void BTN_Quit();

private:
    bool m_TitleFailed;
};

// Builds the screen for the unusable file the resources hold; `failed_scene` is the scene
// that needed it.
void BuildContentErrorScene(gb::Engine& engine, const std::string& failed_scene);
// The one line as the screen shows it, broken into lines of at most `width` characters,
// after a blank or a slash where one is near.
std::string BreakIntoLines(std::string_view line, size_t width);

}  // namespace gb::game
