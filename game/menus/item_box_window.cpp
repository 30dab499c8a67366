/*
 * Keeps the storage grid in m_BoxMatInfo, draws it, saves each changed slot and moves units
 * between it and the bag. Start loads the saved slots; BTN_SelectBoxMat then picks the box slot
 * that Box() refers to in the later steps. Taking out runs from BTN_Output through its quantity
 * buttons to BTN_BoxOutput; putting in runs from BTN_Input through BTN_SelectBugMat and its
 * quantity buttons to BTN_BoxInput. The button alphas only show what is possible, so the handlers
 * test slot and quantity again before they move units.
 */
#include "game/menus/item_box_window.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/enum_names.h"
#include "game/foundation/fish_kinds.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/menus/bag_slot_views.h"
#include "game/menus/item_pictures.h"
#include "game/menus/keeper_talk.h"
#include "game/menus/main_item_list_window.h"

namespace gb::game {
namespace {

constexpr gb::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr gb::Color RED{1.0f, 0.0f, 0.0f, 1.0f};

void Open(gb::WindowControl* window) {
    if (window) window->open();
}

void Close(gb::WindowControl* window) {
    if (window) window->close();
}

void ShowUsable(gb::Image* button, bool usable) {
    SetColor(button, {1.0f, 1.0f, 1.0f, usable ? ItemBoxWindow::BTN_ON_ALPHA : ItemBoxWindow::BTN_OFF_ALPHA});
}

// Each box slot has its own entries in the save, told apart by the index after the key: slot 12
// appends "12".
std::string SlotKey(std::string_view key, int32_t idx) {
    return std::string(key) + std::to_string(idx);
}

bool KnownMat(int32_t type) {
    return type >= 0 && type < static_cast<int32_t>(EN_MAT::NUM);
}

}  // namespace

ItemBoxWindow::ItemBoxWindow() : Component("ItemBoxWindow") {
    bind_method("PUB_Init", [this] { PUB_Init(); });
    bind_method("PUB_OpenSelect", [this] { PUB_OpenSelect(m_UiMng ? m_UiMng->m_PepCon : nullptr); });
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method_int("BTN_SelectBoxMat", [this](int id) { BTN_SelectBoxMat(id); });
    bind_method("BTN_Output", [this] { BTN_Output(); });
    bind_method("BTN_OutputRight", [this] { BTN_OutputRight(); });
    bind_method("BTN_OutputLeft", [this] { BTN_OutputLeft(); });
    bind_method("BTN_BoxOutput", [this] { BTN_BoxOutput(); });
    bind_method("BTN_Input", [this] { BTN_Input(); });
    bind_method_int("BTN_SelectBugMat", [this](int id) { BTN_SelectBugMat(id); });
    bind_method("BTN_InputRight", [this] { BTN_InputRight(); });
    bind_method("BTN_InputLeft", [this] { BTN_InputLeft(); });
    bind_method("BTN_BoxInput", [this] { BTN_BoxInput(); });
}

void ItemBoxWindow::Start() {
    SetFixedLabels(m_Labels);
    // The slot views decide how many slots there are; m_BoxSlotNum counts only without them. A
    // negative number gives no slots.
    const int32_t slots = m_BoxMatIcons.empty() ? m_BoxSlotNum : static_cast<int32_t>(m_BoxMatIcons.size());
    m_BoxMatInfo.assign(static_cast<size_t>(std::max(slots, 0)), ST_MAT_INFO{});
    for (int32_t i = 0; i < slots; ++i)
        LoadSlot(i);
}

// A stored slot naming no material (a damaged save) loads empty.
void ItemBoxWindow::LoadSlot(int32_t idx) {
    ST_MAT_INFO& info = m_BoxMatInfo[static_cast<size_t>(idx)];
    const int32_t num = Common::Get_SlotInt(SlotKey(Common::KEY_BOXMATNUM, idx), 0);
    const int32_t type = Common::Get_SlotInt(SlotKey(Common::KEY_BOXMATTYPE, idx), 0);
    const int32_t fish = Common::Get_SlotInt(SlotKey(Common::KEY_BOXMATFISH, idx), 0);
    // A fish out of range is moved to the nearest valid one and an excess count is cut to
    // PRM_MAX_MAT, so the material itself is not lost.
    if (num > 0 && KnownMat(type))
        info = {true, std::clamp(fish, 0, static_cast<int32_t>(EN_KIND_FISH::NUM) - 1), type,
                std::min(num, Common::PRM_MAX_MAT)};
    ShowBoxSlot(idx);
}

void ItemBoxWindow::ShowBoxSlot(int32_t idx) {
    const ST_MAT_INFO& info = m_BoxMatInfo[static_cast<size_t>(idx)];
    gb::Image* mat = ViewAt(m_BoxMatIcons, idx);
    gb::Image* fish = ViewAt(m_BoxFishIcons, idx);
    gb::Text* num = ViewAt(m_BoxMatNumTexts, idx);
    SetShown(mat, info.set);
    SetShown(fish, info.set);
    SetShown(num, info.set);
    SetColor(num, info.set && info.num >= Common::PRM_MAX_MAT ? RED : WHITE);
    // An unset record has no picture to look up; its views are already hidden above.
    if (!info.set) return;
    SetSprite(mat, MatIconPicture(static_cast<EN_MAT>(info.type)));
    SetColor(mat, MatIconColor(static_cast<EN_MAT>(info.type)));
    SetSprite(fish, FishPicture(static_cast<EN_KIND_FISH>(info.fish)));
    SetText(num, MatNumText(info.num));
}

// An empty slot is written as zeros, not left alone, or its former material would come back at the
// next load; LoadSlot reads a count of 0 as empty.
void ItemBoxWindow::SaveBoxSlot(int32_t idx) const {
    const ST_MAT_INFO& info = m_BoxMatInfo[static_cast<size_t>(idx)];
    Common::Set_SlotInt(SlotKey(Common::KEY_BOXMATNUM, idx), info.set ? info.num : 0);
    Common::Set_SlotInt(SlotKey(Common::KEY_BOXMATTYPE, idx), info.set ? info.type : 0);
    Common::Set_SlotInt(SlotKey(Common::KEY_BOXMATFISH, idx), info.set ? info.fish : 0);
}

void ItemBoxWindow::PUB_Init() {
    CopyBag();
}

void ItemBoxWindow::PUB_OpenSelect(gb::Component* pepoleController) {
    if (!pepoleController || !m_UiMng) return;
    m_PepCon = pepoleController;
    OfferWorkshop(*m_UiMng, *m_PepCon, EN_SELECTBUTTON::SHOP_ITEMBOX,
                  EN_SELECTBUTTON_TEXT::SELECTBUTTON_ITEMBOX);
}

void ItemBoxWindow::PUB_Open() {
    CopyBag();
    Open(m_BoxWindow);
}

void ItemBoxWindow::BTN_SelectBoxMat(int32_t id) {
    if (!ValidBox(id)) return;
    m_SelectBoxIdx = id;
    const ST_MAT_INFO& box = Box();
    // Units can go in unless the slot is full; they can come out only if it holds something.
    ShowUsable(m_BoxCheckInBtnAlp, !box.set || box.num < Common::PRM_MAX_MAT);
    ShowUsable(m_BoxCheckOutBtnAlp, box.set);
    Open(m_BoxCheckWindow);
}

void ItemBoxWindow::BTN_Output() {
    if (!ValidBox(m_SelectBoxIdx) || !Box().set) {
        PlaySE(EN_SE::E14_GUI_WAITE);
        return;
    }
    m_OutMatNum = 0;
    ShowMat(m_OutMatImg, m_OutMatName, m_OutHaveText, Box());
    SetText(m_OutNumText, "0");
    ShowUsable(m_OutputBtnAlp, false);
    Open(m_OutputWindow);
}

// The quantity wraps around at both ends, between 0 and the box slot's count.
void ItemBoxWindow::BTN_OutputRight() {
    if (!ValidBox(m_SelectBoxIdx) || !Box().set) return;
    // With 5 units in the box the steps run 0, 1, up to 5, then back to 0.
    m_OutMatNum = m_OutMatNum + 1 > Box().num ? 0 : m_OutMatNum + 1;
    SetText(m_OutNumText, std::to_string(m_OutMatNum));
    ShowUsable(m_OutputBtnAlp, m_OutMatNum > 0);
}

void ItemBoxWindow::BTN_OutputLeft() {
    if (!ValidBox(m_SelectBoxIdx) || !Box().set) return;
    // Stepping down from 0 jumps to the slot's whole count, so one press selects everything.
    m_OutMatNum = m_OutMatNum - 1 < 0 ? Box().num : m_OutMatNum - 1;
    SetText(m_OutNumText, std::to_string(m_OutMatNum));
    ShowUsable(m_OutputBtnAlp, m_OutMatNum > 0);
}

void ItemBoxWindow::BTN_BoxOutput() {
    MainItemListWindow* bag = Bag();
    if (m_OutMatNum <= 0 || !bag || !ValidBox(m_SelectBoxIdx) || !Box().set || m_OutMatNum > Box().num) {
        PlaySE(EN_SE::E14_GUI_WAITE);
        return;
    }
    // PUB_AddMat gives back the units that did not fit, and they are added to the box again: 8
    // held, 5 taken out and 2 returned leave 8 - 5 + 2 = 5.
    const int32_t returned = bag->PUB_AddMat(Box(), m_OutMatNum);
    CopyBag();
    Box().num = Box().num - m_OutMatNum + returned;
    // A default record has set false, which frees the slot for a different material.
    if (Box().num <= 0) Box() = ST_MAT_INFO{};
    ShowBoxSlot(m_SelectBoxIdx);
    SaveBoxSlot(m_SelectBoxIdx);
    m_OutMatNum = 0;
    PlaySE(EN_SE::E23_INOUT);
    Close(m_OutputWindow);
    Close(m_BoxCheckWindow);
}

void ItemBoxWindow::BTN_Input() {
    MainItemListWindow* bag = Bag();
    if (!bag || !ValidBox(m_SelectBoxIdx) || (Box().set && Box().num > Common::PRM_MAX_MAT - 1)) {
        PlaySE(EN_SE::E14_GUI_WAITE);
        return;
    }
    // An empty box slot takes any material, so no overlay shows; otherwise bag slots of another
    // type are covered. The fish is not compared.
    for (int32_t i = 0; i < static_cast<int32_t>(m_BugMatNGs.size()); ++i) {
        const bool other = i < static_cast<int32_t>(bag->m_MatInfo.size()) && bag->m_MatInfo[static_cast<size_t>(i)].set &&
                           bag->m_MatInfo[static_cast<size_t>(i)].type != Box().type;
        SetShown(m_BugMatNGs[static_cast<size_t>(i)], Box().set && other);
    }
    Open(m_BugWindow);
}

void ItemBoxWindow::BTN_SelectBugMat(int32_t id) {
    MainItemListWindow* bag = Bag();
    // BagNum comes first: it is 0 without a bag or for a bad index, and the short circuit then
    // keeps the type test from reaching bag.
    const bool refused = BagNum(id) <= 0 || !ValidBox(m_SelectBoxIdx) ||
                         (Box().set && bag->m_MatInfo[static_cast<size_t>(id)].type != Box().type);
    if (refused) {
        PlaySE(EN_SE::E14_GUI_WAITE);
        return;
    }
    m_InMatNum = 0;
    ShowUsable(m_InputBtnAlp, false);
    ShowMat(m_InMatImg, m_InMatName, m_InHaveText, bag->m_MatInfo[static_cast<size_t>(id)]);
    SetText(m_InNumText, "0");
    m_SelectBugIdx = id;
    Open(m_InputWindow);
}

// The quantity wraps between 0 and what both the bag slot and the box slot's room allow.
void ItemBoxWindow::BTN_InputRight() {
    if (!ValidBox(m_SelectBoxIdx)) return;
    const int32_t box = Box().set ? Box().num : 0;
    m_InMatNum = m_InMatNum + 1 > BagNum(m_SelectBugIdx) ? 0 : m_InMatNum + 1;
    // Room in the box ends the range too: with 5 units in the bag and room for 3, the step after 3
    // gives 0.
    if (box + m_InMatNum > Common::PRM_MAX_MAT) m_InMatNum = 0;
    SetText(m_InNumText, std::to_string(m_InMatNum));
    ShowUsable(m_InputBtnAlp, m_InMatNum > 0);
}

void ItemBoxWindow::BTN_InputLeft() {
    if (!ValidBox(m_SelectBoxIdx)) return;
    const int32_t box = Box().set ? Box().num : 0;
    m_InMatNum = m_InMatNum - 1 < 0 ? BagNum(m_SelectBugIdx) : m_InMatNum - 1;
    // From 0 the count jumps to the bag's amount and is then cut to the room: 5 in the bag and
    // room for 3 gives 3.
    if (box + m_InMatNum > Common::PRM_MAX_MAT) m_InMatNum = Common::PRM_MAX_MAT - box;
    SetText(m_InNumText, std::to_string(m_InMatNum));
    ShowUsable(m_InputBtnAlp, m_InMatNum > 0);
}

void ItemBoxWindow::BTN_BoxInput() {
    MainItemListWindow* bag = Bag();
    // A quantity the bag slot or the box slot's room no longer allows is not stored.
    if (m_InMatNum <= 0 || !ValidBox(m_SelectBoxIdx) || m_InMatNum > BagNum(m_SelectBugIdx) ||
        (Box().set ? Box().num : 0) + m_InMatNum > Common::PRM_MAX_MAT) {
        PlaySE(EN_SE::E14_GUI_WAITE);
        return;
    }
    // The tests above imply a bag: BagNum returned at least m_InMatNum, which is positive.
    ST_MAT_INFO& from = bag->m_MatInfo[static_cast<size_t>(m_SelectBugIdx)];
    // The new record is built before the assignment, so the old count is still read. Slots are
    // matched by type alone, so the fish shown becomes that of the units just added.
    Box() = {true, from.fish, from.type, (Box().set ? Box().num : 0) + m_InMatNum};
    ShowBoxSlot(m_SelectBoxIdx);
    SaveBoxSlot(m_SelectBoxIdx);
    // This reference points into the bag's own record and is not used after PUB_UpdateBag, which
    // may move later slots forward over it.
    from.num -= m_InMatNum;
    bag->PUB_UpdateBag(m_SelectBugIdx);
    // The mirror is copied after the bag has settled; earlier it would show the old order and
    // count.
    CopyBag();
    // At 0 a repeated press is refused instead of storing the units twice.
    m_InMatNum = 0;
    PlaySE(EN_SE::E23_INOUT);
    Close(m_BugWindow);
    Close(m_BoxCheckWindow);
    Close(m_InputWindow);
}

// Casts the type unchecked, so callers pass only set slots.
void ItemBoxWindow::ShowMat(gb::Image* img, gb::Text* name, gb::Text* have, const ST_MAT_INFO& info) {
    const auto mat = static_cast<EN_MAT>(info.type);
    SetText(name, Localize::Get(NameOf(mat)));
    SetText(have, MatNumText(info.num));
    SetSprite(img, MatIconPicture(mat));
    SetColor(img, MatIconColor(mat));
}

MainItemListWindow* ItemBoxWindow::Bag() const {
    return m_UiMng ? m_UiMng->m_ItemList : nullptr;
}

int32_t ItemBoxWindow::BagNum(int32_t idx) const {
    const MainItemListWindow* bag = Bag();
    if (!bag || idx < 0 || idx >= static_cast<int32_t>(bag->m_MatInfo.size())) return 0;
    const ST_MAT_INFO& info = bag->m_MatInfo[static_cast<size_t>(idx)];
    return info.set ? info.num : 0;
}

void ItemBoxWindow::CopyBag() {
    if (const MainItemListWindow* bag = Bag()) CopyBagSlotViews(*bag, {m_BugMatIcons, m_BugFishIcons, m_BugMatNumTexts});
}

void ItemBoxWindow::PlaySE(EN_SE se) {
    if (m_UiMng) m_UiMng->PUB_PlaySE(se, 1.0f);
}

}  // namespace gb::game
