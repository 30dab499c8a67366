#pragma once
// Information-label texts by chapter (message table). Kept apart so that Common can
// own the enumeration by name (Common::EN_STR_KEY_INFO); the saved "KeyInfoText" holds
// one of these names.
#include "game/foundation/text_key_list.h"

namespace gb::game {

#define GB_EN_STR_KEY_INFO(X) \
    X(INFO_CP1_1, 0)          \
    X(INFO_CP1_2, 1)          \
    X(INFO_CP1_3, 2)          \
    X(INFO_CP1_4, 3)          \
    X(INFO_CP1_5, 4)          \
    X(INFO_CP1_6, 5)          \
    X(INFO_CP2_1, 6)          \
    X(INFO_CP2_2, 7)          \
    X(INFO_CP2_3, 8)          \
    X(INFO_CP3_1, 9)          \
    X(INFO_CP3_2, 10)         \
    X(INFO_CP3_3, 11)         \
    X(INFO_CP3_4, 12)         \
    X(INFO_CP4_2, 13)         \
    X(INFO_CP4_3, 14)         \
    X(INFO_CP4_4, 15)         \
    X(INFO_CP5_1, 16)         \
    X(INFO_CP5_2, 17)         \
    X(INFO_CP5_3, 18)         \
    X(INFO_CP5_4, 19)         \
    X(INFO_CP6_1, 20)
GB_TEXT_KEYS(EN_STR_KEY_INFO, GB_EN_STR_KEY_INFO);

}  // namespace gb::game
