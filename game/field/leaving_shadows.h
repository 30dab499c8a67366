#pragma once
// The shadows of landed and lost fish on their way out: each fades, stays hidden a few seconds
// more, then frees its spawner's area (and a lost fish is noted). Each waits in a slot that a
// later one reuses, so its completions carry only the slot and a catch allocates nothing.
#include <cstddef>
#include <vector>

#include "game/field/fish_para_record.h"

namespace gb {
class Object;
class SpriteRenderer;
class TweenSystem;
}  // namespace gb

namespace gb::game {

class FishMakerManager;

struct LeavingFish {
    FishMakerManager* m_Spawner = nullptr;
    ST_FIHS_PARA m_Fish;
    bool m_Lost = false;
};

class LeavingShadows {
public:
    LeavingShadows() { m_Slots.reserve(RESERVED_SLOTS); }

    // Fades the shadow out over `fade` seconds, keeps it hidden `hidden` seconds more, then
    // frees the fish's area.
    void Start(gb::TweenSystem& tweens, gb::Object& shadow, gb::SpriteRenderer& sprite, float fade, float hidden,
               const LeavingFish& fish);
    // For a fish with no shadow to fade: its area is freed at once.
    static void Gone(const LeavingFish& fish);

private:
    // A few fish may leave within one shadow's fade and hiding.
    static constexpr std::size_t RESERVED_SLOTS = 4;

    struct Slot {
        gb::TweenSystem* m_Tweens = nullptr;
        gb::Object* m_Shadow = nullptr;
        gb::SpriteRenderer* m_Sprite = nullptr;
        float m_Hidden = 0.0f;
        LeavingFish m_Fish;
        bool m_Busy = false;
    };
    std::size_t FreeSlot();
    void Faded(std::size_t slot);
    void Done(std::size_t slot);

    std::vector<Slot> m_Slots;
};

}  // namespace gb::game
