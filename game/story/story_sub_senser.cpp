/*
 * A trigger entry latches the active flag as 1 or 0, and a delayed call, bound by name in the
 * constructor, passes it to the manager.
 */
#include "game/story/story_sub_senser.h"

#include "engine/core/object.h"
#include "engine/engine.h"
#include "game/story/story_sub_manager.h"

namespace gb::game {

StorySubSenser::StorySubSenser() : Component("StorySubSenser") {
    bind_method("Call_PUB_DoSubEvKey", [this] { Call_PUB_DoSubEvKey(); });
}

void StorySubSenser::Start() {
    if (m_StorySubManager) return;
    if (gb::Object* found = engine().find("StorySubManager"))
        m_StorySubManager = found->get_component<StorySubManager>();
}

void StorySubSenser::OnTriggerEnter2D([[maybe_unused]] gb::Collider2D& other) {
    // Fixed at entry: changing m_FlagActive during the delay does not alter the pending value.
    m_setval = m_FlagActive ? 1 : 0;
    Invoke("Call_PUB_DoSubEvKey", DELAY);
}

void StorySubSenser::Call_PUB_DoSubEvKey() {
    if (m_StorySubManager) m_StorySubManager->PUB_DoSubEvKey(m_EN_STR_KEY_SUBEV, m_setval);
}

}  // namespace gb::game
