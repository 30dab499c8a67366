#pragma once
// What the browser test asks the running game, from the page's script: any query of the
// automation interface, the state snapshot, and the canvas points a finger should touch.
// The game itself is driven only by real touches and keys.
namespace gb::app {
class GameSession;
}

namespace gb::web {

// The session the page's questions go to; nothing before the game has started.
void answer_page_for(app::GameSession* session);

}  // namespace gb::web
