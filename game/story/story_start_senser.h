#pragma once
// A story sensor: a trigger area (often on a person) that the story engine arms with a
// chapter and part. When the right collider enters it, or the hero talks to the person that
// carries it, it starts that part once and disarms. Entering only: staying or leaving does
// nothing.
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "game/foundation/common_enums.h"

namespace gb::game {

class StoryManager;

class StoryStartSenser : public gb::Component {
public:
    enum class EN_CHNGE_ATHERKIND : int32_t { CHNGE_NONE = 0 };
    enum class EN_KIND_STORYPROGRESS : int32_t {
        STORYSENSOR_TRIGGER = 0,            // the hero on foot ("Player") or sailing ("Ship"), and talks
        STORYSENSOR_TRIGGERFISHMAKER = 1,   // the fishing marker ("Maker") only
    };
    static constexpr std::string_view TAG_PLAYER = "Player";
    static constexpr std::string_view TAG_SHIP = "Ship";
    static constexpr std::string_view TAG_MAKER = "Maker";

    StoryStartSenser();

    void Start() override;
    void OnTriggerEnter2D(gb::Collider2D& other) override;

    void PUB_FlagAct(EN_CP_NUM numcp, EN_CP_IDX idxcp);
    void PUB_Set_SenserBlock(bool flag) { m_SenserBlock = flag; }
    // The talk path: fires a armed hero sensor even while entering is blocked.
    void PUB_EventExec();

    EN_CP_NUM m_numcp = EN_CP_NUM::NONE;
    EN_CP_IDX m_idxcp = EN_CP_IDX::NONE;
    EN_CHNGE_ATHERKIND m_ChangeAtherKind = EN_CHNGE_ATHERKIND::CHNGE_NONE;
    EN_KIND_STORYPROGRESS m_kindStoryProgress = EN_KIND_STORYPROGRESS::STORYSENSOR_TRIGGER;
    // Found at start by the object name "StoryManager" when the scene sets none.
    StoryManager* storyManager = nullptr;
    bool m_SenserBlock = false;
    bool m_FlagActSenser = false;

private:
    void Fire();
};

}  // namespace gb::game
