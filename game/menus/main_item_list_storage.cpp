// The bag's slots: adding, finding and writing back materials. The filled slots always form
// an unbroken run from slot 0, so the first empty slot ends every scan.
#include <algorithm>

#include "engine/core/log.h"
#include "game/menus/main_item_list_window.h"

namespace gb::game {
namespace {

// Material values arrive as plain integers too, so the range is checked before one is put in a
// slot.
bool IsMaterial(int32_t mat) {
    return mat >= 0 && mat < static_cast<int32_t>(EN_MAT::NUM);
}

}  // namespace

void MainItemListWindow::PUB_GetMat(const std::array<EN_MAT, Common::PRM_MAX_MAT_KIND>& mats,
                                    EN_KIND_FISH fish) {
    // The golden frog is held as an important item, never in a slot.
    if (mats[0] == EN_MAT::MAT_N027_1_IMPOTANT) {
        AddGoldenFlog();
        return;
    }
    for (EN_MAT mat : mats) {
        // NULL_ ends the list, so entries after it are not looked at; an invalid value is merely
        // skipped.
        if (mat == EN_MAT::NULL_) break;
        if (!IsMaterial(static_cast<int32_t>(mat))) {
            gb::log::warning("[MainItemListWindow] a catch gave no material (" +
                             std::to_string(static_cast<int32_t>(mat)) + "); skipped");
            continue;
        }
        // A unit that finds no room is lost without notice.
        PlaceUnit(mat, fish);
    }
}

// Takes the first slot that is empty or holds the same material with room left. A unit joining an
// existing stack leaves that slot's fish unchanged, so `fish` counts only when a slot is opened.
// False means no slot could take it.
bool MainItemListWindow::PlaceUnit(EN_MAT mat, EN_KIND_FISH fish) {
    const auto type = static_cast<int32_t>(mat);
    for (int32_t idx = 0; ValidSlot(idx); ++idx) {
        ST_MAT_INFO& info = m_MatInfo[static_cast<std::size_t>(idx)];
        if (!info.set) {
            FillSlot(idx, {true, static_cast<int32_t>(fish), type, 1});
            return true;
        }
        if (info.type != type || info.num >= Common::PRM_MAX_MAT) continue;
        ++info.num;
        SaveSlotNum(idx);
        ShowSlotNum(idx);
        return true;
    }
    return false;
}

// Spreads the units over stacks with room and then empty slots, and returns how many did not fit,
// so the caller can keep the rest.
int32_t MainItemListWindow::PUB_AddMat(const ST_MAT_INFO& box_mat, int32_t num) {
    // Nothing to add must not open a slot of 0 units.
    if (num <= 0) return 0;
    if (!IsMaterial(box_mat.type)) {
        gb::log::warning("[MainItemListWindow] the box offered material " + std::to_string(box_mat.type) +
                         ", which does not exist; nothing taken");
        return num;
    }
    for (int32_t idx = 0; ValidSlot(idx); ++idx) {
        ST_MAT_INFO& info = m_MatInfo[static_cast<std::size_t>(idx)];
        if (!info.set) {
            // One slot takes at most PRM_MAX_MAT units; what remains goes on to the next slot.
            FillSlot(idx, {true, box_mat.fish, box_mat.type, std::min(num, Common::PRM_MAX_MAT)});
            num -= m_MatInfo[static_cast<std::size_t>(idx)].num;
            if (num == 0) return 0;
            continue;
        }
        if (info.type != box_mat.type) continue;
        // If the limit were 10, a slot holding 8 and offered 5 would take 2 and pass 3 on.
        const int32_t take = std::min(num, Common::PRM_MAX_MAT - info.num);
        // A slot loaded with more than the limit gives a negative take, which would remove units
        // from it and raise `num`.
        if (take <= 0) continue;
        info.num += take;
        num -= take;
        SaveSlotNum(idx);
        ShowSlotNum(idx);
        if (num == 0) return 0;
    }
    return num;
}

// Looks for one slot that holds `num` units by itself. Stacks are not added together: two slots of
// 5 do not answer a request for 8, and the result is -1.
int32_t MainItemListWindow::PUB_BugMat(EN_MAT mat, int32_t num) const {
    for (int32_t idx = 0; ValidSlot(idx); ++idx) {
        const ST_MAT_INFO& info = m_MatInfo[static_cast<std::size_t>(idx)];
        if (!info.set) break;
        if (info.type == static_cast<int32_t>(mat) && info.num >= num) return idx;
    }
    return -1;
}

// Saves and shows a count already changed in m_MatInfo. When it has dropped below 1 the slot is
// removed and later slots move down, so slot numbers kept from before the call may point to other
// materials.
void MainItemListWindow::PUB_UpdateBag(int32_t idx) {
    if (!ValidSlot(idx)) {
        gb::log::warning("[MainItemListWindow] no bag slot " + std::to_string(idx) + " to update");
        return;
    }
    if (m_MatInfo[static_cast<std::size_t>(idx)].num >= 1) {
        SaveSlotNum(idx);
        ShowSlotNum(idx);
        return;
    }
    EmptySlotAndCloseGap(idx);
}

void MainItemListWindow::FillSlot(int32_t idx, const ST_MAT_INFO& info) {
    // Memory is set first, because saving and showing both work from the slot number.
    m_MatInfo[static_cast<std::size_t>(idx)] = info;
    SaveSlot(idx);
    ShowSlot(idx);
}

// The later slots move down one each, so the filled slots stay a run from slot 0.
void MainItemListWindow::EmptySlotAndCloseGap(int32_t idx) {
    ClearSlot(idx);
    ShowSlotNum(idx);
    // Emptying slot 1 of A, B, C, D moves C to 1 and D to 2 and clears slot 3. Clearing each
    // source right after its copy leaves no material in two slots.
    for (int32_t next = idx + 1; ValidSlot(next) && m_MatInfo[static_cast<std::size_t>(next)].set; ++next) {
        FillSlot(next - 1, m_MatInfo[static_cast<std::size_t>(next)]);
        ClearSlot(next);
    }
}

void MainItemListWindow::ClearSlot(int32_t idx) {
    m_MatInfo[static_cast<std::size_t>(idx)] = ST_MAT_INFO{};
    HideSlot(idx);
    // The emptied values are saved too, replacing the old material in the store.
    SaveSlot(idx);
}

// Writes count, type and fish under three keys; `set` is not stored.
void MainItemListWindow::SaveSlot(int32_t idx) const {
    const ST_MAT_INFO& info = m_MatInfo[static_cast<std::size_t>(idx)];
    SaveSlotNum(idx);
    Common::Set_SlotInt(Common::GetIndexKey(Common::KEY_BUGMATTYPE, idx), info.type);
    Common::Set_SlotInt(Common::GetIndexKey(Common::KEY_BUGMATFISH, idx), info.fish);
}

// Enough on its own when a stack grows or shrinks, as type and fish stay the same.
void MainItemListWindow::SaveSlotNum(int32_t idx) const {
    Common::Set_SlotInt(Common::GetIndexKey(Common::KEY_BUGMATNUM, idx),
                        m_MatInfo[static_cast<std::size_t>(idx)].num);
}

}  // namespace gb::game
