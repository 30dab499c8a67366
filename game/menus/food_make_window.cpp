/*
 * Runs the mixing of two bag slots into paste, from the choice of materials to the change in the
 * bag. BTN_OpenSelectMatWind sets the side to fill, BTN_SelectMat puts a bag slot there, and once
 * both sides are filled ChooseResult fixes the paste and its limit. BTN_Right and BTN_Left step
 * the quantity, and BTN_Make hands the baits to the food list and takes the units from the bag.
 * The sides hold slot indices, not copies, so amounts are read from the bag afresh through SlotNum
 * and FishOf.
 */
#include "game/menus/food_make_window.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/fish_para.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/menus/bag_slot_views.h"
#include "game/menus/item_pictures.h"
#include "game/menus/keeper_talk.h"
#include "game/menus/main_food_list_window.h"
#include "game/menus/main_item_list_window.h"

namespace gb::game {
namespace {

constexpr gb::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr gb::Color RED{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

FoodMakeWindow::FoodMakeWindow() : Component("FoodMakeWindow") {
    bind_method("PUB_Init", [this] { PUB_Init(); });
    bind_method("PUB_OpenSelect", [this] { PUB_OpenSelect(m_UiMng ? m_UiMng->m_PepCon : nullptr); });
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method_int("BTN_OpenSelectMatWind", [this](int right) { BTN_OpenSelectMatWind(right != 0); });
    bind_method_int("BTN_SelectMat", [this](int id) { BTN_SelectMat(id); });
    bind_method("BTN_Right", [this] { BTN_Right(); });
    bind_method("BTN_Left", [this] { BTN_Left(); });
    bind_method("BTN_MakeCheck", [this] { BTN_MakeCheck(); });
    bind_method("BTN_Make", [this] { BTN_Make(); });
}

void FoodMakeWindow::Start() {
    SetFixedLabels(m_Labels);
}

void FoodMakeWindow::PUB_Init() {
    CopyPicker();
}

// Only two fish of the same extreme size give a special paste: small with small F08, large with
// large F09. Mixed pairs such as small with large, and two middle-sized fish, give F07.
EN_FOOD FoodMakeWindow::PasteOf(int32_t size_right, int32_t size_left) {
    if (size_right == FishPara::SIZE_S && size_left == FishPara::SIZE_S) return EN_FOOD::F08_SP_PASTE;
    if (size_right == FishPara::SIZE_L && size_left == FishPara::SIZE_L) return EN_FOOD::F09_HP_PASTE;
    return EN_FOOD::F07_PASTE;
}

void FoodMakeWindow::PUB_OpenSelect(gb::Component* pepoleController) {
    if (!pepoleController || !m_UiMng) return;
    m_PepCon = pepoleController;
    OfferWorkshop(*m_UiMng, *m_PepCon, EN_SELECTBUTTON::SHOP_FOODMAKE,
                  EN_SELECTBUTTON_TEXT::SELECTBUTTON_FOODMAKE);
}

// Starts from nothing chosen: slot indices kept from an earlier visit could point at other
// materials once the bag has closed a gap.
void FoodMakeWindow::PUB_Open() {
    ClearResult();
    m_MakeLimit = 0;
    m_RBugID = -1;
    m_LBugID = -1;
    ResetCounts();
    SetShown(m_Right.MatImg, false);
    SetShown(m_Right.FishImg, false);
    SetShown(m_Left.MatImg, false);
    SetShown(m_Left.FishImg, false);
    CopyPicker();
    ShowNGPanels(-1);
    if (m_Window) m_Window->open();
}

void FoodMakeWindow::BTN_OpenSelectMatWind(bool right) {
    m_SelectMatModeRight = right;
    // The panels mark the fish of the opposite side. While that side is empty its index is -1,
    // FishOf gives -1 and no panel shows.
    ShowNGPanels(FishOf(right ? m_LBugID : m_RBugID));
    if (m_PasteSelectWindow) m_PasteSelectWindow->open();
}

void FoodMakeWindow::BTN_SelectMat(int32_t id) {
    // A slot whose fish names none (a damaged save) gives no paste.
    if (SlotNum(id) <= 0 || FishOf(id) < 0) return;
    // Only the opposite side is compared, so a side may be refilled from the fish it already
    // holds. A refusal returns before anything changes and leaves the picker open.
    const int32_t other = m_SelectMatModeRight ? m_LBugID : m_RBugID;
    if (FishOf(other) >= 0 && FishOf(other) == FishOf(id)) {
        ShowMessage(EN_STR_KEY_SH_MES::SH54_SAME_FISH_MAT);
        return;
    }
    (m_SelectMatModeRight ? m_RBugID : m_LBugID) = id;
    ShowSide(m_SelectMatModeRight ? m_Right : m_Left, id);
    // The counts were stepped against the former slot's amount, so a new material starts again at
    // 0.
    ResetCounts();
    if (m_RBugID >= 0 && m_LBugID >= 0)
        ChooseResult();
    else
        m_PasteType = -1;
    if (m_PasteSelectWindow) m_PasteSelectWindow->close();
}

void FoodMakeWindow::ChooseResult() {
    // Both slots were checked when chosen; a fish that names none counts as middle-sized.
    const auto size = [this](int32_t slot) {
        const int32_t fish = FishOf(slot);
        return fish < 0 ? FishPara::SIZE_M : FishPara::FishSize[static_cast<size_t>(fish)];
    };
    m_PasteType = static_cast<int32_t>(PasteOf(size(m_RBugID), size(m_LBugID)));
    SetSprite(m_PasteImg, ItemPicture(ItemPara::EN_ITEM::FISHFOOD, m_PasteType));
    SetColor(m_PasteImg, WHITE);
    const std::string name = Localize::Get(Common::GetItemNumKey(ItemPara::EN_ITEM::FISHFOOD, m_PasteType));
    SetText(m_PasteName, name);
    SetText(m_CheckName, name);
    // The room left for this paste: with a maximum of 10 and 7 held, 3 may be made. The outer min
    // keeps the limit at the maximum even if the held count were negative.
    m_MakeLimit = std::min(Common::PRM_MAX_FOOD - FoodHeld(m_PasteType), Common::PRM_MAX_FOOD);
}

void FoodMakeWindow::BTN_Right() {
    if (m_PasteType < 0) {
        ShowMessage(EN_STR_KEY_SH_MES::SH53_NOT_SELECT_MAT);
        return;
    }
    // The two unit counts and m_MakeNum move together, one unit from each side per bait. With 3
    // units on the right and 5 on the left, the fourth press is refused.
    const bool units_left = m_RBugNum < SlotNum(m_RBugID) && m_LBugNum < SlotNum(m_LBugID);
    if (units_left && m_MakeNum + 1 <= m_MakeLimit) {
        ++m_RBugNum;
        ++m_LBugNum;
        ++m_MakeNum;
        ShowCounts(true);
        return;
    }
    // The carrying limit is named first when both limits are reached at once; with no room at all
    // the limit is 0 and the first press says so.
    ShowMessage(m_MakeNum >= m_MakeLimit ? EN_STR_KEY_SH_MES::SH55_LIMIT_HAVE : EN_STR_KEY_SH_MES::SH52_LIMIT_SELECT);
}

void FoodMakeWindow::BTN_Left() {
    if (m_PasteType < 0 || m_MakeNum <= 0) return;
    --m_RBugNum;
    --m_LBugNum;
    --m_MakeNum;
    ShowCounts(false);
}

void FoodMakeWindow::BTN_MakeCheck() {
    if (m_PasteType < 0 || m_MakeNum <= 0) return;
    if (m_PasteCheckWindow) m_PasteCheckWindow->open();
}

void FoodMakeWindow::BTN_Make() {
    MainItemListWindow* bag = m_UiMng ? m_UiMng->m_ItemList : nullptr;
    // Only a chosen quantity of two chosen slots that still hold it is made.
    if (!bag || m_PasteType < 0 || m_MakeNum <= 0 || m_RBugNum > SlotNum(m_RBugID) || m_LBugNum > SlotNum(m_LBugID))
        return;
    // The list is told first, because ClearResult below sets m_PasteType to -1.
    if (m_UiMng->m_FoodList) m_UiMng->m_FoodList->PUB_FoodUpdate(m_PasteType, m_MakeNum);
    // Both flags are taken before any subtraction; afterwards the slots hold other amounts and,
    // once a gap closes, perhaps other materials.
    const bool right_used_up = m_RBugNum == SlotNum(m_RBugID);
    const bool left_used_up = m_LBugNum == SlotNum(m_LBugID);
    for (const auto& [used_up, side] : {std::pair{right_used_up, &m_Right}, std::pair{left_used_up, &m_Left}}) {
        if (!used_up) continue;
        SetShown(side->MatImg, false);
        SetShown(side->FishImg, false);
        ClearResult();
    }
    bag->m_MatInfo[static_cast<size_t>(m_RBugID)].num -= m_RBugNum;
    bag->PUB_UpdateBag(m_RBugID);
    // The bag closes the gap of a slot used up: a later slot moves one place forward.
    if (right_used_up && m_RBugID < m_LBugID) --m_LBugID;
    // With right slot 1 used up and left slot 3, the left material now lies in slot 2, and the
    // units must come off there.
    bag->m_MatInfo[static_cast<size_t>(m_LBugID)].num -= m_LBugNum;
    bag->PUB_UpdateBag(m_LBugID);
    if (left_used_up && m_LBugID < m_RBugID) --m_RBugID;
    // The indices are cleared only now, since the shifts above compare them.
    if (right_used_up) m_RBugID = -1;
    if (left_used_up) m_LBugID = -1;
    ResetCounts();
    CopyPicker();
    ShowNGPanels(-1);
    // m_PasteType is still set only if both slots have units left; the limit is then worked out
    // again from the list's new count.
    if (m_PasteType >= 0) m_MakeLimit = Common::PRM_MAX_FOOD - FoodHeld(m_PasteType);
    m_UiMng->PUB_PlaySE(EN_SE::E22_PAY, 1.0f);
    if (m_PasteCheckWindow) m_PasteCheckWindow->close();
}

void FoodMakeWindow::ClearResult() {
    SetSprite(m_PasteImg, ItemPicture(ItemPara::EN_ITEM::FISHFOOD, static_cast<int32_t>(EN_FOOD::F07_PASTE)));
    SetColor(m_PasteImg, RESULT_NONE_COLOR);
    SetText(m_PasteName, "");
    m_PasteType = -1;
}

void FoodMakeWindow::ResetCounts() {
    m_RBugNum = 0;
    m_LBugNum = 0;
    m_MakeNum = 0;
    ShowCounts(false);
}

// Counts at their limit are drawn red when `mark_limits`; the make button lights from one bait on.
void FoodMakeWindow::ShowCounts(bool mark_limits) {
    SetText(m_Right.NumText, MatNumText(m_RBugNum));
    SetText(m_Left.NumText, MatNumText(m_LBugNum));
    SetText(m_PasteNum, std::to_string(m_MakeNum));
    SetColor(m_Right.NumText, mark_limits && m_RBugNum == SlotNum(m_RBugID) ? RED : WHITE);
    SetColor(m_Left.NumText, mark_limits && m_LBugNum == SlotNum(m_LBugID) ? RED : WHITE);
    SetColor(m_PasteNum, mark_limits && m_MakeNum == m_MakeLimit ? RED : WHITE);
    SetColor(m_MakeBtnAlpa, {1.0f, 1.0f, 1.0f, m_MakeNum > 0 ? 1.0f : MAKE_OFF_ALPHA});
}

// Indexes the bag unchecked: the slot must have passed SlotNum first, as BTN_SelectMat ensures.
void FoodMakeWindow::ShowSide(const ST_SIDE& side, int32_t slot) {
    const ST_MAT_INFO& info = m_UiMng->m_ItemList->m_MatInfo[static_cast<size_t>(slot)];
    const auto mat = static_cast<EN_MAT>(info.type);
    SetSprite(side.MatImg, MatIconPicture(mat));
    SetColor(side.MatImg, MatIconColor(mat));
    SetSprite(side.FishImg, FishPicture(static_cast<EN_KIND_FISH>(info.fish)));
    SetShown(side.MatImg, true);
    SetShown(side.FishImg, true);
}

void FoodMakeWindow::ShowNGPanels(int32_t fish) {
    for (int32_t i = 0; i < static_cast<int32_t>(m_NGPanel.size()); ++i)
        SetShown(m_NGPanel[static_cast<size_t>(i)], fish >= 0 && SlotNum(i) > 0 && FishOf(i) == fish);
}

void FoodMakeWindow::CopyPicker() {
    if (m_UiMng && m_UiMng->m_ItemList)
        CopyBagSlotViews(*m_UiMng->m_ItemList, {m_MatIcons, m_FishIcons, m_MatNumTexts});
}

int32_t FoodMakeWindow::FishOf(int32_t slot) const {
    // A positive SlotNum proves that the controller, the bag and the index are valid, so the next
    // access needs no check of its own.
    if (SlotNum(slot) <= 0) return -1;
    const int32_t fish = m_UiMng->m_ItemList->m_MatInfo[static_cast<size_t>(slot)].fish;
    return fish >= 0 && fish < static_cast<int32_t>(FishPara::FishSize.size()) ? fish : -1;
}

// Gives 0 for a missing bag, an index out of range such as -1, or an unset slot, so callers need
// only test for a positive number.
int32_t FoodMakeWindow::SlotNum(int32_t slot) const {
    const MainItemListWindow* bag = m_UiMng ? m_UiMng->m_ItemList : nullptr;
    if (!bag || slot < 0 || slot >= static_cast<int32_t>(bag->m_MatInfo.size())) return 0;
    const ST_MAT_INFO& info = bag->m_MatInfo[static_cast<size_t>(slot)];
    return info.set ? info.num : 0;
}

int32_t FoodMakeWindow::FoodHeld(int32_t food) const {
    const MainFoodListWindow* list = m_UiMng ? m_UiMng->m_FoodList : nullptr;
    if (!list || food < 0 || food >= static_cast<int32_t>(list->m_FoodNums.size())) return 0;
    return list->m_FoodNums[static_cast<size_t>(food)];
}

void FoodMakeWindow::ShowMessage(EN_STR_KEY_SH_MES mes) {
    if (m_UiMng && m_UiMng->m_ShortMessage)
        m_UiMng->m_ShortMessage->call_method("PUB_ShowMessage", static_cast<int>(mes));
}

}  // namespace gb::game
