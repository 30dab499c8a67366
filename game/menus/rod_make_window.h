#pragma once
// The rod maker: a fixed list of recipes, each a rod for gold and materials; a rod already owned
// is stamped as made and cannot be chosen. The recipe shows the missing parts in red, and
// making asks for confirmation before anything is taken.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/common_enums.h"
#include "game/foundation/text_keys.h"
#include "game/menus/fixed_labels.h"
#include "game/menus/recipe_materials.h"

namespace gb {
class Image;
class Object;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class GameUiController;

class RodMakeWindow : public gb::Component {
public:
    static constexpr int32_t RECIPE_NUM = 7;
    // Entry i makes rod m_LODType[i] from m_Recipes[i].
    static constexpr std::array<EN_ROD, RECIPE_NUM> m_LODType = {
        EN_ROD::R04_HORN, EN_ROD::R05_IRON,   EN_ROD::R06_FRAME, EN_ROD::R07_ICE,
        EN_ROD::R08_BOLT, EN_ROD::R10_MACINE, EN_ROD::R12_SWORD,
    };
    static constexpr std::array<ST_RECIPE, RECIPE_NUM> m_Recipes = {{
        {1000,
         {EN_MAT::MAT_N003_1_D, EN_MAT::MAT_N009_1_D, EN_MAT::MAT_N005_1_D, EN_MAT::MAT_N005_2_C},
         {50, 50, 50, 20}},
        GoldOnly(2000),
        GoldOnly(4500),
        GoldOnly(6500),
        GoldOnly(6500),
        GoldOnly(9999),
        GoldOnly(99999),
    }};

    RodMakeWindow();

    void Start() override;

    // The rod maker's talk: his welcome and the offer of the recipes.
    void PUB_OpenSelect(gb::Component* pepoleController);
    void PUB_Open();
    void BTN_OpenMakeWind(int32_t id);
    void BTN_MakeRod();
    void BTN_RodMakeCheckWindow();

    std::vector<std::string> m_key;
    int32_t m_SelectIdx = -1;
    std::array<int32_t, RECIPE_COLUMNS> m_BugMatId{-1, -1, -1, -1};

    // List views, per entry; each may be missing.
    std::vector<gb::Text*> m_ListNameTexts;
    std::vector<gb::Image*> m_ListRodIcons;
    std::vector<gb::Object*> m_ListMakedStmps;
    // The recipe window.
    gb::Image* m_RodImg = nullptr;
    gb::Text* m_RodName = nullptr;
    gb::Text* m_RodEffect = nullptr;
    gb::Text* m_RodMes = nullptr;
    gb::Text* m_RodGold = nullptr;
    std::vector<ST_RECIPE_LINE> m_MatLines;
    gb::Text* m_CheckName = nullptr;
    FixedLabels m_Labels;

    gb::WindowControl* m_ListWind = nullptr;
    gb::WindowControl* m_MakeWind = nullptr;
    gb::WindowControl* m_CheckWind = nullptr;
    GameUiController* m_UiMng = nullptr;
    gb::Component* m_PepCon = nullptr;  // the rod maker who spoke last

private:
    bool Made(int32_t id) const;
    void ShowMessage(EN_STR_KEY_SH_MES mes);
};

}  // namespace gb::game
