#include "app/automation/autoplay_title.h"

#include <string_view>

#include "app/automation/input_actions.h"
#include "app/game_session.h"
#include "engine/engine.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/title_scene.h"

namespace gb::app {
namespace {

constexpr std::string_view kCompleteLook = "CharMakeWindow.BTN_Complete";
constexpr std::string_view kStartGame = "AdmobManager.BTN_ShowInterstitial";
constexpr double kTitleWait = 30.0;  // the title's own waits (logo, log-in, maker) take a few seconds

}  // namespace

std::optional<std::string> leave_title(GameSession& session, std::ostream& out) {
    Engine& engine = session.engine();
    if (engine.scene_name() != game::TITLE_SCENE) return std::nullopt;
    // Each button is pressed once, when the title first offers it (they stay up while they slide away).
    bool looked = false;
    bool started = false;
    for (int64_t left = frames_in(kTitleWait); engine.scene_name() != game::GAME_SCENE; --left) {
        if (left <= 0 || session.quit_requested())
            return "the title did not lead to the field within " + std::to_string(static_cast<int>(kTitleWait)) +
                   " s";
        if (!looked && !press(session, kCompleteLook, 0.0)) {
            looked = true;
            out << "title: took the offered look\n";
        } else if (!started && !press(session, kStartGame, 0.0)) {
            started = true;
            out << "title: started the game\n";
        }
        if (engine.scene_name() != game::GAME_SCENE) session.step();
    }
    return std::nullopt;
}

}  // namespace gb::app
