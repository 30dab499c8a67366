#pragma once
// The shipwright: the recipe of the next ship (the row is the number of ships held), built for
// gold and materials after a confirmation; the first ship opens chapter 4, the second is built
// inside the story's ship chapter, and no third is ever offered.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/text_keys.h"
#include "game/menus/fixed_labels.h"
#include "game/menus/recipe_materials.h"

namespace gb {
class Image;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class NewItemWindow;

class ShipMakeWindow : public gb::Component {
public:
    static constexpr int32_t SHIP_RECIPES = GameUiController::SHIP_NUM - 1;
    static constexpr std::array<ST_RECIPE, SHIP_RECIPES> m_Recipes = {{
        GoldOnly(650),
        {2400,
         {EN_MAT::MAT_N010_1_C, EN_MAT::MAT_N007_1_C, EN_MAT::MAT_N013_1_D, EN_MAT::MAT_N021_2_C},
         {30, 5, 15, 10}},
        GoldOnly(6000),
        GoldOnly(10000),
        GoldOnly(30000),
    }};
    // The story's finished-event counter from which the second ship is offered.
    static constexpr int32_t SECOND_SHIP_FIN_EV = 7;
    // The story's sequence counter in its ship chapter: materials or gold missing, ship paid.
    static constexpr int32_t STORY_NG_MAT = 2;
    static constexpr int32_t STORY_NG_GOLD = 3;
    static constexpr int32_t STORY_PAID = 10;

    ShipMakeWindow();

    void Start() override;

    // The shipwright's talk: the offer of the next ship, or his word that there is none. While
    // the story's ship chapter holds the window, only the story's own call is answered.
    void PUB_OpenSelect(gb::Component* pepoleController, bool flagStoryCall);
    void PUB_Open();
    void BTN_MakeShip();
    void BTN_ShipMakeCheckWindow();
    // Runs when the window closes.
    void PUB_Close();
    void PUB_ActFlagStory(bool setflag) { m_ActFlagStory = setflag; }
    bool PUB_GetActFlagStory() const { return m_ActFlagStory; }
    void PUB_SetShipKey(int32_t ShipIdx);
    int32_t PUB_Get_ShipIdx() const { return m_ShipIdx; }
    // Whether the shipwright offers the next ship now.
    bool Check_NextShipMake() const;

    int32_t m_ShipIdx = 0;
    bool m_ActFlagStory = false;
    std::array<int32_t, RECIPE_COLUMNS> m_BugMatId{-1, -1, -1, -1};

    gb::Image* m_ShipImg = nullptr;
    gb::Text* m_ShipName = nullptr;
    gb::Text* m_ShipMes = nullptr;
    gb::Text* m_ShipGold = nullptr;
    std::vector<ST_RECIPE_LINE> m_MatLines;
    gb::Text* m_CheckName = nullptr;
    FixedLabels m_Labels;

    gb::WindowControl* m_Window = nullptr;
    gb::WindowControl* m_CheckWind = nullptr;
    GameUiController* m_UiMng = nullptr;
    NewItemWindow* m_NewItem = nullptr;
    // The shipwright who spoke last: he says why an order failed.
    gb::Component* m_PepCon = nullptr;

private:
    bool HasNextShip() const { return m_ShipIdx >= 0 && m_ShipIdx < SHIP_RECIPES; }
    const ST_RECIPE& Recipe() const { return m_Recipes[static_cast<size_t>(m_ShipIdx)]; }
    void SetShipData();
    void Consume();
    void MakeFailed(bool gold_missing);
    void StorySequence(int32_t n);
};

}  // namespace gb::game
