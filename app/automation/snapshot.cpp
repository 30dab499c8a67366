/*
 * Collects the state of a running session into one JSON object: clock, scene, save values, player,
 * story, visible UI and sound. Small helpers turn the engine's lists into JSON, and snapshot()
 * joins their results with parts built elsewhere. It reads the live session, so the values belong
 * to the moment of the call.
 */
#include "app/automation/snapshot.h"

#include "app/automation/player_snapshot.h"
#include "app/automation/story_queries.h"
#include "app/automation/query_registry.h"
#include "app/automation/scene_lookup.h"
#include "app/game_session.h"
#include "app/save_value_text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"

namespace gb::app {
namespace {

using nlohmann::json;

json saved(const SaveStore& store) {
    // Made an object explicitly, so an empty store gives {} and not null.
    json values = json::object();
    for (const auto& [key, value] : store.values())
        values[key] = save_value_json(value);
    return values;
}

json texts(Engine& engine) {
    // Made an array explicitly, so a screen without texts gives [] and not null.
    json list = json::array();
    for (const Text* text : engine.ui().visible_texts())
        list.push_back({{"path", object_path(text->object())}, {"text", text->visible_text()}});
    return list;
}

json open_windows(Engine& engine) {
    json list = json::array();
    for (const WindowControl* window : engine.ui().windows()) {
        // The engine's list can hold closed windows too, so each is asked.
        if (window->is_open()) list.push_back(window->window_name());
    }
    return list;
}

// One entry per handler a visible button is bound to; a button bound to none shows "".
json buttons(Engine& engine) {
    json list = json::array();
    for (const Button* button : engine.ui().visible_buttons()) {
        std::vector<std::string> handlers = button->on_click().names();
        // Empty names are dropped first, then a single one is put back if nothing is left. A
        // button with the names "", "A.B" gives one entry for "A.B"; one with only empty names
        // still gives one entry.
        std::erase(handlers, std::string());
        if (handlers.empty()) handlers.emplace_back();
        for (const std::string& handler : handlers) {
            list.push_back({{"path", object_path(button->object())},
                            {"handler", handler},
                            {"interactable", button->interactable()}});
        }
    }
    return list;
}

}  // namespace

json snapshot(GameSession& session) {
    Engine& engine = session.engine();
    const Clock& clock = engine.clock();
    // Pairs that start with a string make this list a JSON object. Times are turned from
    // microseconds into seconds: 1500000 becomes 1.5.
    json state = {
        {"time", static_cast<double>(clock.scaled_micros()) / 1e6},
        {"unscaled_time", static_cast<double>(clock.unscaled_micros()) / 1e6},
        {"frame", clock.frame()},
        {"time_scale", float_as_shown(clock.time_scale())},
        {"scene", engine.scene_name()},
        {"seed", session.settings().seed},
        {"save", saved(engine.save())},
        {"player", player_snapshot(session)},
        {"story", story_snapshot(session)},
        // The in-game clock fills this once it exists.
        {"clock", nullptr},
        {"texts", texts(engine)},
        {"windows", open_windows(engine)},
        {"buttons", buttons(engine)},
        {"bgm", queries().value(session, "bgm")},
    };
    // Copied into a vector of strings, which becomes a JSON array even when no sound was played.
    state["sounds"] =
        json(std::vector<std::string>(session.sounds().recent().begin(), session.sounds().recent().end()));
    return state;
}

}  // namespace gb::app
