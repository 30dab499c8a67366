/*
 * Splits a "Type.Method" text, searches every root's tree for components of that type that have
 * the method, and calls it when exactly one is found. The session is stepped once after the call,
 * so a following action or query sees a frame run since then. A failure comes back as a message;
 * an empty result means the call was made.
 */
#include "app/automation/call_action.h"

#include <string>
#include <vector>

#include "app/game_session.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/engine.h"

namespace gb::app {
namespace {

void collect(Object& object, std::string_view type, std::string_view method, std::vector<Component*>& found) {
    for (const auto& component : object.components())
        if (component->type_name() == type && component->has_method(method)) found.push_back(component.get());
    for (const auto& child : object.children())
        collect(*child, type, method, found);
}

}  // namespace

Failure call_handler(GameSession& session, std::string_view handler, std::optional<int> argument) {
    const size_t dot = handler.find('.');
    if (dot == std::string_view::npos) return "call takes Type.Method, not " + std::string(handler);
    const std::string_view type = handler.substr(0, dot);
    const std::string_view method = handler.substr(dot + 1);
    std::vector<Component*> found;
    for (const auto& root : session.engine().roots())
        collect(*root, type, method, found);
    // None and several fail alike, with the count leading the message: "2 components Shop with a
    // method Open in the scene".
    if (found.size() != 1)
        return std::to_string(found.size()) + " components " + std::string(type) + " with a method " +
               std::string(method) + " in the scene";
    found.front()->call_method(method, argument);
    session.step();
    return std::nullopt;
}

}  // namespace gb::app
