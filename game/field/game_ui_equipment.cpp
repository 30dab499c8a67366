/*
 * Keeps the equipped rod, knife, dress and bait of the field screen. A setter checks the id,
 * stores it, and, except for the knife, passes it on to the player or the pictures. The add calls
 * only forward a gained item to the matching list window. Windows, player and pictures are
 * optional links, so a missing one is skipped.
 */
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/fish_kinds.h"
#include "game/foundation/optional_views.h"
#include "game/menus/item_pictures.h"
#include "game/menus/main_config_window.h"
#include "game/menus/main_dress_window.h"
#include "game/menus/main_fish_list_window.h"
#include "game/menus/main_food_list_window.h"
#include "game/menus/main_item_list_window.h"
#include "game/menus/main_lod_list_window.h"
#include "game/menus/main_nife_list_window.h"

namespace gb::game {
namespace {

// Ids from 0 to count - 1 are pieces; -1 is "none" where the kind allows it.
bool ValidId(std::string_view kind, int32_t id, int32_t count, bool none_allowed) {
    // With a count of 5, ids 0 to 4 pass and 5 fails, while -1 passes only if none_allowed is set.
    // The setters return on false before changing anything, so the old choice stays whole.
    if ((id >= 0 && id < count) || (none_allowed && id == -1)) return true;
    gb::log::warning("no " + std::string(kind) + " " + std::to_string(id) + " to equip; kept the one set");
    return false;
}

template <class E>
constexpr int32_t CountOf() {
    // Relies on NUM standing right after the last real entry, so that its value equals the number
    // of pieces.
    return static_cast<int32_t>(E::NUM);
}

}  // namespace

// The equipment lists load the saved choices and equip them through the PUB_Set operations
// below; the settings window loads the volumes and the vibration switch.
void GameUiController::InitMenuWindows() {
    if (m_FishList) m_FishList->PUB_Init();
    if (m_ItemList) m_ItemList->PUB_Init();
    if (m_LodList) m_LodList->PUB_Init();
    if (m_NifeList) m_NifeList->PUB_Init();
    if (m_FoodList) m_FoodList->PUB_Init();
    if (m_DressList) m_DressList->PUB_Init();
    if (m_ConfigWindow) m_ConfigWindow->PUB_Init();
}

void GameUiController::PUB_SetRod(int32_t id) {
    // The rod is the one kind that can't be taken off: -1 is refused here.
    if (!ValidId("rod", id, CountOf<EN_ROD>(), false)) return;
    m_SetRod = id;
    const std::string sprite = ItemPicture(ItemPara::EN_ITEM::ROD, id);
    SetSprite(m_MoveRodImg, sprite);
    SetSprite(m_FishRodImg, sprite);
    if (m_Player) m_Player->PUB_SetRod(id);
}

void GameUiController::PUB_SetNife(int32_t id) {
    if (!ValidId("knife", id, CountOf<EN_NIFE>(), true)) return;
    m_SetNife = id;
}

void GameUiController::PUB_SetDress(int32_t id) {
    if (!ValidId("dress", id, CountOf<EN_DRESS>(), true)) return;
    m_SetDress = id;
    if (m_Player) m_Player->PUB_SetDress(id);
}

void GameUiController::PUB_SetFood(int32_t id) {
    if (!ValidId("bait", id, CountOf<EN_FOOD>(), true)) return;
    m_SetFood = id;
    ShowFood();
}

void GameUiController::ShowFood() {
    const bool none = m_SetFood < 0;
    // Without bait the id handed over is -1, so ItemPicture has to accept that value.
    const std::string sprite = ItemPicture(ItemPara::EN_ITEM::FISHFOOD, m_SetFood);
    std::string count;
    // Reads like "x12", or "x0" when there is no food list to ask; without bait the text stays
    // empty.
    if (!none) count.append("x").append(std::to_string(m_FoodList ? m_FoodList->PUB_FoodNum(m_SetFood) : 0));
    SetSprite(m_MoveFoodImg, sprite);
    SetSprite(m_FishFoodImg, sprite);
    SetText(m_MoveFoodNum, count);
    SetText(m_FishFoodNum, count);
}

// The food list takes the unit off and, with the last one, the bait off the rod.
int32_t GameUiController::PUB_Use_Food() {
    // Copied before the update, because using the last unit may reset m_SetFood. The caller still
    // gets the bait that was used, or -1 if none was set.
    m_NowFishFood = m_SetFood;
    if (m_NowFishFood >= 0 && m_FoodList) m_FoodList->PUB_FoodUpdate(m_NowFishFood, -1);
    return m_NowFishFood;
}

void GameUiController::PUB_AddRod(int32_t id) {
    if (m_LodList) m_LodList->PUB_RodUpdate(id);
}

void GameUiController::PUB_AddNife(int32_t id) {
    if (m_NifeList) m_NifeList->PUB_NifeUpdate(id);
}

void GameUiController::PUB_AddDress(int32_t id) {
    if (m_DressList) m_DressList->PUB_DressUpdate(id);
}

void GameUiController::PUB_AddFood(int32_t id, int32_t num) {
    if (m_FoodList) m_FoodList->PUB_FoodUpdate(id, num);
}

// Only the frog rod can hook the golden frog.
bool GameUiController::PUB_CheckHitRod(int32_t KindFish) const {
    return KindFish != static_cast<int32_t>(EN_KIND_FISH::N027_OUGONGAERU) ||
           m_SetRod == static_cast<int32_t>(EN_ROD::R09_FLOG);
}

}  // namespace gb::game
