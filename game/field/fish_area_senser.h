#pragma once
// A fishing area's trigger: tells the spawner when the hero, walking or sailing, comes in or
// out, so the area's shadow shows only while he is near; entering also makes the area's
// golden-frog index the current one.
#include <cstdint>
#include <functional>

#include "engine/core/component.h"

namespace gb::game {

class FishMakerManager;

class FishShadowAreaSenser : public gb::Component {
public:
    static constexpr const char* PLAYER_TAG = "Player";
    static constexpr const char* SHIP_TAG = "Ship";  // the hero while sailing
    static constexpr int32_t NO_GOLDFROG = -1;

    FishShadowAreaSenser() : Component("FishShadowAreaSenser") {}

    // Scene data.
    bool m_FlagMain = true;
    int32_t m_GoldFrogIdx = NO_GOLDFROG;
    FishMakerManager* m_FishMakerManager = nullptr;
    // True while the story has the player on the captain's ship: areas then stay quiet.
    std::function<bool()> m_IsCaptenShip;

    // Parsed from the object's name; -1 when the name is no index.
    int32_t m_idx = -1;

    void Start() override;
    void OnTriggerEnter2D(gb::Collider2D& other) override;
    void OnTriggerExit2D(gb::Collider2D& other) override;

private:
    bool Reports(const gb::Collider2D& other) const;
};

}  // namespace gb::game
