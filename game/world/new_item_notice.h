#pragma once
// The window that announces a find: the kind and its index, or the gold for any other kind.
// The new-item window fills this seam; without it a find is given without a word.
#include <cstdint>

#include "game/foundation/item_para.h"

namespace gb::game {

class NewItemNotice {
public:
    virtual ~NewItemNotice() = default;
    virtual void PUB_OpenItem(ItemPara::EN_ITEM kind, int32_t value) = 0;
};

}  // namespace gb::game
