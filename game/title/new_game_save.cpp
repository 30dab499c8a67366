/*
 * Writes the rod and the gold through the slot setters and the first-run mark directly to the
 * store, when one is bound.
 */
#include "game/title/new_game_save.h"

#include "engine/save/save_store.h"
#include "game/foundation/common.h"

namespace gb::game {

void WriteNewGameSave() {
    Common::Set_SlotInt(Common::GetItemNumKey(ItemPara::EN_ITEM::ROD, static_cast<int32_t>(EN_ROD::R01_WOOD)),
                        1);
    Common::Set_SlotInt(Common::KEY_GOLD, NEW_GAME_GOLD);
    if (auto* store = Common::Store()) store->set_int(Common::KEY_ISFIRST, 1);
}

}  // namespace gb::game
