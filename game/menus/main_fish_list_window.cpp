/*
 * Keeps a catch count and a record size for each fish kind in arrays indexed by the kind, beside
 * the slot keys they are saved under. PUB_Init has to run first, as it builds those keys, loads
 * the values and writes the list lines. A catch then changes the arrays and the slot but no view,
 * so PUB_Open recolours the list and BTN_SelectFishInfo fills the detail view from the arrays.
 */
#include "game/menus/main_fish_list_window.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/common.h"
#include "game/foundation/fish_para.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/foundation/text_keys.h"
#include "game/menus/fish_size_text.h"
#include "game/menus/item_pictures.h"

namespace gb::game {
namespace {

constexpr float SCROLL_TOP = 1.0f;

// The number at the end of the key counts from 0, so kind 6 ends in "6" although the book shows it
// as No.007.
std::string KindKey(EN_STR_KEY_UI caption, std::size_t kind) {
    return std::string(KeyName(caption)) + std::string(Common::KEY_MES) + std::to_string(kind);
}

}  // namespace

std::string FishNumberText(EN_KIND_FISH id) {
    // Room for "No.", the eleven characters of the longest 32-bit int and the terminator, 15 in
    // all.
    char text[16];
    std::snprintf(text, sizeof text, "No.%03d", static_cast<int>(id) + 1);
    return text;
}

MainFishListWindow::MainFishListWindow() : Component("MainFishListWindow") {
    bind_method_int("BTN_SelectFishInfo", [this](int id) { BTN_SelectFishInfo(id); });
}

// Guards the array accesses of the public methods, since a kind may be cast from any integer; a
// bad one is logged and refused.
bool MainFishListWindow::ValidKind(EN_KIND_FISH id) {
    if (id >= EN_KIND_FISH{0} && id < EN_KIND_FISH::NUM) return true;
    gb::log::warning("[MainFishListWindow] no fish kind " + std::to_string(static_cast<int32_t>(id)));
    return false;
}

void MainFishListWindow::PUB_Init() {
    SetShown(m_InfoAni, false);
    for (gb::Text* value : {m_InfoName, m_InfoNomber, m_Live, m_Mat, m_Num, m_Size, m_Mes})
        SetText(value, "");
    SetText(m_LblLive, Localize::Get(EN_STR_KEY_UI::LBL_FL_LIVE));
    SetText(m_LblMat, Localize::Get(EN_STR_KEY_UI::LBL_FL_MAT));
    SetText(m_LblNum, Localize::Get(EN_STR_KEY_UI::LBL_FL_NUM));
    SetText(m_LblSize, Localize::Get(EN_STR_KEY_UI::LBL_FL_SIZE));
    SetText(m_LblMes, Localize::Get(EN_STR_KEY_UI::LBL_FL_MES));
    for (std::size_t kind = 0; kind < FISH_NUM; ++kind) {
        LoadKind(kind);
        const auto id = static_cast<EN_KIND_FISH>(kind);
        SetText(ViewAt(m_ListNames, static_cast<int32_t>(kind)),
                FishNumberText(id) + " " + Localize::Get(NameOf(id)));
    }
    // MatLines hands this to Common::RemoveRight for each material name, so it is loaded before
    // any detail view is filled.
    m_SerchStr = Localize::Get(EN_STR_KEY_UI::SERCH_STR);
}

// A negative count or a record that is no size (negative, infinite, NaN) reads as 0.
void MainFishListWindow::LoadKind(std::size_t kind) {
    const auto index = static_cast<int32_t>(kind);
    m_FishNumKeys[kind] = Common::GetIndexKey(Common::KEY_FISHGETCNT, index);
    m_FishSizKeys[kind] = Common::GetIndexKey(Common::KEY_FISHSIZEMAX, index);
    int32_t num = Common::Get_SlotInt(m_FishNumKeys[kind], 0);
    if (num < 0) {
        gb::log::warning("[MainFishListWindow] " + m_FishNumKeys[kind] + " holds " + std::to_string(num) +
                         "; reading 0");
        num = 0;
    }
    float size = Common::Get_SlotFloat(m_FishSizKeys[kind], 0.0f);
    // The finite test is needed beside the sign test: NaN < 0 is false, and a NaN or infinite
    // record could never be beaten by the comparison in PUB_FishUpdate.
    if (!std::isfinite(size) || size < 0.0f) {
        gb::log::warning("[MainFishListWindow] " + m_FishSizKeys[kind] + " holds " + std::to_string(size) +
                         "; reading 0");
        size = 0.0f;
    }
    m_ListFishNums[kind] = num;
    m_ListFishSizs[kind] = size;
}

void MainFishListWindow::PUB_Open() {
    for (std::size_t kind = 0; kind < FISH_NUM; ++kind) {
        SetColor(ViewAt(m_ListNames, static_cast<int32_t>(kind)),
                 m_ListFishNums[kind] > 0 ? GET_COLOR : NOT_GET_COLOR);
    }
}

void MainFishListWindow::BTN_SelectFishInfo(int32_t id) {
    const auto kind = static_cast<EN_KIND_FISH>(id);
    if (!ValidKind(kind)) return;
    if (m_scrollRect) m_scrollRect->set_vertical_position(SCROLL_TOP);
    SetSprite(m_InfoAni, FishPicture(kind));
    SetText(m_InfoNomber, FishNumberText(kind));
    // Set ahead of the caught test, so this text appears for an uncaught fish as well.
    SetText(m_Live, Localize::Get(KindKey(EN_STR_KEY_UI::LBL_FL_LIVE, ToIndex(kind))));
    if (m_ListFishNums[ToIndex(kind)] > 0)
        ShowCaught(kind);
    else
        ShowNotCaught();
    // Shown last, once sprite, tint and texts belong to the chosen kind.
    SetShown(m_InfoAni, true);
}

void MainFishListWindow::ShowCaught(EN_KIND_FISH id) {
    const std::size_t kind = ToIndex(id);
    SetColor(m_Img, GET_COLOR);
    SetText(m_InfoName, Localize::Get(NameOf(id)));
    SetText(m_Mat, MatLines(id));
    SetText(m_Num, std::to_string(m_ListFishNums[kind]));
    SetText(m_Size, FishSizeText(m_ListFishSizs[kind]));
    SetText(m_Mes, Localize::Get(KindKey(EN_STR_KEY_UI::LBL_FL_MES, kind)));
}

void MainFishListWindow::ShowNotCaught() {
    SetColor(m_Img, NOT_GET_PICTURE_COLOR);
    for (gb::Text* hidden : {m_InfoName, m_Mat, m_Mes})
        SetText(hidden, std::string(UNKNOWN_TEXT));
    SetText(m_Num, "0");
    SetText(m_Size, std::string(UNKNOWN_SIZE));
}

std::string MainFishListWindow::MatLines(EN_KIND_FISH id) const {
    std::string lines;
    const auto& mats = FishPara::FishGetMat[ToIndex(id)];
    for (std::size_t i = 0; i < mats.size(); ++i) {
        // Compares neighbours only: materials A, A, B, A give the three lines A, B, A.
        if (i > 0 && mats[i] == mats[i - 1]) continue;
        if (!lines.empty()) lines += "\n";
        lines += "・" + Common::RemoveRight(Localize::Get(NameOf(mats[i])), m_SerchStr);
    }
    return lines;
}

// The count is raised and saved for every valid catch; the record is touched only by a longer
// fish. With a record of 40 cm, another 40 cm fish adds to the count and returns false.
bool MainFishListWindow::PUB_FishUpdate(EN_KIND_FISH id, float size) {
    if (!ValidKind(id)) return false;
    const std::size_t kind = ToIndex(id);
    ++m_ListFishNums[kind];
    Common::Set_SlotInt(m_FishNumKeys[kind], m_ListFishNums[kind]);
    // Written as a negated "greater than" so that a NaN size also leaves here and never becomes
    // the record.
    if (!(size > m_ListFishSizs[kind])) return false;
    m_ListFishSizs[kind] = size;
    Common::Set_SlotFloat(m_FishSizKeys[kind], size);
    return true;
}

int32_t MainFishListWindow::PUB_GetFishNum(EN_KIND_FISH id) const {
    return ValidKind(id) ? m_ListFishNums[ToIndex(id)] : 0;
}

// Changes the count in memory and leaves the record size alone. The next PUB_FishUpdate counts up
// from 0 and so stores 1.
void MainFishListWindow::PUB_ClearFishNum(EN_KIND_FISH id) {
    if (ValidKind(id)) m_ListFishNums[ToIndex(id)] = 0;
}

}  // namespace gb::game
