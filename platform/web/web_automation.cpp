#include "platform/web/web_automation.h"

#include <emscripten.h>

#include <cstdio>
#include <optional>
#include <string>

#include "app/automation/input_actions.h"
#include "app/automation/query_registry.h"
#include "app/automation/snapshot.h"
#include "app/game_session.h"
#include "app/save_value_text.h"
#include "app/usage_error.h"
#include "engine/engine.h"

namespace gb::web {
namespace {

app::GameSession* asked = nullptr;
// The page copies each answer out before it asks again.
std::string answer;

const char* answered(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

std::string point_text(Vec2 point) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %.1f", static_cast<double>(point.x), static_cast<double>(point.y));
    return text;
}

}  // namespace

void answer_page_for(app::GameSession* session) {
    asked = session;
}

}  // namespace gb::web

// Called from the page as Module.ccall('gillbound_query', 'string', ['string'], [QUERY]).
extern "C" {

// The value of a query of the automation interface ("scene", "player.x", "save.KEY").
EMSCRIPTEN_KEEPALIVE const char* gillbound_query(const char* query) {
    if (!gb::web::asked) return "";
    return gb::web::answered(gb::app::queries().value(*gb::web::asked, query));
}

// The state snapshot, as the script command `dump` writes it.
EMSCRIPTEN_KEEPALIVE const char* gillbound_dump() {
    if (!gb::web::asked) return "";
    return gb::web::answered(gb::app::snapshot(*gb::web::asked).dump());
}

// "X Y": the canvas point where a tap presses the one button bound to HANDLER; "" when none.
EMSCRIPTEN_KEEPALIVE const char* gillbound_press_point(const char* handler) {
    if (!gb::web::asked) return "";
    const std::optional<gb::Vec2> point = gb::app::press_point(*gb::web::asked, handler);
    return gb::web::answered(point ? gb::web::point_text(*point) : "");
}

// "X Y R": where a thumb grabs the on-screen stick, and its radius; "" when it cannot.
EMSCRIPTEN_KEEPALIVE const char* gillbound_stick_point() {
    if (!gb::web::asked) return "";
    const std::optional<gb::app::StickGrab> grab = gb::app::stick_grab(*gb::web::asked);
    if (!grab) return "";
    return gb::web::answered(gb::web::point_text(grab->point) + " " + std::to_string(grab->radius));
}

// Stores KEY as the script command `save-set KEY KIND VALUE` does, as a previous session would
// have left it; "" when it was stored, else why not.
EMSCRIPTEN_KEEPALIVE const char* gillbound_save_set(const char* key, const char* kind, const char* value) {
    if (!gb::web::asked) return gb::web::answered("the game has not started");
    try {
        gb::Engine& engine = gb::web::asked->engine();
        engine.save().set(key, gb::app::parse_save_value(kind, value));
        return gb::web::answered(engine.save().flush() ? "" : "the save store could not be written");
    } catch (const gb::app::UsageError& e) {
        return gb::web::answered(e.what());
    }
}
}
