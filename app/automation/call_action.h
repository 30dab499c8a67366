#pragma once
// What another part of the game does that scripts cannot reach by a press: a townsperson
// opening a shop, the story reaching a step. The named method of the one component of a type
// is called, as the game's own links call it.
#include <optional>
#include <string_view>

#include "app/automation/input_actions.h"

namespace gb::app {

class GameSession;

// `handler` is "Type.Method"; fails when no component, or more than one, of that type has the method.
Failure call_handler(GameSession& session, std::string_view handler, std::optional<int> argument);

}  // namespace gb::app
