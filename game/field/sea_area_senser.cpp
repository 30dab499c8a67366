#include "game/field/sea_area_senser.h"

#include "game/field/hero_tags.h"

namespace gb::game {

// Fish shadows and floats cross the areas too; only the hero's crossing names a place.
void SeaAreaSenser::OnTriggerEnter2D(gb::Collider2D& other) {
    if (!m_StageNameView || !IsHero(other)) return;
    m_StageNameView->call_required("PUB_AreaSenser", static_cast<int>(m_EN_STAGE_NAME));
}

}  // namespace gb::game
