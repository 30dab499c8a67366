/*
 * Loads the material bag from the save store into m_MatInfo, one record per slot, and mirrors each
 * record into icon, fish and count views that may be absent. PUB_Init must come first: it sizes
 * the records, which ValidSlot measures, then loads them, and only then starts the linked windows
 * that copy the slot views. LoadSlots walks the store and hands each filled slot to LoadSlot for
 * repair and to ShowSlot for display. PUB_Open fills in the fixed labels, and m_MatPageShown
 * decides which page is visible.
 */
#include "game/menus/main_item_list_window.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/foundation/text_keys.h"
#include "game/menus/item_pictures.h"

namespace gb::game {
namespace {

// Limits for the stored material and fish indexes. ShowSlot casts those indexes to enums without a
// check of its own, so LoadSlot has to apply the limits first.
constexpr int32_t MAT_NUM = static_cast<int32_t>(EN_MAT::NUM);
constexpr int32_t FISH_NUM = static_cast<int32_t>(EN_KIND_FISH::NUM);

// A window that copies the slot views made here; it joins the scene later.
void InitLinked(gb::Component* window) {
    // Calling by name spares this code the concrete window types; a window the scene did not link
    // is skipped.
    if (window) window->call_required("PUB_Init");
}

}  // namespace

// A count of 12 becomes "x12".
std::string MatNumText(int32_t num) {
    std::string text = std::to_string(num);
    text.insert(text.begin(), 'x');
    return text;
}

MainItemListWindow::MainItemListWindow() : Component("MainItemListWindow") {
    BindMethods();
}

void MainItemListWindow::BindMethods() {
    bind_method("BTN_RightLeft", [this] { BTN_RightLeft(); });
    bind_method_int("BTN_MatSelect", [this](int id) { BTN_MatSelect(id); });
    bind_method("BTN_TrashRight", [this] { BTN_TrashRight(); });
    bind_method("BTN_TrashLeft", [this] { BTN_TrashLeft(); });
    bind_method("BTN_Trash", [this] { BTN_Trash(); });
    bind_method("BTN_TrashTrue", [this] { BTN_TrashTrue(); });
    bind_method_int("BTN_ImpItemSelect", [this](int id) { BTN_ImpItemSelect(id); });
}

// The views decide when there are any: 24 icons make 24 slots whatever m_SlotNum says, and with no
// icons m_SlotNum applies.
int32_t MainItemListWindow::SlotCount() const {
    return m_MatIcons.empty() ? m_SlotNum : static_cast<int32_t>(m_MatIcons.size());
}

void MainItemListWindow::PUB_Init() {
    // Old records are dropped, so a repeated call reloads the whole bag from the store. A negative
    // m_SlotNum gives an empty bag rather than a huge size.
    m_MatInfo.assign(static_cast<std::size_t>(std::max(SlotCount(), 0)), ST_MAT_INFO{});
    m_MatPageShown = true;
    ShowPages();
    LoadSlots();
    LoadImportantItems();
    InitLinked(m_SellWindow);
    InitLinked(m_FoodMakeWindow);
    InitLinked(m_ItemBoxWindow);
}

// Slots load up to the first empty one; whatever the store holds beyond it is ignored.
void MainItemListWindow::LoadSlots() {
    int32_t idx = 0;
    // Stored counts of 5, 2, 0, 7 fill slots 0 and 1 and stop at slot 2; the 7 is not read.
    for (; ValidSlot(idx); ++idx) {
        const int32_t num = Common::Get_SlotInt(Common::GetIndexKey(Common::KEY_BUGMATNUM, idx), 0);
        if (num <= 0) break;
        LoadSlot(idx, num);
        ShowSlot(idx);
    }
    // Continues from the same idx, so views still showing from an earlier load are hidden too.
    for (; ValidSlot(idx); ++idx)
        HideSlot(idx);
}

// The material and fish index tables, so a damaged value reads as 0 (and the count as at most
// PRM_MAX_MAT); the repaired slot is written back so that store and bag agree.
void MainItemListWindow::LoadSlot(int32_t idx, int32_t num) {
    // The caller has checked that idx is valid and num is above 0; only the upper limit of the
    // count is handled here.
    const std::string type_key = Common::GetIndexKey(Common::KEY_BUGMATTYPE, idx);
    const std::string fish_key = Common::GetIndexKey(Common::KEY_BUGMATFISH, idx);
    ST_MAT_INFO info;
    info.set = true;
    info.type = Common::Get_SlotIndex(type_key, 0, MAT_NUM);
    info.fish = Common::Get_SlotIndex(fish_key, 0, FISH_NUM);
    info.num = num;
    if (num > Common::PRM_MAX_MAT) {
        gb::log::warning("[MainItemListWindow] bag slot " + std::to_string(idx) + " holds " +
                         std::to_string(num) + " units; reading " + std::to_string(Common::PRM_MAX_MAT));
        info.num = Common::PRM_MAX_MAT;
    }
    // Compares the accepted values with the raw stored ones, so an intact slot costs no write.
    const bool repaired = info.num != num || info.type != Common::Get_SlotInt(type_key, 0) ||
                          info.fish != Common::Get_SlotInt(fish_key, 0);
    // The record goes in before the save, because SaveSlot is given only the index.
    m_MatInfo[static_cast<std::size_t>(idx)] = info;
    if (repaired) SaveSlot(idx);
}

void MainItemListWindow::PUB_Open() {
    // These labels do not depend on the bag's contents, so the first opening sets them and later
    // ones return here.
    if (m_Init) return;
    m_Init = true;
    SetText(m_TrashBtnText, Localize::Get(EN_STR_KEY_UI::LBL_ITEM_TRASH));
    SetText(m_TrashCloseText, Localize::Get(EN_STR_KEY_UI::BTN_CLOSE));
    SetText(m_TrashCheckText, Localize::Get(EN_STR_KEY_UI::LBL_ITEM_TRASH_CHECK));
    SetText(m_TrashCheckOkText, Localize::Get(EN_STR_KEY_UI::LBL_ITEM_TRASH));
    SetText(m_TrashCheckCancelText, Localize::Get(EN_STR_KEY_UI::BTN_CANCEL));
    SetText(m_ImpItemCloseText, Localize::Get(EN_STR_KEY_UI::BTN_CLOSE));
}

void MainItemListWindow::BTN_RightLeft() {
    m_MatPageShown = !m_MatPageShown;
    ShowPages();
}

// One flag drives both lists and the tab, so exactly one page is meant to show and the tab names
// that page.
void MainItemListWindow::ShowPages() {
    SetShown(m_MatList, m_MatPageShown);
    SetShown(m_ItmList, !m_MatPageShown);
    SetText(m_PageTabText,
            Localize::Get(m_MatPageShown ? EN_STR_KEY_UI::LBL_ITEM_MAT : EN_STR_KEY_UI::LBL_ITEM_IMP));
}

// The record is indexed without a check, so idx must be a valid slot; the views are optional.
// Picture and colour are both set, since the same icon may have shown another material before.
void MainItemListWindow::ShowSlot(int32_t idx) {
    const ST_MAT_INFO& info = m_MatInfo[static_cast<std::size_t>(idx)];
    const auto mat = static_cast<EN_MAT>(info.type);
    gb::Image* icon = ViewAt(m_MatIcons, idx);
    SetSprite(icon, MatIconPicture(mat));
    SetColor(icon, MatIconColor(mat));
    SetShown(icon, true);
    gb::Image* fish = ViewAt(m_FishIcons, idx);
    SetSprite(fish, FishPicture(static_cast<EN_KIND_FISH>(info.fish)));
    SetShown(fish, true);
    SetShown(ViewAt(m_MatNumTexts, idx), true);
    ShowSlotNum(idx);
}

// Touches the views alone; the record in m_MatInfo keeps its contents.
void MainItemListWindow::HideSlot(int32_t idx) {
    SetShown(ViewAt(m_MatIcons, idx), false);
    SetShown(ViewAt(m_FishIcons, idx), false);
    SetShown(ViewAt(m_MatNumTexts, idx), false);
}

void MainItemListWindow::ShowSlotNum(int32_t idx) {
    const int32_t num = m_MatInfo[static_cast<std::size_t>(idx)].num;
    gb::Text* text = ViewAt(m_MatNumTexts, idx);
    SetText(text, MatNumText(num));
    // The colour is set in both cases, so a count that drops below the maximum loses the full
    // colour again.
    SetColor(text, num >= Common::PRM_MAX_MAT ? FULL_COLOR : NUM_COLOR);
}

void MainItemListWindow::PlaySE(EN_SE se) {
    if (m_GameUiController) m_GameUiController->PUB_PlaySE(se, 1.0f);
}

}  // namespace gb::game
