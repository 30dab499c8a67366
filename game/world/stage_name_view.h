#pragma once
// The banner that names the place the hero reaches: a line fills in under the name, the name
// slides up into view, stays about a second and slides away. Islands on arrival, sea areas
// while sailing, and the title of the frog battle.
#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/foundation/common_enums.h"
#include "game/foundation/text_keys.h"

namespace gb {
class Image;
class Object;
class Text;
}  // namespace gb

namespace gb::game {

class GameUiController;

class StageNameView : public gb::Component {
public:
    // Warp sensors find the banner by this object name.
    static constexpr std::string_view OBJECT_NAME = "StageNameTag";
    static constexpr float LINE_FILL_TIME = 0.5f;
    static constexpr float NAME_IN_AT = 0.5f;
    static constexpr float NAME_OUT_AT = 1.5f;
    static constexpr float LINE_EMPTY_AT = 1.8f;
    static constexpr float SLIDE_TIME = 0.3f;
    static constexpr int32_t NO_AREA = -1;
    static constexpr std::array<EN_STAGE_NAME, 13> String_EN_ISLANDNUM{
        EN_STAGE_NAME::LAND_201_FIRSTLAND,  EN_STAGE_NAME::LAND_102_COSAK,
        EN_STAGE_NAME::LAND_303_DADAN,      EN_STAGE_NAME::LAND_303_JYANGLE,
        EN_STAGE_NAME::LAND_404_PADOK,      EN_STAGE_NAME::LAND_405_UNDER_SEA,
        EN_STAGE_NAME::LAND_202_HUTAGOLAND, EN_STAGE_NAME::LAND_202_IKADA_HOUSE,
        EN_STAGE_NAME::LAND_203_ROCK_SITE,  EN_STAGE_NAME::LAND_203_OASIS,
        EN_STAGE_NAME::LAND_103_SUNDLAND,   EN_STAGE_NAME::LAND_103_SUNDLAND,
        EN_STAGE_NAME::LAND_201_SICRET_HOLE};

    StageNameView();

    // Scene data.
    gb::Image* m_Line = nullptr;
    gb::Text* m_STName = nullptr;
    gb::Object* m_NameRect = nullptr;
    GameUiController* m_GameUiController = nullptr;
    gb::Vec2 m_InitPos{0.0f, -70.0f};

    int32_t m_AreaIdx = 0;
    bool m_FlagLoad = false;
    bool m_APPWake = false;
    EN_STAGE_NAME m_OLD_DispName = EN_STAGE_NAME::NONE;

    void Start() override;

    void PUB_IslandShow(EN_ISLANDNUM island, bool FlagLoad, bool APPWake);
    void PUB_Show(EN_STAGE_NAME name);
    void PUB_OtherShow(EN_STAGE_NAME name, bool FlagLoad);
    void PUB_AreaSenser(EN_STAGE_NAME name);
    void PUB_ClearAreaidx() { m_AreaIdx = NO_AREA; }
    void PUB_VSShow(EN_VS_NAME name);

private:
    float WaitingTime();
    void Banner(const std::string& text);
};

}  // namespace gb::game
