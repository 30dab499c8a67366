/*
 * Defines the numbers by which story code names presses, ship headings, answer captions and spoken
 * lines. The text enumerations are written as X-macro lists and expanded by GB_TEXT_KEYS, so a
 * name and its number stand in one place. The story manager turns a line into its text key with
 * KeyName and a caption into shown text with Localize::Get. The two text lists count separately,
 * each from 0, and new entries must keep the existing numbers as they are.
 */
#pragma once
// The story's own enumerations. Story lines are text keys of the message table; the other
// values reach animators and answer buttons, so all are pinned.
#include <cstdint>

#include "game/foundation/text_key_list.h"

namespace gb::game {

// The presses a story step can wait for.
enum class EN_ACTSTORY_KIND : int32_t {
    // Stands for no awaited press: the story manager starts with it and writes it back once the
    // awaited press has come. It lies outside 0 to 4, so it cannot equal a real press. Presses can
    // reach the story as plain ints through the bound method PUB_BTNTAP_StoryProgress, so a caller
    // that passes a number depends on these values.
    NONEUSE = -1,
    NEWFISHWINDOWCLOSEBTN = 0,
    RADYBTN = 1,
    FISHINGBTN = 2,
    TUTORIALWINNDOW = 3,
    NEWITEMWINDOWCLOSEBTN = 4,
};

// Heading of the captain's ship, written to its animator's float "Direct".
enum class EN_DIRECT : int32_t {
    // The eight headings run from 0 to 7 without a gap. The number itself is what the animator's
    // float receives, so Migi arrives as 2.0 and HidariUe as 7.0; renumbering an entry would
    // change the value sent for that heading.
    Ue = 0,
    MigiUe = 1,
    Migi = 2,
    MigiSita = 3,
    Sita = 4,
    HidariSita = 5,
    Hidari = 6,
    HidariUe = 7,
};

// Captions of the story's own answer buttons (string table).
#define GB_EN_SELECTBUTTON_STORYTEXT(X) \
    X(SELECTBUTTON_CP01_5_1, 0)         \
    X(SELECTBUTTON_CP01_5_2, 1)         \
    X(SELECTBUTTON_CP01_5_3, 2)         \
    X(SELECTBUTTON_CP01_5_4, 3)         \
    X(SELECTBUTTON_CP01_5_5, 4)
// StoryAnswer::Of has an overload for this type, so a caption from here cannot be mixed up with
// one from the general answer table. The names resemble those of the story lines but the numbers
// are unrelated: SELECTBUTTON_CP01_5_1 is 0, while the line CP01_5_1 is 16.
GB_TEXT_KEYS(EN_SELECTBUTTON_STORYTEXT, GB_EN_SELECTBUTTON_STORYTEXT);

// Story lines (message table), in chapter order.
#define GB_EN_STR_KEY_STORYMES(X) \
    X(CP01_1_1, 0) \
    X(CP01_2_2, 1) \
    X(CP01_2_3, 2) \
    X(CP01_3_1, 3) \
    X(CP01_3_2, 4) \
    X(CP01_3_3, 5) \
    X(CP01_3_4, 6) \
    X(CP01_3_5, 7) \
    X(CP01_3_6, 8) \
    X(CP01_3_7, 9) \
    X(CP01_3_8, 10) \
    X(CP01_3_9, 11) \
    X(CP01_4_1, 12) \
    X(CP01_4_2, 13) \
    X(CP01_4_3, 14) \
    X(CP01_4_4, 15) \
    X(CP01_5_1, 16) \
    X(CP01_5_2, 17) \
    X(CP01_5_3, 18) \
    X(CP01_5_4, 19) \
    X(CP01_5_5, 20) \
    X(CP01_5_6, 21) \
    X(CP01_5_7, 22) \
    X(CP01_6_1, 23) \
    X(CP01_6_2, 24) \
    X(CP01_6_3, 25) \
    X(CP01_6_4, 26) \
    X(CP01_7_1, 27) \
    X(CP01_7_2, 28) \
    X(CP01_8_1, 29) \
    X(CP01_8_2, 30) \
    X(CP01_8_3, 31) \
    X(CP01_8_4, 32) \
    X(CP01_8_5, 33) \
    X(CP01_8_6, 34) \
    X(CP01_8_7, 35) \
    X(CP01_8_8, 36) \
    X(CP01_8_9, 37) \
    X(CP01_8_10, 38) \
    X(CP02_1_1, 39) \
    X(CP02_1_2, 40) \
    X(CP02_1_3, 41) \
    X(CP02_1_4, 42) \
    X(CP02_1_5, 43) \
    X(CP02_1_6, 44) \
    X(CP02_1_7, 45) \
    X(CP02_1_8, 46) \
    X(CP02_1_9, 47) \
    X(CP02_1_10, 48) \
    X(CP02_2_1, 49) \
    X(CP02_2_2, 50) \
    X(CP02_2_3, 51) \
    X(CP02_2_4, 52) \
    X(CP02_2_5, 53) \
    X(CP02_2_6, 54) \
    X(CP02_2_7, 55) \
    X(CP02_2_8, 56) \
    X(CP02_2_9, 57) \
    X(CP02_2_10, 58) \
    X(CP02_2_11, 59) \
    X(CP02_2_12, 60) \
    X(CP02_2_13, 61) \
    X(CP02_2_14, 62) \
    X(CP02_2_15, 63) \
    X(CP03_1_1, 64) \
    X(CP03_1_2, 65) \
    X(CP03_1_3, 66) \
    X(CP03_1_4, 67) \
    X(CP03_1_5, 68) \
    X(CP03_1_6, 69) \
    X(CP03_1_7, 70) \
    X(CP03_2_1, 71) \
    X(CP03_2_2, 72) \
    X(CP03_2_3, 73) \
    X(CP03_2_4, 74) \
    X(CP03_2_5, 75) \
    X(CP03_2_6, 76) \
    X(CP03_2_7, 77) \
    X(CP03_2_8, 78) \
    X(CP03_2_9, 79) \
    X(CP03_2_10, 80) \
    X(CP03_2_11, 81) \
    X(CP03_2_12, 82) \
    X(CP03_2_13, 83) \
    X(CP03_2_14, 84) \
    X(CP03_2_15, 85) \
    X(CP03_3_1, 86) \
    X(CP03_3_2, 87) \
    X(CP03_3_3, 88) \
    X(CP03_3_4, 89) \
    X(CP03_3_5, 90) \
    X(CP03_3_6, 91) \
    X(CP03_3_7, 92) \
    X(CP03_3_8, 93) \
    X(CP03_3_9, 94) \
    X(CP03_3_10, 95) \
    X(CP03_4_1, 96) \
    X(CP03_4_2, 97) \
    X(CP03_4_3, 98) \
    X(CP03_4_4, 99) \
    X(CP03_4_5, 100) \
    X(CP04_1_1, 101) \
    X(CP04_1_2, 102) \
    X(CP04_1_3, 103) \
    X(CP04_1_4, 104) \
    X(CP04_1_5, 105) \
    X(CP04_1_6, 106) \
    X(CP04_1_7, 107) \
    X(CP04_2_1, 108) \
    X(CP04_2_2, 109) \
    X(CP04_2_3, 110) \
    X(CP04_2_4, 111) \
    X(CP04_2_5, 112) \
    X(CP04_2_6, 113) \
    X(CP04_2_7, 114) \
    X(CP04_2_8, 115) \
    X(CP04_2_9, 116) \
    X(CP04_2_10, 117) \
    X(CP04_2_11, 118) \
    X(CP04_2_12, 119) \
    X(CP04_2_13, 120) \
    X(CP04_2_14, 121) \
    X(CP04_4_1, 122) \
    X(CP04_4_2, 123) \
    X(CP04_4_3, 124) \
    X(CP04_4_4, 125) \
    X(CP05_2_1, 126) \
    X(CP05_3_1, 127) \
    X(CP05_3_2, 128) \
    X(CP05_3_3, 129) \
    X(CP05_3_4, 130) \
    X(CP05_3_5, 131) \
    X(CP05_3_6, 132) \
    X(CP05_3_7, 133) \
    X(CP05_3_8, 134) \
    X(CP05_3_9, 135) \
    X(CP05_3_10, 136) \
    X(CP05_3_11, 137) \
    X(CP05_4_1, 138) \
    X(CP05_4_2, 139) \
    X(CP05_4_3, 140) \
    X(CP05_4_4, 141) \
    X(CP05_4_5, 142) \
    X(CP05_4_6, 143) \
    X(CP05_4_7, 144) \
    X(CP05_4_8, 145) \
    X(CP05_4_9, 146) \
    X(CP05_4_10, 147) \
    X(CP05_4_11, 148) \
    X(CP05_4_12, 149) \
    X(CP05_4_13, 150) \
    X(CP05_4_14, 151) \
    X(CP05_4_15, 152) \
    X(CP05_4_16, 153) \
    X(CP05_4_17, 154) \
    X(CP05_4_18, 155) \
    X(CP05_4_19, 156) \
    X(CP05_4_20, 157) \
    X(CP05_4_21, 158) \
    X(CP05_4_22, 159) \
    X(CP05_4_23, 160) \
    X(CP05_4_24, 161) \
    X(CP05_4_25, 162) \
    X(CP05_4_26, 163) \
    X(CP05_4_27, 164) \
    X(CP05_4_28, 165) \
    X(CP05_4_29, 166) \
    X(CP05_4_30, 167) \
    X(CP05_4_31, 168) \
    X(CP05_4_32, 169) \
    X(CP05_4_33, 170) \
    X(CP05_4_34, 171) \
    X(CP05_4_35, 172) \
    X(CP05_4_36, 173) \
    X(CP05_4_37, 174) \
    X(CP05_4_38, 175) \
    X(CP05_4_39, 176) \
    X(CP05_4_40, 177) \
    X(CP05_4_41, 178) \
    X(CP05_4_42, 179) \
    X(CP05_4_43, 180) \
    X(CP05_4_44, 181) \
    X(CP05_4_45, 182) \
    X(CP05_4_46, 183) \
    X(CP05_4_47, 184) \
    X(CP05_4_48, 185) \
    X(CP05_4_49, 186) \
    X(CP05_4_50, 187) \
    X(CP05_4_51, 188) \
    X(CP05_4_52, 189) \
    X(CP05_4_53, 190) \
    X(CP05_4_54, 191) \
    X(CP05_4_55, 192) \
    X(CP05_4_56, 193) \
    X(CP05_4_57, 194) \
    X(CP05_4_58, 195) \
    X(CP05_4_59, 196) \
    X(CP05_4_60, 197) \
    X(CP05_4_61, 198) \
    X(CP05_4_62, 199) \
    X(CP05_4_63, 200) \
    X(CP06_1_1, 201) \
    X(CP06_1_2, 202)
// NUM is one past the last value: the lines run from 0 to 202, which makes 203. It is written by
// hand, so appending a line means raising it too. The names skip some numbers but the values do
// not: CP01_1_1 is 0 and CP01_2_2 is 1, CP04_2_14 is 121 and CP04_4_1 is 122. A value therefore
// has to be read from the list, not worked out from the name.
GB_TEXT_KEYS(EN_STR_KEY_STORYMES, GB_EN_STR_KEY_STORYMES, NUM = 203);
// Stops the build if the last line's number moves, as it would if an entry were inserted earlier
// and the rest renumbered. It tests this one entry, so after appending a line it should name the
// new last one.
static_assert(static_cast<int>(EN_STR_KEY_STORYMES::CP06_1_2) == 202);

}  // namespace gb::game
