#pragma once
// One of the float's three trigger zones. The zones share one bite state per cast, so that
// only one fish swims to the float and only one bites.
#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "game/field/fish_para_record.h"

namespace gb {
class Object;
}

namespace gb::game {

class FishShadowController;

class UkiController : public gb::Component {
public:
    enum class EN_KIND_UKI : int32_t { HIT = 0, HITMOVE = 1, ESCAPE = 2, NOHIT = 3 };

    // Shared by every zone for the life of the scene; reset each time the float lands.
    static inline EN_KIND_UKI PUB_FishHit = EN_KIND_UKI::NOHIT;

    explicit UkiController(EN_KIND_UKI kind) : Component("UkiController"), m_KINDUki(kind) {}

    EN_KIND_UKI m_KINDUki;
    // The field controller's PUB_FishHit_OnBite: the fish, its shadow and the tutorial flag.
    std::function<void(const ST_FIHS_PARA&, gb::Object&, bool)> m_OnBite;

    void OnEnable() override;
    void OnTriggerEnter2D(gb::Collider2D& other) override;
    void OnTriggerStay2D(gb::Collider2D& other) override;
    void OnTriggerExit2D(gb::Collider2D& other) override;

private:
    void Hit(FishShadowController& shadow);
    void Approach(FishShadowController& shadow);
};

}  // namespace gb::game
