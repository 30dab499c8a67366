#pragma once
// A trigger area that sets a side-event key: whatever enters it, one second later the side
// event stores the sensor's value (1 when active, else 0) and applies it.
#include <cstdint>

#include "engine/core/component.h"
#include "game/foundation/common.h"

namespace gb::game {

class StorySubManager;

class StorySubSenser : public gb::Component {
public:
    static constexpr float DELAY = 1.0f;

    StorySubSenser();

    void Start() override;
    void OnTriggerEnter2D(gb::Collider2D& other) override;
    void Call_PUB_DoSubEvKey();

    Common::EN_STR_KEY_SUBEV m_EN_STR_KEY_SUBEV = Common::EN_STR_KEY_SUBEV::KEY_EVSUB_HOLE;
    bool m_FlagActive = false;
    int32_t m_setval = 0;
    // Found at start by the object name "StorySubManager" when the scene sets none.
    StorySubManager* m_StorySubManager = nullptr;
};

}  // namespace gb::game
