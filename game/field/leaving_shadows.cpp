#include "game/field/leaving_shadows.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/fade.h"
#include "game/field/fish_maker_manager.h"

namespace gb::game {

void LeavingShadows::Start(gb::TweenSystem& tweens, gb::Object& shadow, gb::SpriteRenderer& sprite, float fade,
                           float hidden, const LeavingFish& fish) {
    const std::size_t slot = FreeSlot();
    m_Slots[slot] = {&tweens, &shadow, &sprite, hidden, fish, true};
    gb::fade(tweens, shadow, sprite, 0.0f, fade).on_complete([this, slot] { Faded(slot); });
}

void LeavingShadows::Gone(const LeavingFish& fish) {
    if (!fish.m_Spawner) return;
    fish.m_Spawner->PUB_Decrease_Cnt_MakeFish(fish.m_Fish.m_StageNum, fish.m_Fish.m_Areaidx, fish.m_Fish.m_FlagMain);
    if (fish.m_Lost) fish.m_Spawner->PUB_NGFish(fish.m_Fish.m_KindFish);
}

std::size_t LeavingShadows::FreeSlot() {
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        if (!m_Slots[i].m_Busy) return i;
    }
    m_Slots.emplace_back();
    return m_Slots.size() - 1;
}

// Kept at nothing while it stays hidden, as the shadow's own tween, so it goes with the shadow.
void LeavingShadows::Faded(std::size_t slot) {
    const Slot& s = m_Slots[slot];
    gb::fade(*s.m_Tweens, *s.m_Shadow, *s.m_Sprite, 0.0f, s.m_Hidden).on_complete([this, slot] { Done(slot); });
}

void LeavingShadows::Done(std::size_t slot) {
    // A copy: freeing the area may start another shadow's fade-out in this slot.
    const LeavingFish fish = m_Slots[slot].m_Fish;
    m_Slots[slot].m_Busy = false;
    Gone(fish);
}

}  // namespace gb::game
