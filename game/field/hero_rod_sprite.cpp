#include "game/field/hero_rod_sprite.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/common_enums.h"
#include "game/foundation/enum_names.h"

namespace gb::game {

void HeroRodSprite::set_frame_sprite(std::string_view pose) {
    m_Pose.assign(pose);
    Show();
}

void HeroRodSprite::PUB_SetRod(int id) {
    if (id < 0 || id >= static_cast<int>(EN_ROD::NUM)) {
        gb::log::warning("HeroRodSprite: no rod " + std::to_string(id) + ", showing the first");
        id = 0;
    }
    m_RodId = id;
    Show();
}

void HeroRodSprite::Show() {
    if (m_Target == nullptr) return;
    // The rod sheets are named after the rod enumerators in lower case: R01_WOOD -> r01_wood.
    // Built in place each animation frame, and handed over only when it names another sprite.
    m_SpriteName.assign("hero/rods/");
    for (const char c : NameOf(static_cast<EN_ROD>(m_RodId)))
        m_SpriteName += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    m_SpriteName += '_';
    m_SpriteName += m_Pose;
    if (m_Target->sprite() != m_SpriteName) m_Target->set_sprite(m_SpriteName);
}

}  // namespace gb::game
