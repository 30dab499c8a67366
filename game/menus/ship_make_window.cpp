/*
 * Builds the hero's next ship for gold and materials. m_ShipIdx is both the number of ships held
 * and the row of the next recipe, so HasNextShip must hold before Recipe is used. SetShipData
 * writes the row's texts, PUB_Open colours them by what the bag holds, and BTN_MakeShip checks the
 * cost. An ordinary order then waits for BTN_ShipMakeCheckWindow, while with one ship held the
 * outcome goes to the story as a sequence number.
 */
#include "game/menus/ship_make_window.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/common.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/menus/item_pictures.h"
#include "game/menus/keeper_talk.h"
#include "game/menus/main_item_list_window.h"
#include "game/menus/new_item_window.h"

namespace gb::game {

ShipMakeWindow::ShipMakeWindow() : Component("ShipMakeWindow") {
    bind_method("PUB_OpenSelect", [this] { PUB_OpenSelect(m_UiMng ? m_UiMng->m_PepCon : nullptr, false); });
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method("BTN_MakeShip", [this] { BTN_MakeShip(); });
    bind_method("BTN_ShipMakeCheckWindow", [this] { BTN_ShipMakeCheckWindow(); });
    bind_method("PUB_Close", [this] { PUB_Close(); });
    bind_method_int("PUB_ActFlagStory", [this](int flag) { PUB_ActFlagStory(flag != 0); });
    bind_method_int("PUB_SetShipKey", [this](int idx) { PUB_SetShipKey(idx); });
}

void ShipMakeWindow::Start() {
    // Read before SetShipData, which picks the recipe by it; an unset slot gives 0, the first
    // ship.
    m_ShipIdx = Common::Get_SlotInt(Common::KEY_IMPORTANT_GETSHIP, 0);
    SetFixedLabels(m_Labels);
    SetShipData();
}

void ShipMakeWindow::PUB_SetShipKey(int32_t ShipIdx) {
    m_ShipIdx = ShipIdx;
    SetShipData();
}

bool ShipMakeWindow::Check_NextShipMake() const {
    // With one ship held the offer waits for the story: a counter of 6 is refused, 7 is accepted.
    if (m_ShipIdx == 1) return Common::Get_SlotInt(Common::KEY_FINEVCPNUM, 0) >= SECOND_SHIP_FIN_EV;
    if (m_ShipIdx == 2) return false;
    return HasNextShip();
}

void ShipMakeWindow::SetShipData() {
    if (!HasNextShip()) return;
    // Names and pictures count ships from 1 while recipes count from 0: with m_ShipIdx 0 the key
    // ends in "1", the picture is number 1 and the price is "650G".
    const std::string key = std::string(Common::KEY_IMPORTANT_GETSHIP) + std::to_string(m_ShipIdx + 1);
    SetText(m_ShipName, Localize::Get(key));
    SetText(m_CheckName, Localize::Get(key));
    SetText(m_ShipMes, Localize::Get(key + std::string(Common::KEY_MES)));
    SetSprite(m_ShipImg, ShipPicture(m_ShipIdx + 1));
    SetText(m_ShipGold, std::to_string(Recipe().Gold) + "G");
    ShowRecipeLines(m_MatLines, Recipe());
    // Has to follow ShowRecipeLines, which blanks the name of an empty column; the first line then
    // says that no materials are needed.
    if (Recipe().Mats[0] == EN_MAT::NULL_ && !m_MatLines.empty())
        SetText(m_MatLines[0].Name, Localize::Get(EN_STR_KEY_UI::LBL_SHIP_MAT_NONE));
}

void ShipMakeWindow::PUB_OpenSelect(gb::Component* pepoleController, bool flagStoryCall) {
    if (!pepoleController || !m_UiMng) return;
    // Remembered even if the call is then ignored for the story, because MakeFailed speaks through
    // this person.
    m_PepCon = pepoleController;
    if (m_ActFlagStory && !flagStoryCall) return;
    if (Check_NextShipMake())
        OfferWorkshop(*m_UiMng, *m_PepCon, EN_SELECTBUTTON::SHOP_SHIPMAKE,
                      EN_SELECTBUTTON_TEXT::SELECTBUTTON_SHIPMAKE);
    else
        KeeperSays(*m_PepCon, EN_STR_KEY_MES_SPECIAL::SPECIALPP_SHIPNOMAKE);
}

void ShipMakeWindow::PUB_Open() {
    if (!HasNextShip() || !m_UiMng || !m_UiMng->m_ItemList) return;
    // Looked up at each opening, since the bag may have changed since SetShipData wrote the lines.
    FindRecipeSlots(*m_UiMng->m_ItemList, Recipe(), m_BugMatId);
    ShowRecipeFound(m_MatLines, Recipe(), m_BugMatId);
    if (m_Window) m_Window->open();
}

void ShipMakeWindow::BTN_MakeShip() {
    if (!HasNextShip() || !m_UiMng || !m_UiMng->m_ItemList) return;
    // Materials come before gold here too, so with both short the failure reported is the
    // materials.
    if (FindRecipeSlots(*m_UiMng->m_ItemList, Recipe(), m_BugMatId) >= 0) {
        MakeFailed(false);
        return;
    }
    if (m_UiMng->PUB_GetGold() < Recipe().Gold) {
        MakeFailed(true);
        return;
    }
    if (m_ShipIdx == 1) {
        // Inside the story's ship chapter the story builds and announces the ship.
        Consume();
        // m_ShipIdx stays at 1 here; only the payment is made and the story receives 10.
        StorySequence(STORY_PAID);
        return;
    }
    if (m_CheckWind) m_CheckWind->open();
}

void ShipMakeWindow::MakeFailed(bool gold_missing) {
    // Closed first, so the story or the shipwright's words follow without the window in front.
    if (m_Window) m_Window->close();
    if (m_ShipIdx == 1) {
        StorySequence(gold_missing ? STORY_NG_GOLD : STORY_NG_MAT);
        return;
    }
    const auto line =
        gold_missing ? EN_STR_KEY_MES_SPECIAL::SPECIALPP_NGGOLD : EN_STR_KEY_MES_SPECIAL::SPECIALPP_NGMAT;
    if (m_PepCon) KeeperSays(*m_PepCon, line);
}

// Callers must have checked the controller and the bag, and filled m_BugMatId with a successful
// search just before. It also has to run before m_ShipIdx changes, as Recipe reads that.
void ShipMakeWindow::Consume() {
    ConsumeRecipe(*m_UiMng->m_ItemList, Recipe(), m_BugMatId);
    m_UiMng->PUB_UPDGold(-Recipe().Gold);
}

void ShipMakeWindow::BTN_ShipMakeCheckWindow() {
    if (!HasNextShip() || !m_UiMng || !m_UiMng->m_ItemList) return;
    // The bag or the purse may have changed since the check: nothing is taken without all of it.
    if (FindRecipeSlots(*m_UiMng->m_ItemList, Recipe(), m_BugMatId) >= 0 || m_UiMng->PUB_GetGold() < Recipe().Gold)
        return;
    Consume();
    // Taken after Consume and stored in m_ShipIdx later: raising the index first would charge the
    // first ship at the second's 2400 gold instead of 650.
    const int32_t ship = m_ShipIdx + 1;
    if (m_CheckWind) m_CheckWind->close();
    if (m_Window) m_Window->close();
    m_UiMng->PUB_ShipUpdate(ship);
    m_ShipIdx = ship;
    // After the ship is the hero's, so the captain's post sees it and stops ferrying.
    if (ship == 1 && m_UiMng->m_StoryManager) m_UiMng->m_StoryManager->call_method("PUB_StoryMainEvent_Cp4_Init");
    if (m_NewItem) m_NewItem->PUB_Open_IMPORTANT_ITEM(Common::EN_IMPORTANT_ITEMKIND::GETSHIP, ship);
}

void ShipMakeWindow::PUB_Close() {
    // Rewrites the texts for the current m_ShipIdx, because PUB_Open only recolours the lines.
    SetShipData();
}

void ShipMakeWindow::StorySequence(int32_t n) {
    if (m_UiMng && m_UiMng->m_StoryManager) m_UiMng->m_StoryManager->call_method("PUB_StorySeq_SetCntSequence", n);
}

}  // namespace gb::game
