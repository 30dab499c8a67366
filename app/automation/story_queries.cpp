/*
 * Answers questions about the running story by looking up the StoryManager in the scene anew on
 * each call, so no pointer is kept across a scene change. The text queries turn a missing manager
 * into an empty string, the snapshot into a JSON null. The snapshot reuses the chapter, part and
 * line helpers but keeps the step and the finished chapter as numbers.
 */
#include "app/automation/story_queries.h"

#include <string>

#include "app/automation/field_lookup.h"
#include "app/automation/query_registry.h"
#include "app/game_session.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"

namespace gb::app {
namespace {

using game::StoryManager;

StoryManager* story(GameSession& session) {
    return find_in_scene<StoryManager>(session.engine());
}

// The enumerator's name; the number for a value the enumeration does not name (past the last chapter).
template <class E>
std::string name_or_number(E value) {
    const std::string_view name = game::NameOf(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

std::string chapter(GameSession& session) {
    const StoryManager* s = story(session);
    return s ? name_or_number(s->m_Localnumcp) : std::string();
}

std::string part(GameSession& session) {
    const StoryManager* s = story(session);
    return s ? name_or_number(s->m_Localidxcp) : std::string();
}

// Empty means there is no manager, which differs from "0", the answer for a counter still at zero.
std::string step(GameSession& session) {
    const StoryManager* s = story(session);
    return s ? std::to_string(s->m_CntSequence) : std::string();
}

std::string finished(GameSession& session) {
    const StoryManager* s = story(session);
    return s ? std::to_string(s->PUB_Get_KEY_FIN_EVCPNUM()) : std::string();
}

// The whole line of the open bubble, typed or not; empty while it is closed.
std::string line(GameSession& session) {
    const StoryManager* s = story(session);
    // The manager and its bubble can each be absent, so both are tested before the bubble is asked
    // whether it is open.
    const game::MessageManager* bubble = s ? s->m_MessageManager : nullptr;
    return bubble && bubble->PUB_IsOpen() ? bubble->PUB_Line() : std::string();
}

}  // namespace

void add_story_queries(QueryRegistry& r) {
    r.add("story.chapter", "the chapter the story engine runs (EN_CP_NUM name, NONE when idle)", chapter);
    r.add("story.part", "the part of that chapter (EN_CP_IDX name, NONE when idle)", part);
    r.add("story.step", "the step counter inside the part", step);
    r.add("story.finished", "the last finished chapter (-1 when none)", finished);
    r.add("story.line", "the whole line of the open speech bubble, typed or not (empty when closed); text.MessageText reads it as far as typed", line);
}

nlohmann::json story_snapshot(GameSession& session) {
    const StoryManager* s = story(session);
    // Must come before the fields are read through s; the null also tells a missing manager from
    // an idle story, which is an object.
    if (!s) return nullptr;
    return {{"chapter", chapter(session)},
            {"part", part(session)},
            {"step", s->m_CntSequence},
            {"finished", s->PUB_Get_KEY_FIN_EVCPNUM()},
            {"line", line(session)}};
}

}  // namespace gb::app
