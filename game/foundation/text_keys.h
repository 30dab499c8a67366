/*
 * Turns lists of names and numbers into enumerations whose enumerators can be looked up as
 * text-table rows. GB_TEXT_KEYS expands a list twice, once into name = value and once into a table
 * row holding the name as a string, and KeyName later reads that table to get the key for a
 * look-up. The check for repeats covers one enumeration at a time, so keys of two lists that share
 * a text table must be kept apart by hand. Backslashes join a list into one line, so a // comment
 * inside it would swallow the entries after it.
 */
#pragma once
// The text-key enumerations. Each enumerator's name is a row key of the text tables,
// so names and values are pinned; the lists generate both the enumeration and its
// name table, so the two cannot drift apart.
#include "game/foundation/text_key_list.h"

namespace gb::game {

// Interface labels, captions and tutorial pages (string table).
#define GB_EN_STR_KEY_UI(X)         \
    X(GAME_TITLE, 0)                \
    X(LBL_TAP_TO_START, 1)          \
    X(LBL_SKIN, 2)                  \
    X(LBL_CONTUCT, 3)               \
    X(LBL_NET_ERROR, 4)             \
    X(LBL_NET_RETRY, 5)             \
    X(LBL_UPD, 6)                   \
    X(LBL_UPD_OK, 7)                \
    X(LBL_UPD_NO, 8)                \
    X(LBL_MAP_TAG, 15)              \
    X(LBL_RADY_LIST, 16)            \
    X(LBL_RADY_ITEM, 17)            \
    X(LBL_RADY_ROD, 18)             \
    X(LBL_RADY_FOOD, 19)            \
    X(LBL_RADY_NIFE, 20)            \
    X(LBL_RADY_DRESS, 21)           \
    X(LBL_RADY_TUTORIAL, 22)        \
    X(LBL_RADY_CONFIG, 23)          \
    X(LBL_RADY_TITLE, 24)           \
    X(LBL_TAB_RADY, 25)             \
    X(LBL_TAB_MAP, 26)              \
    X(LBL_TAB_BITE, 27)             \
    X(LBL_TAB_LOD, 28)              \
    X(LBL_TAB_FIX, 29)              \
    X(LBL_TAB_EXIT, 30)             \
    X(LBL_TAB_MV_FISHING, 31)       \
    X(LBL_TAB_FISHING, 32)          \
    X(LBL_TAB_FISHING_HIT, 33)      \
    X(LBL_TAB_CHAT, 34)             \
    X(LBL_TAB_POWERUP, 35)          \
    X(LBL_CONF_IMG_QUA, 36)         \
    X(LBL_CONF_SOUND, 37)           \
    X(LBL_CONF_LANG, 38)            \
    X(LBL_CONF_CONTUCT, 39)         \
    X(LBL_CONF_MAIL, 40)            \
    X(LBL_CONF_CLEDIT, 41)          \
    X(LBL_CONF_DELETE, 43)          \
    X(LBL_CONF_DELETE_MES1, 44)     \
    X(LBL_CONF_DELETE_MES2, 45)     \
    X(LBL_CONF_DELETE_MES3, 46)     \
    X(LBL_CONF_DELETE_BTN, 47)      \
    X(LBL_BOOST_TAG, 48)            \
    X(LBL_BOOST_RADY, 49)           \
    X(LBL_BOOST_OK, 50)             \
    X(LBL_BOOST_UNLOCK, 51)         \
    X(LBL_BOOST_UNLOCK_MES, 52)     \
    X(LBL_BOOST_ITEM, 53)           \
    X(LBL_BOOST_ITEM_MES, 54)       \
    X(LBL_BOOST_ITEM_MES2, 55)      \
    X(LBL_BOOST_GAGE, 56)           \
    X(LBL_BOOST_GAGE_MES, 57)       \
    X(LBL_BOOST_CHECK_MES, 58)      \
    X(CHAR_MAKE_WIND, 59)           \
    X(CONFIG_WIND, 60)              \
    X(TUTOLIAL_FISH, 61)            \
    X(TUTOLIAL_INFO, 62)            \
    X(TUTOLIAL_MAT, 63)             \
    X(TUTOLIAL_GOLD, 64)            \
    X(TUTOLIAL_FOOD, 65)            \
    X(TUTOLIAL_CM, 66)              \
    X(TUTOLIAL_SHIP, 67)            \
    X(LBL_NEW_FISH_WIND, 68)        \
    X(BTN_CONF, 69)                 \
    X(BTN_LIST, 70)                 \
    X(BTN_BAG, 71)                  \
    X(BTN_MAP, 72)                  \
    X(BTN_SHOP, 73)                 \
    X(BTN_SHIP_ON, 74)              \
    X(BTN_SHIP_OFF, 75)             \
    X(BTN_BACK, 76)                 \
    X(BTN_CLOSE, 77)                \
    X(BTN_CANCEL, 78)               \
    X(BTN_OK, 79)                   \
    X(BTN_NEXT, 80)                 \
    X(BTN_SHOP_BUY, 81)             \
    X(BTN_SHOP_SELL, 82)            \
    X(BTN_SHOP_EPIC, 83)            \
    X(BTN_MAKE, 84)                 \
    X(BTN_CHECK, 85)                \
    X(BTN_TALK, 86)                 \
    X(BTN_IN, 87)                   \
    X(BTN_OUT, 88)                  \
    X(BTN_YES, 89)                  \
    X(BTN_NO, 90)                   \
    X(BTN_REPLAY, 91)               \
    X(TUTOLIAL_FISH_MES1, 92)       \
    X(TUTOLIAL_FISH_MES1_SUB1, 93)  \
    X(TUTOLIAL_FISH_MES2, 94)       \
    X(TUTOLIAL_FISH_MES3, 95)       \
    X(TUTOLIAL_FISH_MES4, 96)       \
    X(TUTOLIAL_INFO_MES1, 97)       \
    X(TUTOLIAL_INFO_MES1_SUB1, 98)  \
    X(TUTOLIAL_INFO_MES2, 99)       \
    X(TUTOLIAL_INFO_MES2_SUB1, 100) \
    X(TUTOLIAL_INFO_MES3, 101)      \
    X(TUTOLIAL_MAT_MES1, 102)       \
    X(TUTOLIAL_MAT_MES1_SUB1, 103)  \
    X(TUTOLIAL_MAT_MES1_SUB2, 104)  \
    X(TUTOLIAL_MAT_MES2, 105)       \
    X(TUTOLIAL_MAT_MES3, 106)       \
    X(TUTOLIAL_MAT_MES4, 107)       \
    X(TUTOLIAL_MAT_MES5, 108)       \
    X(TUTOLIAL_MAT_MES6, 109)       \
    X(TUTOLIAL_GOLD_MES1, 110)      \
    X(TUTOLIAL_GOLD_MES1_SUB1, 111) \
    X(TUTOLIAL_GOLD_MES1_SUB2, 112) \
    X(TUTOLIAL_FOOD_MES1, 113)      \
    X(TUTOLIAL_FOOD_MES2, 114)      \
    X(TUTOLIAL_CM_MES1, 115)        \
    X(TUTOLIAL_CM_MES2, 116)        \
    X(TUTOLIAL_CM_MES2_SUB1, 117)   \
    X(TUTOLIAL_CM_MES2_SUB2, 118)   \
    X(TUTOLIAL_SHIP_MES1, 119)      \
    X(TUTOLIAL_SHIP_MES1_SUB1, 120) \
    X(TUTOLIAL_SHIP_MES2, 121)      \
    X(TUTOLIAL_SHIP_MES2_SUB1, 122) \
    X(TUTOLIAL_SHIP_MES2_SUB2, 123) \
    X(TUTOLIAL_SHIP_MES3, 124)      \
    X(TUTOLIAL_SHIP_MES4, 125)      \
    X(TUTOLIAL_SHIP_MES4_SUB1, 126) \
    X(LBL_CONF_VIBE, 127)           \
    X(LBL_INN, 128)                 \
    X(LBL_INN_MORNING, 129)         \
    X(LBL_INN_NIGHT, 130)           \
    X(LBL_SHOP_TAG, 131)            \
    X(LBL_SHOP_SUB_TAG, 132)        \
    X(LBL_SHOP_SOLDOUT, 133)        \
    X(LBL_SHOP_LIMIT, 134)          \
    X(LBL_SHOP_EPICMES, 135)        \
    X(LBL_SHOP_GOLD, 136)           \
    X(LBL_SHOP_GOLDMES, 137)        \
    X(LBL_MAIN_RADY, 138)           \
    X(LBL_MAIN_FISH, 139)           \
    X(LBL_MAIN_ITEM, 140)           \
    X(LBL_MAIN_LOD, 141)            \
    X(LBL_MAIN_FOOD, 142)           \
    X(LBL_MAIN_NIFE, 143)           \
    X(LBL_MAIN_SPITEM, 144)         \
    X(LBL_MAIN_TYUTORIAL, 145)      \
    X(LBL_MAIN_CONF, 146)           \
    X(LBL_REVEIW_TAG, 147)          \
    X(LBL_REVEIW_MES, 148)          \
    X(LBL_REVEIW_GOOD, 149)         \
    X(LBL_REVEIW_NORMAL, 150)       \
    X(LBL_REVEIW_BAD, 151)          \
    X(LBL_CM_EVENT_MES, 152)        \
    X(LBL_SHIP_MAT_NONE, 153)       \
    X(LBL_PASTE_TITLE, 154)         \
    X(LBL_PASTE_TITLE2, 155)        \
    X(LBL_BOX_TITLE, 156)           \
    X(LBL_BOX_TITLE2, 157)          \
    X(LBL_ROD_TITLE, 158)           \
    X(LBL_ROD_TITLE2, 159)          \
    X(LBL_ROD_TITLE3, 160)          \
    X(LBL_ROD_MAKED, 161)           \
    X(LBL_ROD_SETTING, 162)         \
    X(LBL_ITEM_MAT, 163)            \
    X(LBL_ITEM_IMP, 164)            \
    X(LBL_ITEM_TRASH, 165)          \
    X(LBL_ITEM_TRASH_CHECK, 166)    \
    X(LBL_SELL_MES, 167)            \
    X(LBL_SELL_SUBMES, 168)         \
    X(LBL_SELL_MES_ADS, 169)        \
    X(LBL_SELL_SUBMES_ADS, 170)     \
    X(LBL_SELL_GOLD, 171)           \
    X(LBL_SELL_HAVE, 172)           \
    X(LBL_SELL_TOTAL, 173)          \
    X(LBL_SELL_BTN, 174)            \
    X(LBL_FL_LIVE, 175)             \
    X(LBL_FL_MAT, 176)              \
    X(LBL_FL_NUM, 177)              \
    X(LBL_FL_SIZE, 178)             \
    X(LBL_FL_MES, 179)              \
    X(LBL_EPIC, 180)                \
    X(LBL_IMG_LOW, 181)             \
    X(LBL_IMG_MDL, 182)             \
    X(LBL_IMG_HI, 183)              \
    X(LBL_GAMEOVER_RETRY, 184)      \
    X(LBL_CMN_GET_ITEM, 185)        \
    X(LBL_CMN_MUST_MAT, 186)        \
    X(LBL_CMN_MAKE_MES, 187)        \
    X(SERCH_STR, 188)               \
    X(LBL_CONF_SNS, 189)            \
    X(LBL_CONF_COMMUNITY, 190)      \
    X(LBL_CONF_CLEDIT_MES, 191)
// The values run from 0 to 8, 15 to 41 and 43 to 191, so 9 to 14 and 42 belong to no label. A
// number cast into the enumeration from one of these gaps has no name, and KeyName gives an empty
// key for it. To visit the labels, walk the name table and not the range 0 to 191. Spellings such
// as CONTUCT, RADY and TUTOLIAL are part of the row keys: changing one here alone would make its
// look-up miss.
GB_TEXT_KEYS(EN_STR_KEY_UI, GB_EN_STR_KEY_UI);

// Townspeople names on the name plate (string table): map number x 10 + person number - 1.
#define GB_EN_STR_KEY_NAME(X)  \
    X(MAP_ID01_NAME_PP01, 10)  \
    X(MAP_ID01_NAME_PP02, 11)  \
    X(MAP_ID01_NAME_PP03, 12)  \
    X(MAP_ID01_NAME_PP04, 13)  \
    X(MAP_ID06_NAME_PP01, 60)  \
    X(MAP_ID06_NAME_PP02, 61)  \
    X(MAP_ID06_NAME_PP03, 62)  \
    X(MAP_ID06_NAME_PP04, 63)  \
    X(MAP_ID06_NAME_PP05, 64)  \
    X(MAP_ID06_NAME_PP06, 65)  \
    X(MAP_ID07_NAME_PP01, 70)  \
    X(MAP_ID08_NAME_PP01, 80)  \
    X(MAP_ID08_NAME_PP02, 81)  \
    X(MAP_ID08_NAME_PP03, 82)  \
    X(MAP_ID08_NAME_PP04, 83)  \
    X(MAP_ID08_NAME_PP05, 84)  \
    X(MAP_ID08_NAME_PP06, 85)  \
    X(MAP_ID08_NAME_PP07, 86)  \
    X(MAP_ID14_NAME_PP01, 140) \
    X(MAP_ID14_NAME_PP02, 141) \
    X(MAP_ID14_NAME_PP03, 142) \
    X(MAP_ID14_NAME_PP04, 143) \
    X(MAP_ID14_NAME_PP05, 144) \
    X(MAP_ID14_NAME_PP06, 145) \
    X(MAP_ID14_NAME_PP07, 146) \
    X(MAP_ID14_NAME_PP08, 147) \
    X(MAP_ID14_NAME_PP09, 148) \
    X(MAP_ID14_NAME_PP10, 149) \
    X(MAP_ID16_NAME_PP01, 160) \
    X(MAP_ID17_NAME_PP01, 170) \
    X(MAP_ID21_NAME_PP01, 210) \
    X(MAP_ID21_NAME_PP02, 211) \
    X(MAP_ID21_NAME_PP03, 212) \
    X(MAP_ID21_NAME_PP04, 213) \
    X(MAP_ID21_NAME_PP05, 214) \
    X(MAP_ID21_NAME_PP06, 215) \
    X(MAP_ID21_NAME_PP07, 216)
// For example, person 3 on map 6 is 6 x 10 + 3 - 1 = 62, MAP_ID06_NAME_PP03. Each map has room for
// ten people: map 14 uses its block up to PP10 at 149, and an eleventh would get 150, the first
// number of map 15. A value computed from map and person may fall on no enumerator, as 14 does for
// a fifth person on map 1, and its key is then empty. The numbers in the names have leading zeros,
// the values do not.
GB_TEXT_KEYS(EN_STR_KEY_NAME, GB_EN_STR_KEY_NAME);

// Townspeople lines (message table).
#define GB_EN_STR_KEY_MES(X)         \
    X(MAP_PP01_1, 0)                 \
    X(MAP_PP01_2, 1)                 \
    X(MAP_PP02_1, 2)                 \
    X(MAP_PP02_2, 3)                 \
    X(MAP_PP03_1, 4)                 \
    X(MAP_PP03_2, 5)                 \
    X(MAP_PP04_1, 6)                 \
    X(MAP_PP04_2, 7)                 \
    X(MAP_PP05_1, 8)                 \
    X(MAP_PP05_2, 9)                 \
    X(MAP_PP06_1, 10)                \
    X(MAP_PP06_2, 11)                \
    X(MAP_PP07_1, 12)                \
    X(MAP_PP07_2, 13)                \
    X(MAP_PP08_1, 14)                \
    X(MAP_PP08_2, 15)                \
    X(MAP_PP09_1, 16)                \
    X(MAP_PP09_2, 17)                \
    X(MAP_PP10_1, 18)                \
    X(MAP_PP10_2, 19)                \
    X(MAP_PP11_1, 20)                \
    X(MAP_PP11_2, 21)                \
    X(SPECIALPP_HOLEON, 22)          \
    X(SPECIALPP_HOLEOFF, 23)         \
    X(SPECIALPP_CAPTEN_SHIPMOVE, 24) \
    X(SPECIALPP_SILENT, 25)          \
    X(SPECIALPP_SILENT_INDIAN, 26)   \
    X(MAP_PP12_1, 27)                \
    X(MAP_PP12_2, 28)
// For people 1 to 11 the first line is 2 x (person - 1) and the second is one more: MAP_PP07_1 is
// 2 x 6 = 12 and MAP_PP07_2 is 13. The rule stops there, because 22 to 26 are the SPECIALPP lines.
// Person 12 has 27 and 28, where the formula would give 22 and 23, the HOLEON and HOLEOFF lines.
// Code that computes a line from a person's number has to treat person 12 separately.
GB_TEXT_KEYS(EN_STR_KEY_MES, GB_EN_STR_KEY_MES);

// Lines of shops, ship, rest and the frog collector (message table).
#define GB_EN_STR_KEY_MES_SPECIAL(X)         \
    X(SPECIALPP_SHOP, 0)                     \
    X(SPECIALPP_NGMONEY, 1)                  \
    X(SPECIALPP_NGMAT, 2)                    \
    X(SPECIALPP_SHIPMOVE, 3)                 \
    X(SPECIALPP_SHIPMOVEFIN, 4)              \
    X(SPECIALPP_SHIPMOVE_NGMONEY, 5)         \
    X(SPECIALPP_REST_MYHOME, 6)              \
    X(SPECIALPP_FLOGBOSS_DOFISH, 7)          \
    X(SPECIALPP_FLOGBOSS_DOATTACK, 8)        \
    X(SPECIALPP_SHIPNOMAKE, 9)               \
    X(SPECIALPP_GOLDFLOG_NONE, 10)           \
    X(SPECIALPP_GOLDFLOG_GIVEANDNEXTNUM, 11) \
    X(SPECIALPP_GOLDFLOG_REWARD, 12)         \
    X(SPECIALPP_GOLDFLOG_NEXTNUM, 13)        \
    X(SPECIALPP_GOLDFLOG_INFO1, 14)          \
    X(SPECIALPP_GOLDFLOG_INFO2, 15)          \
    X(SPECIALPP_GOLDFLOG_INFO3, 16)          \
    X(SPECIALPP_GOLDFLOG_INFO4, 17)          \
    X(SPECIALPP_GOLDFLOG_INFO5, 18)          \
    X(SPECIALPP_NGGOLD, 19)
// The values run from 0 to 19 without a gap. They overlap those of EN_STR_KEY_MES, where 0 is
// MAP_PP01_1 and not SPECIALPP_SHOP, so a bare number means nothing without its enumeration. Both
// lists also use the SPECIALPP_ prefix and name rows of the message table; a name entered in both
// would compile and lead to the same row. The five INFO lines are consecutive, INFO1 at 14 to
// INFO5 at 18, so line n is 13 + n.
GB_TEXT_KEYS(EN_STR_KEY_MES_SPECIAL, GB_EN_STR_KEY_MES_SPECIAL);

// Short pop-up messages (string table).
#define GB_EN_STR_KEY_SH_MES(X) \
    X(SH00_ADS_NOW_LOAD, 0)     \
    X(SH01_NOW_BOOST, 1)        \
    X(SH02_ADS_NOT_FILL, 2)     \
    X(SH50_FIHS_OFF, 3)         \
    X(SH51_IN_NIGHT, 4)         \
    X(SH52_LIMIT_SELECT, 5)     \
    X(SH53_NOT_SELECT_MAT, 6)   \
    X(SH54_SAME_FISH_MAT, 7)    \
    X(SH55_LIMIT_HAVE, 8)       \
    X(SH100_NOT_GOLD, 16)       \
    X(SH101_NOT_MAT, 17)
// The number in a name is not the value: SH50 is 3, SH55 is 8 and SH100 is 16. Values 0 to 8 are
// consecutive, 9 to 15 are unused, and the SH100 group starts at 16. Use the enumerators and do
// not build a value from the digits of a name.
GB_TEXT_KEYS(EN_STR_KEY_SH_MES, GB_EN_STR_KEY_SH_MES);

// Island and sea-area names of the name banner (string table).
#define GB_EN_STAGE_NAME(X)       \
    X(LAND_102_COSAK, -110)       \
    X(LAND_102_SANDROAD, -109)    \
    X(LAND_103_SUNDLAND, -120)    \
    X(LAND_201_FIRSTLAND, -200)   \
    X(LAND_201_SICRET_HOLE, -199) \
    X(LAND_202_HUTAGOLAND, -210)  \
    X(LAND_202_IKADA_HOUSE, -209) \
    X(LAND_203_ROCK_SITE, -220)   \
    X(LAND_203_UNDER_LAKE, -219)  \
    X(LAND_203_OASIS, -218)       \
    X(LAND_303_DADAN, 320)        \
    X(LAND_303_JYANGLE, 321)      \
    X(LAND_404_PADOK, 430)        \
    X(LAND_405_UNDER_SEA, 440)    \
    X(SEA_101, 101)               \
    X(SEA_102, 102)               \
    X(SEA_103, 103)               \
    X(SEA_104, 104)               \
    X(SEA_105, 105)               \
    X(SEA_106, 106)               \
    X(SEA_201, 201)               \
    X(SEA_202, 202)               \
    X(SEA_203, 203)               \
    X(SEA_204, 204)               \
    X(SEA_205, 205)               \
    X(SEA_206, 206)               \
    X(SEA_301, 301)               \
    X(SEA_302, 302)               \
    X(SEA_303, 303)               \
    X(SEA_304, 304)               \
    X(SEA_305, 305)               \
    X(SEA_306, 306)               \
    X(SEA_401, 401)               \
    X(SEA_402, 402)               \
    X(SEA_403, 403)               \
    X(SEA_404, 404)               \
    X(SEA_405, 405)               \
    X(SEA_406, 406)               \
    X(NONE, -1)
// A sea area's value is the number in its name. A land's size is its hundreds plus ten for each
// land before it in that hundred: LAND_203 gives 200 + 2 x 10 = 220. The 100 and 200 lands are
// negative, the 300 and 400 lands positive. Further places on a land count up by one, so
// LAND_203_OASIS is -220 + 2 = -218. The sign matters: without it the second place of LAND_201
// would be 201, which is SEA_201. NONE has a table row, so its key is the text NONE and not an
// empty one; compare with the enumerator to detect it.
GB_TEXT_KEYS(EN_STAGE_NAME, GB_EN_STAGE_NAME);

// Black-screen messages of the recollection scene (message table).
#define GB_EN_DISPBLACKMES_TEXT(X) \
    X(DISPBLACKMES_CP5_4_1, 0)     \
    X(DISPBLACKMES_CP5_4_2, 1)     \
    X(DISPBLACKMES_CP5_4_3, 2)
// The last digit of a name is the value plus one, so DISPBLACKMES_CP5_4_1 is 0. These rows share
// the message table with the townspeople's and special lines, so a new name must differ from those
// as well.
GB_TEXT_KEYS(EN_DISPBLACKMES_TEXT, GB_EN_DISPBLACKMES_TEXT);

// Battle titles (string table); NUM counts them and is no text key.
#define GB_EN_VS_NAME(X) X(E01_VS_DOROHEDORO, 0)
// The extra argument lands after the list's trailing comma, inside the enumeration but outside the
// name table, so KeyName(NUM) is empty. NUM is written by hand: a second title with value 1 needs
// NUM = 2. The check for repeats reads the name table and would not notice a NUM left at 1, which
// would then equal the new title.
GB_TEXT_KEYS(EN_VS_NAME, GB_EN_VS_NAME, NUM = 1);

// Battle opponents (string table).
#define GB_EN_KIND_BATTLEOBJ(X) X(VS_DOROHEDORO, 0)
// The opponent and the battle title both have the value 0 but name different rows, VS_DOROHEDORO
// and E01_VS_DOROHEDORO. They are separate enum classes, so one cannot be passed for the other
// without a cast. There is no count here.
GB_TEXT_KEYS(EN_KIND_BATTLEOBJ, GB_EN_KIND_BATTLEOBJ);

}  // namespace gb::game
