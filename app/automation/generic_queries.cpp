/*
 * Registers the queries that need no field controller: they read the engine's save store, object
 * tree, windows, clock and device, and the session's record of sounds. Yes-or-no answers are "1"
 * or "0", numbers become text, and a missing object or value mostly reads as an empty text.
 * Objects are looked up by name at each query, so nothing is held between two of them.
 */
#include "app/automation/generic_queries.h"

#include "app/automation/query_registry.h"
#include "app/automation/scene_lookup.h"
#include "app/game_session.h"
#include "app/save_value_text.h"
#include "engine/engine.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/audio_manager.h"

namespace gb::app {
namespace {

std::string flag(bool on) {
    return on ? "1" : "0";
}

std::string stored(GameSession& session, std::string_view key) {
    // An absent key and a stored empty text give the same answer.
    const std::optional<SaveValue> value = session.engine().save().get(key);
    return value ? save_value_text(*value) : std::string();
}

std::string text_of(GameSession& session, std::string_view name) {
    const Text* text = find_visible_text(session.engine(), name);
    return text ? text->visible_text() : std::string();
}

std::string visible(GameSession& session, std::string_view name) {
    const Object* object = session.engine().find(name);
    // An unknown name answers 0 just as an inactive object does, not an empty text.
    return flag(object && object->active_in_hierarchy());
}

// "NAME.x" or "NAME.y".
bool is_position_query(std::string_view rest) {
    // The length test asks for at least one character of name before the suffix: "a.x" passes and
    // ".x" does not.
    return rest.size() > 2 && (rest.ends_with(".x") || rest.ends_with(".y"));
}

// A UI object answers with its canvas point (where a tap would land), any other with its world position.
std::string position(GameSession& session, std::string_view rest) {
    // Cuts off the two characters of ".x" or ".y". is_position_query must have accepted the text,
    // since for one shorter than two characters the subtraction would wrap round.
    const Object* object = session.engine().find(rest.substr(0, rest.size() - 2));
    if (!object) return {};
    // Having a rect is what marks a UI object here.
    const Vec2 at = object->rect() ? canvas_point(*object) : object->position().xy();
    return float_text(rest.ends_with(".x") ? at.x : at.y);
}

std::string window_open(GameSession& session, std::string_view name) {
    for (const WindowControl* window : session.engine().ui().windows()) {
        // A closed window does not end the search, because another window of the same name may be
        // open.
        if (window->window_name() == name && window->is_open()) return "1";
    }
    return "0";
}

std::string music(GameSession& session) {
    for (const auto& root : session.engine().roots()) {
        const auto* audio = root->get_component_in_children<game::AudioManager>(true);
        // Roots without an audio manager, or whose manager has no music source, are passed over.
        // The first source found decides the answer, even when it is not playing.
        if (!audio || !audio->m_BGMSource) continue;
        return audio->m_BGMSource->is_playing() ? audio->m_BGMSource->clip() : std::string();
    }
    return {};
}

}  // namespace

void add_generic_queries(QueryRegistry& r) {
    r.add_family("save.", "save.KEY", "the stored value of KEY (empty when absent)", stored);
    r.add("scene", "the name of the current scene", [](GameSession& s) { return s.engine().scene_name(); });
    r.add_family("text.", "text.NAME", "the text of the visible text object NAME (a name or a path a/b/c)",
                 text_of);
    r.add_family("visible.", "visible.NAME", "1 when the object NAME is active in the hierarchy, else 0",
                 visible);
    r.add_family("pos.", "pos.NAME.x, pos.NAME.y",
                 "the world position of the object NAME (a UI object: its canvas point)", position,
                 is_position_query);
    r.add_family("window.", "window.NAME", "1 when the window NAME is open, else 0", window_open);
    r.add("time.scale", "the time scale",
          [](GameSession& s) { return float_text(s.engine().clock().time_scale()); });
    r.add("render.scale", "the fraction of the window's resolution the frame is drawn at (image quality)",
          [](GameSession& s) { return float_text(s.engine().device().render_scale()); });
    r.add("se.last", "the last sound effect played (empty before the first)",
          [](GameSession& s) { return s.sounds().last(); });
    r.add_family(
        "se.count.", "se.count.NAME", "how often the sound effect NAME was played",
        [](GameSession& s, std::string_view name) { return std::to_string(s.sounds().count(name)); });
    r.add("bgm", "the music playing (empty when none)", music);
}

}  // namespace gb::app
