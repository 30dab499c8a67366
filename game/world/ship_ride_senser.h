#pragma once
// A quay: the hero walking or sailing onto it arms the ride button to board the ship at its
// boarding point or to leave it at its landing point; leaving the quay disarms it.
#include "engine/core/component.h"
#include "game/foundation/common_enums.h"

namespace gb {
class Object;
}  // namespace gb

namespace gb::game {

class GameUiController;

class ShipRideSenser : public gb::Component {
public:
    ShipRideSenser() : Component("ShipRideSenser") {}

    void OnTriggerEnter2D(gb::Collider2D& other) override;
    void OnTriggerExit2D(gb::Collider2D& other) override;

    GameUiController* m_GameUiCon = nullptr;
    gb::Object* m_Tra = nullptr;
    // Where a sailing hero steps ashore: the boarding point lies in the water, where the ship
    // rides; none lands him there.
    gb::Object* m_LandTra = nullptr;
    EN_ISLANDNUM m_Kind_EN_ISLANDNUM = EN_ISLANDNUM::NONE_SET;

private:
    void Report(const gb::Collider2D& other, bool mode);
};

}  // namespace gb::game
