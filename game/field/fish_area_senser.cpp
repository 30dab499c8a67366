/*
 * Turns trigger contacts into area reports for the fish spawner. Start reads the area's index from
 * the object's name, and Reports filters both enter and exit by that index, the other collider's
 * tag and the story check.
 */
#include "game/field/fish_area_senser.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "game/field/fish_maker_manager.h"

namespace gb::game {

void FishShadowAreaSenser::Start() {
    const std::string& name = object().name();
    int32_t parsed = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), parsed);
    // The whole name must be a number: "12" gives 12, while "12a", "-3" and an empty name leave
    // m_idx at -1, which silences the area.
    if (error == std::errc{} && end == name.data() + name.size() && parsed >= 0) {
        m_idx = parsed;
    } else {
        gb::log::warning("fishing area '" + name + "' is not named by its index; it reports nothing");
    }
}

bool FishShadowAreaSenser::Reports(const gb::Collider2D& other) const {
    if (m_idx < 0 || !m_FishMakerManager) return false;
    if (other.tag() != PLAYER_TAG && other.tag() != SHIP_TAG) return false;
    // An unset callback counts as not being on the ship.
    return !(m_IsCaptenShip && m_IsCaptenShip());
}

void FishShadowAreaSenser::OnTriggerEnter2D(gb::Collider2D& other) {
    if (!Reports(other)) return;
    if (m_GoldFrogIdx != NO_GOLDFROG) m_FishMakerManager->PUB_SetNowAreaIdx(m_GoldFrogIdx);
    m_FishMakerManager->PUB_Set_AreaSenser(m_idx, true, m_FlagMain);
}

void FishShadowAreaSenser::OnTriggerExit2D(gb::Collider2D& other) {
    if (Reports(other)) m_FishMakerManager->PUB_Set_AreaSenser(m_idx, false, m_FlagMain);
}

}  // namespace gb::game
