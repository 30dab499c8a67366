/*
 * Enter and exit both filter for the hero on foot before Swap sets the two objects to opposite
 * states; the sound belongs to entering only, and either object may be left null.
 */
#include "game/world/active_switch_senser.h"

#include "engine/core/object.h"
#include "game/field/hero_tags.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/sound_ids.h"

namespace gb::game {

void ActiveSwitchSenser::OnTriggerEnter2D(gb::Collider2D& other) {
    if (!IsHeroOnFoot(other)) return;
    if (m_AudioMng) m_AudioMng->PUB_PlaySE(EN_SE::E24_WATER_DROP, 1.0f);
    Swap(true);
}

void ActiveSwitchSenser::OnTriggerExit2D(gb::Collider2D& other) {
    if (IsHeroOnFoot(other)) Swap(false);
}

void ActiveSwitchSenser::Swap(bool on) {
    if (m_OnObj) m_OnObj->set_active(on);
    if (m_OffObj) m_OffObj->set_active(!on);
}

}  // namespace gb::game
