/*
 * Sells rods from a fixed recipe table through a list, a recipe window and a confirmation.
 * BTN_OpenMakeWind stores the chosen entry in m_SelectIdx, and BTN_MakeRod and
 * BTN_RodMakeCheckWindow work on that entry. Each of the three looks the materials up again into
 * m_BugMatId, and only the last one takes materials and gold.
 */
#include "game/menus/rod_make_window.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/menus/item_pictures.h"
#include "game/menus/keeper_talk.h"
#include "game/menus/main_item_list_window.h"

namespace gb::game {

RodMakeWindow::RodMakeWindow() : Component("RodMakeWindow") {
    // Keys are added in the order of m_LODType, so one id indexes m_key, m_LODType and m_Recipes
    // alike: id 1 is R05_IRON for 2000 gold. Start and Made index m_key unchecked and rely on all
    // RECIPE_NUM keys being here.
    for (EN_ROD rod : m_LODType)
        m_key.push_back(Common::GetItemNumKey(ItemPara::EN_ITEM::ROD, static_cast<int32_t>(rod)));
    // A call by name carries no person, so the one held by the controller is used; without a
    // controller the null makes PUB_OpenSelect return at once.
    bind_method("PUB_OpenSelect", [this] { PUB_OpenSelect(m_UiMng ? m_UiMng->m_PepCon : nullptr); });
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method_int("BTN_OpenMakeWind", [this](int id) { BTN_OpenMakeWind(id); });
    bind_method("BTN_MakeRod", [this] { BTN_MakeRod(); });
    bind_method("BTN_RodMakeCheckWindow", [this] { BTN_RodMakeCheckWindow(); });
}

void RodMakeWindow::Start() {
    SetFixedLabels(m_Labels);
    for (int32_t id = 0; id < RECIPE_NUM; ++id) {
        SetText(ViewAt(m_ListNameTexts, id), Localize::Get(m_key[static_cast<size_t>(id)]));
        SetSprite(ViewAt(m_ListRodIcons, id),
                  ItemPicture(ItemPara::EN_ITEM::ROD, static_cast<int32_t>(m_LODType[static_cast<size_t>(id)])));
        SetShown(ViewAt(m_ListMakedStmps, id), Made(id));
    }
}

bool RodMakeWindow::Made(int32_t id) const {
    // The count stored under the rod's item key decides; a key never written reads as 0, not made.
    return Common::Get_SlotInt(m_key[static_cast<size_t>(id)], 0) > 0;
}

void RodMakeWindow::PUB_OpenSelect(gb::Component* pepoleController) {
    if (!pepoleController || !m_UiMng) return;
    m_PepCon = pepoleController;
    OfferWorkshop(*m_UiMng, *m_PepCon, EN_SELECTBUTTON::SHOP_RODMAKE,
                  EN_SELECTBUTTON_TEXT::SELECTBUTTON_RODMAKE);
}

void RodMakeWindow::PUB_Open() {
    if (m_ListWind) m_ListWind->open();
}

void RodMakeWindow::BTN_OpenMakeWind(int32_t id) {
    // The range test has to come before Made, which indexes m_key with the id as given.
    if (id < 0 || id >= RECIPE_NUM || Made(id) || !m_UiMng || !m_UiMng->m_ItemList) return;
    m_SelectIdx = id;
    const std::string& key = m_key[static_cast<size_t>(id)];
    const ST_RECIPE& recipe = m_Recipes[static_cast<size_t>(id)];
    SetSprite(m_RodImg, ItemPicture(ItemPara::EN_ITEM::ROD, static_cast<int32_t>(m_LODType[static_cast<size_t>(id)])));
    SetText(m_RodName, Localize::Get(key));
    SetText(m_CheckName, Localize::Get(key));
    SetText(m_RodEffect, Localize::Get(key + std::string(Common::KEY_EF)));
    SetText(m_RodMes, Localize::Get(key + std::string(Common::KEY_MES)));
    SetText(m_RodGold, std::to_string(recipe.Gold) + "G");
    ShowRecipeLines(m_MatLines, recipe);
    // The result is ignored on purpose of display: the window opens even when materials are
    // missing, and ShowRecipeFound colours those lines from the slots.
    FindRecipeSlots(*m_UiMng->m_ItemList, recipe, m_BugMatId);
    ShowRecipeFound(m_MatLines, recipe, m_BugMatId);
    if (m_MakeWind) m_MakeWind->open();
}

void RodMakeWindow::BTN_MakeRod() {
    if (m_SelectIdx < 0 || !m_UiMng || !m_UiMng->m_ItemList) return;
    const ST_RECIPE& recipe = m_Recipes[static_cast<size_t>(m_SelectIdx)];
    // Materials are checked before gold, so a player short of both hears only about the materials.
    if (FindRecipeSlots(*m_UiMng->m_ItemList, recipe, m_BugMatId) >= 0) {
        ShowMessage(EN_STR_KEY_SH_MES::SH101_NOT_MAT);
        return;
    }
    if (m_UiMng->PUB_GetGold() < recipe.Gold) {
        ShowMessage(EN_STR_KEY_SH_MES::SH100_NOT_GOLD);
        return;
    }
    // Nothing has been taken yet; the confirmation window's button does that.
    if (m_CheckWind) m_CheckWind->open();
}

void RodMakeWindow::BTN_RodMakeCheckWindow() {
    if (m_SelectIdx < 0 || !m_UiMng || !m_UiMng->m_ItemList) return;
    const ST_RECIPE& recipe = m_Recipes[static_cast<size_t>(m_SelectIdx)];
    // The bag may have changed since the recipe was checked: check again before taking anything.
    if (FindRecipeSlots(*m_UiMng->m_ItemList, recipe, m_BugMatId) >= 0 || m_UiMng->PUB_GetGold() < recipe.Gold)
        return;
    // Uses the slots the check above has just refreshed; older ones could point at other materials
    // after the bag moved.
    ConsumeRecipe(*m_UiMng->m_ItemList, recipe, m_BugMatId);
    m_UiMng->PUB_UPDGold(-recipe.Gold);
    m_UiMng->PUB_AddRod(static_cast<int32_t>(m_LODType[static_cast<size_t>(m_SelectIdx)]));
    // Start sets the stamps only once, so the new rod's stamp has to be shown here.
    SetShown(ViewAt(m_ListMakedStmps, m_SelectIdx), true);
    if (m_MakeWind) m_MakeWind->close();
    if (m_CheckWind) m_CheckWind->close();
}

void RodMakeWindow::ShowMessage(EN_STR_KEY_SH_MES mes) {
    if (m_UiMng && m_UiMng->m_ShortMessage)
        m_UiMng->m_ShortMessage->call_method("PUB_ShowMessage", static_cast<int>(mes));
}

}  // namespace gb::game
