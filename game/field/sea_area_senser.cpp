#include "game/field/sea_area_senser.h"

#include <string_view>

#include "engine/physics/collider2d.h"

namespace gb::game {
namespace {

// Fish shadows and floats cross the areas too; only the hero's crossing names a place.
bool IsHero(const gb::Collider2D& other) {
    const std::string_view tag = other.tag();
    return tag == "Player" || tag == "Ship";
}

}  // namespace

void SeaAreaSenser::OnTriggerEnter2D(gb::Collider2D& other) {
    if (!m_StageNameView || !IsHero(other)) return;
    m_StageNameView->call_required("PUB_AreaSenser", static_cast<int>(m_EN_STAGE_NAME));
}

}  // namespace gb::game
