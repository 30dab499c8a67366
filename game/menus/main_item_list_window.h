#pragma once
// The hero's material bag and its important items. The bag is the storage every economic
// operation goes through (catch, sale, crafting, item box): a run of slots from slot 0, each
// one material with up to PRM_MAX_MAT units, written to the save store at every change. It is
// also the item-list panel of the menu, with a materials page (and discarding) and an
// important-items page. Every view is scene-set and may be absent; the storage works without.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/foundation/common.h"
#include "game/foundation/fish_kinds.h"
#include "game/foundation/materials.h"
#include "game/foundation/sound_ids.h"
#include "game/menus/mat_info.h"

namespace gb {
class Image;
class Object;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class GameUiController;

class MainItemListWindow : public gb::Component {
public:
    // The game's bag: the slots of its materials page.
    static constexpr int32_t SLOT_NUM = 30;
    static constexpr gb::Color FULL_COLOR{1.0f, 0.0f, 0.0f, 1.0f};  // a count of PRM_MAX_MAT or more
    static constexpr gb::Color NUM_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

    MainItemListWindow();

    void PUB_Init();
    void PUB_Open();

    // Stores one unit of each material of a catch; a NULL_ entry ends the list.
    void PUB_GetMat(const std::array<EN_MAT, Common::PRM_MAX_MAT_KIND>& mats, EN_KIND_FISH fish);
    // Stores `num` units of the box slot's material; returns the units that found no room.
    int32_t PUB_AddMat(const ST_MAT_INFO& box_mat, int32_t num);
    // The first slot holding at least `num` units of `mat`, or -1.
    int32_t PUB_BugMat(EN_MAT mat, int32_t num) const;
    // Saves the count a caller wrote into m_MatInfo[idx]; empties the slot at 0 or less.
    void PUB_UpdateBag(int32_t idx);

    void PUB_GoldenFlogUse(int32_t use_num);
    int32_t PUB_GetGoldenFlog() const { return m_GoldenFlogNum; }
    void PUB_SetShipKey(int32_t key);
    void PUB_UpdateImpItemGUI(EN_IMP_ITEM type, int32_t idx);

    void BTN_RightLeft();
    void BTN_MatSelect(int32_t id);
    void BTN_TrashRight();
    void BTN_TrashLeft();
    void BTN_Trash();
    void BTN_TrashTrue();
    void BTN_ImpItemSelect(int32_t id);

    // One record per slot; read (and counts written) by the sell, crafting and box windows.
    std::vector<ST_MAT_INFO> m_MatInfo;
    // The number of slots when the scene sets no slot views.
    int32_t m_SlotNum = SLOT_NUM;

    // Slot views, one of each per slot.
    std::vector<gb::Image*> m_MatIcons;
    std::vector<gb::Image*> m_FishIcons;
    std::vector<gb::Text*> m_MatNumTexts;

    // Pages and their tab label.
    gb::Object* m_MatList = nullptr;
    gb::Object* m_ItmList = nullptr;
    gb::Text* m_PageTabText = nullptr;
    bool m_MatPageShown = true;

    // Important items, by EN_IMP_ITEM.
    std::vector<gb::Object*> m_ItmPanels;
    std::vector<gb::Image*> m_ImpItmImgs;
    int32_t m_ShipIdx = 0;
    int32_t m_GoldenFlogNum = -1;  // -1: never had one
    gb::Text* m_GoldeFlogNumText = nullptr;
    gb::WindowControl* m_ImpItemWind = nullptr;
    gb::Image* m_ImpItemImg = nullptr;
    gb::Text* m_ImpItemName = nullptr;
    gb::Text* m_ImpItemMes = nullptr;
    gb::Text* m_ImpItemCloseText = nullptr;

    // Discarding.
    int32_t m_TrashMatId = 0;
    int32_t m_TrashMatNum = 0;
    gb::WindowControl* m_TrashWind = nullptr;
    gb::WindowControl* m_TrashCheckWind = nullptr;
    gb::Image* m_TrashMatImg = nullptr;
    gb::Text* m_TrashMatName = nullptr;
    gb::Text* m_TrashHaveNumText = nullptr;
    gb::Text* m_TrashNumText = nullptr;
    gb::Text* m_TrashBtnText = nullptr;
    gb::Text* m_TrashCloseText = nullptr;
    gb::Text* m_TrashCheckText = nullptr;
    gb::Text* m_TrashCheckOkText = nullptr;
    gb::Text* m_TrashCheckCancelText = nullptr;

    bool m_Init = false;  // the fixed labels are set

    // Scene links.
    GameUiController* m_GameUiController = nullptr;
    // Windows that copy the slot views at start, reached through their PUB_Init.
    gb::Component* m_SellWindow = nullptr;
    gb::Component* m_FoodMakeWindow = nullptr;
    gb::Component* m_ItemBoxWindow = nullptr;

private:
    void BindMethods();
    int32_t SlotCount() const;
    bool ValidSlot(int32_t idx) const { return idx >= 0 && idx < static_cast<int32_t>(m_MatInfo.size()); }
    void LoadSlots();
    void LoadSlot(int32_t idx, int32_t num);
    void LoadImportantItems();

    // One unit into the first slot with room for it; false when the bag has none.
    bool PlaceUnit(EN_MAT mat, EN_KIND_FISH fish);
    void FillSlot(int32_t idx, const ST_MAT_INFO& info);
    void SaveSlot(int32_t idx) const;
    void SaveSlotNum(int32_t idx) const;
    void EmptySlotAndCloseGap(int32_t idx);
    void ClearSlot(int32_t idx);

    // Views of slot idx: all three shown with its pictures and count, or all hidden.
    void ShowSlot(int32_t idx);
    void HideSlot(int32_t idx);
    void ShowSlotNum(int32_t idx);

    void AddGoldenFlog();
    void ShowGoldenFlogNum();
    void ShowImpPanel(EN_IMP_ITEM item, bool shown);
    void ShowShipPicture(int32_t ship);
    void ShowPages();
    void ShowTrashNum();
    void PlaySE(EN_SE se);
};

// "x" + count, the way every material count is shown.
std::string MatNumText(int32_t num);

}  // namespace gb::game
