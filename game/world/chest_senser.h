#pragma once
// A treasure chest, opened once for ever: the hero in front of it lights the check button;
// the press gives what it holds (or, for a locked one, opens the lock pad first) and saves
// the chest's opened flag under its id's name.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/common_enums.h"
#include "game/foundation/item_para.h"
#include "game/world/new_item_notice.h"

namespace gb {
class Object;
}  // namespace gb

namespace gb::game {

class GameUiController;
class MainLockChestCross;

class ChestSenser : public gb::Component {
public:
    ChestSenser();

    void Start() override;
    void OnTriggerEnter2D(gb::Collider2D& other) override;
    void OnTriggerExit2D(gb::Collider2D& other) override;

    void PUB_ChestOpen();
    void PUB_LockChestOpen();
    bool PUB_IsOpen() const { return m_open; }

    // Scene data.
    EN_CHEST_ID m_ID = EN_CHEST_ID::NUM;
    EN_CHECK m_Type = EN_CHECK::CHEST;
    gb::Object* m_Close = nullptr;
    gb::Object* m_Open = nullptr;
    ItemPara::EN_ITEM m_ItemType = ItemPara::EN_ITEM::NONE;
    int32_t m_FoodIdx = -1;
    int32_t m_RodIdx = -1;
    int32_t m_NifeIdx = -1;
    int32_t m_DressIdx = -1;
    int32_t m_GoldIdx = 0;
    // The button numbers that open this chest's lock, in order.
    std::vector<int32_t> m_SucPossword;

    // Links.
    NewItemNotice* m_NewItemWind = nullptr;
    GameUiController* m_GameUiController = nullptr;
    MainLockChestCross* m_LockCrossChest = nullptr;

private:
    void ShowLook();
    // Hands the content over; the index or gold the new-item window names.
    int32_t GiveContent();

    bool m_open = false;
};

}  // namespace gb::game
