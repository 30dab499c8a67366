#pragma once
// What a workshop's keeper says and offers when the player talks to him. His window asks it of
// him by name, as the field controller links the person in talking range.
#include "game/foundation/common_enums.h"
#include "game/foundation/text_keys.h"

namespace gb {
class Component;
}

namespace gb::game {

class GameUiController;

// The keeper changes face and says `line` of the trade lines at himself.
void KeeperSays(gb::Component& keeper, EN_STR_KEY_MES_SPECIAL line);

// The keeper's welcome, and the field's answers: `open` with its caption, or no thanks.
void OfferWorkshop(GameUiController& ui, gb::Component& keeper, EN_SELECTBUTTON open,
                   EN_SELECTBUTTON_TEXT caption);

}  // namespace gb::game
