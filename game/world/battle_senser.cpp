#include "game/world/battle_senser.h"

#include "engine/core/object.h"
#include "game/field/hero_tags.h"
#include "game/story/story_manager.h"
#include "game/title/game_over_window.h"

namespace gb::game {

BattleSenser::BattleSenser() : Component("BattleSenser") {}

// Only the hero loses by it: a ball that passes the Brave, a shadow or the float's zones
// on its way does nothing.
void BattleSenser::OnTriggerEnter2D(gb::Collider2D& other) {
    if (!IsHero(other) || m_KindObj != EN_KIND_BATTLEOBJ::VS_DOROHEDORO || !m_StoryManager) return;
    if (m_StoryManager->PUB_CheckGameover()) return;
    m_StoryManager->PUB_GameOverNotification(m_KindObj);
    if (m_GameoverWindow) m_GameoverWindow->PUB_Open(m_KindObj);
    object().set_active(false);
}

}  // namespace gb::game
