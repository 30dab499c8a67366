#pragma once
// A passage (a door, a stair, a way between areas): the hero entering it is carried behind the
// loading cover to its arrival point, boarding or leaving the ship there when asked. A closed
// passage speaks its refusal instead, or lets the hero walk over it when it has none.
#include <string>

#include "engine/core/component.h"
#include "game/foundation/common_enums.h"
#include "game/foundation/enum_names.h"
#include "game/foundation/text_keys.h"

namespace gb {
class Object;
}  // namespace gb

namespace gb::game {

class FieldMessages;
class GameUiController;
class LoadManager;
class MainPlayerController;
class StageNameView;

class WarpSenser : public gb::Component {
public:
    enum class EN_RIDEKIND : int32_t { NONE_SET = -1, RIDEON = 0, RIDEOFF = 1 };
    static constexpr float MOVE_DELAY = 0.6f;     // the cover is up by then
    static constexpr float WARPNG_TIME = 2.0f;    // how long a refusal stays
    // The cover's hold; with the loading image it is the field controller's load time.
    static constexpr float LOAD_TIME = 4.0f;
    static constexpr float PET_OFFSET_X = 2.0f;   // the follower arrives beside the hero

    WarpSenser();

    void OnTriggerEnter2D(gb::Collider2D& other) override;

    // The story closes a passage (with the key of its refusal, or none) and opens it again.
    void PUB_Set_FlagWarpNG(bool setFlag, std::string SetStr);

    // Links.
    MainPlayerController* m_MainPlayerController = nullptr;
    LoadManager* m_LoadManager = nullptr;
    FieldMessages* m_MessageManager = nullptr;
    GameUiController* m_GameUiController = nullptr;
    StageNameView* m_StageNameView = nullptr;

    // Scene data.
    gb::Object* m_MovePos = nullptr;
    EN_RIDEKIND m_RideKind = EN_RIDEKIND::NONE_SET;
    // The speaker of the refusal: a person, or the hero himself.
    gb::Object* m_MeesageTrans = nullptr;
    bool m_FlagWarpNG = false;
    std::string m_StrKeyWarpNG;
    EN_ISLANDNUM m_AreaMove = EN_ISLANDNUM::NONE_SET;
    EN_STAGE_NAME m_STAGE_NAME = EN_STAGE_NAME::NONE;
    bool m_IN_MAP = true;

private:
    void Warp();
    void Refuse();
    void MovePos();
    void WarpNG();
};

}  // namespace gb::game

namespace gb::game {

template <>
struct EnumNames<WarpSenser::EN_RIDEKIND> {
    static constexpr EnumName<WarpSenser::EN_RIDEKIND> names[] = {
        {WarpSenser::EN_RIDEKIND::NONE_SET, "NONE_SET"},
        {WarpSenser::EN_RIDEKIND::RIDEON, "RIDEON"},
        {WarpSenser::EN_RIDEKIND::RIDEOFF, "RIDEOFF"},
    };
};

}  // namespace gb::game
