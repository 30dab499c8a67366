/*
 * Starts a story part once, either when a fitting collider enters or when a talk calls
 * PUB_EventExec. PUB_FlagAct stores the chapter and part and arms the sensor. Both ways in check
 * the armed flag and the kind before they meet in Fire, which hands the stored pair to the story
 * manager.
 */
#include "game/story/story_start_senser.h"

#include <optional>

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "game/story/story_manager.h"

namespace gb::game {
namespace {

using Kind = StoryStartSenser::EN_KIND_STORYPROGRESS;

std::optional<Kind> KindOf(const gb::Collider2D& other) {
    const std::string& tag = other.tag();
    if (tag == StoryStartSenser::TAG_PLAYER || tag == StoryStartSenser::TAG_SHIP) return Kind::STORYSENSOR_TRIGGER;
    if (tag == StoryStartSenser::TAG_MAKER) return Kind::STORYSENSOR_TRIGGERFISHMAKER;
    return std::nullopt;
}

}  // namespace

StoryStartSenser::StoryStartSenser() : Component("StoryStartSenser") {
    bind_method("PUB_EventExec", [this] { PUB_EventExec(); });
}

// Sensors start disarmed in every scene; only the story arms them.
void StoryStartSenser::Start() {
    // An arming done before Start is lost here, so the story has to arm afterwards.
    m_FlagActSenser = false;
    if (storyManager) return;
    if (gb::Object* found = engine().find("StoryManager")) storyManager = found->get_component<StoryManager>();
}

void StoryStartSenser::PUB_FlagAct(EN_CP_NUM numcp, EN_CP_IDX idxcp) {
    m_numcp = numcp;
    m_idxcp = idxcp;
    m_FlagActSenser = true;
}

void StoryStartSenser::OnTriggerEnter2D(gb::Collider2D& other) {
    if (m_SenserBlock) return;
    const std::optional<Kind> kind = KindOf(other);
    // A wrong collider leaves the sensor armed for a later entry.
    if (!kind || !m_FlagActSenser || *kind != m_kindStoryProgress) return;
    Fire();
}

void StoryStartSenser::PUB_EventExec() {
    if (!m_FlagActSenser || m_kindStoryProgress != Kind::STORYSENSOR_TRIGGER) return;
    Fire();
}

// The story's step counter is the arming step's business, not the sensor's.
void StoryStartSenser::Fire() {
    // Disarmed before the call, because the part it starts may arm this same sensor again;
    // clearing the flag afterwards would wipe that out.
    m_FlagActSenser = false;
    if (storyManager) storyManager->PUB_StoryMainEvent(m_numcp, m_idxcp);
}

}  // namespace gb::game
