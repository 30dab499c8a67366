// The story player at the shipwright's: his offer of the next ship is taken, the ship-making
// window's make button pressed and, for a ship the story does not build itself, the order
// confirmed. What it costs in gold is earned before the talk (earn_fare).
#include <algorithm>

#include "app/automation/autoplay_story_player.h"
#include "app/automation/field_lookup.h"
#include "app/game_session.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/menus/ship_make_window.h"
#include "game/story/story_manager.h"

namespace gb::app {
namespace {

constexpr std::string_view kMake = "ShipMakeWindow.BTN_MakeShip";
constexpr std::string_view kConfirm = "ShipMakeWindow.BTN_ShipMakeCheckWindow";

bool is_open(const WindowControl* window) {
    return window && window->is_open();
}

}  // namespace

bool StoryPlayer::order_ship() {
    const auto* ship = find_in_scene<game::ShipMakeWindow>(session_.engine());
    if (!ship) return false;
    if (is_open(ship->m_CheckWind)) {
        press_now(kConfirm, kWindowWait);
        out_ << "ordered ship " << ship->m_ShipIdx << " from the shipwright\n";
        return true;
    }
    if (!is_open(ship->m_Window)) return false;
    press_now(kMake, kWindowWait);
    return true;
}

// What the shipwright will make next; none once all are built.
const game::ST_RECIPE* StoryPlayer::next_ship() const {
    const auto* ship = find_in_scene<game::ShipMakeWindow>(session_.engine());
    if (!ship || ship->m_ShipIdx < 0 || ship->m_ShipIdx >= game::ShipMakeWindow::SHIP_RECIPES) return nullptr;
    return &game::ShipMakeWindow::m_Recipes[static_cast<size_t>(ship->m_ShipIdx)];
}

// While the story waits for a ship, what the ships still to make take stays in the bag (the
// first ship is paid in gold that the submarine's scales must not be sold for).
bool StoryPlayer::kept_for_ship(int32_t material) const {
    if (story_->m_Localnumcp != game::EN_CP_NUM::CP4_3) return false;
    const game::ST_RECIPE* next = next_ship();
    if (!next) return false;
    const auto* end = game::ShipMakeWindow::m_Recipes.data() + game::ShipMakeWindow::m_Recipes.size();
    return std::any_of(next, end, [&](const game::ST_RECIPE& recipe) {
        return std::any_of(recipe.Mats.begin(), recipe.Mats.end(),
                           [&](game::EN_MAT m) { return static_cast<int32_t>(m) == material; });
    });
}

}  // namespace gb::app
