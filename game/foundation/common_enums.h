/*
 * Gives fixed numbers to gear, places, buttons, chapters and chests, then pairs each enumeration
 * with an EnumNames specialisation holding its name texts. NameOf and ValueOf in enum_names.h pick
 * the table by type and scan it row by row, so row order does not change a result.
 * NamesAreDistinct follows each table, and the enumerations whose real values fill 0 to NUM - 1
 * get NamesCoverRange as well. A new enumerator therefore takes two edits, one in the enumeration
 * and one in its table. The -1 values index nothing: ToIndex would turn them into the largest
 * size_t.
 */
#pragma once
// The enumerations shared by the whole game. Their numbers and names are save keys
// and text keys, so both are pinned. An enumerator the game calls NULL is spelt
// NULL_ here (the plain spelling is a macro); its name text stays "NULL".
#include <cstdint>

#include "game/foundation/enum_names.h"

namespace gb::game {

// What the hero is doing.
enum class EN_PRM_MODE : int32_t {
    MOVE = 0,
    SHIP = 1,
    FISH = 2,
};

// Language of the texts (the column of the text tables).
enum class EN_LANG : int32_t {
    // Not a column. Rule it out before indexing a text table, whose columns here are JP and EN.
    NULL_ = -1,
    JP = 0,
    EN = 1,
    // Serves as the count and as the end of the range that NamesCoverRange checks, so a third
    // language takes 2 and NUM moves to 3.
    NUM = 2,
};

// What the check button acts on.
enum class EN_CHECK : int32_t {
    NULL_ = -1,
    TALK = 0,
    SHOP = 1,
    INN = 2,
    SHIP_SHOP = 3,
    ROD_SHOP = 4,
    FOOD_SHOP = 5,
    ITEM_BOX = 6,
    CHEST = 7,
    LOCK_CHEST = 8,
    OBJECT = 9,
    YUSYA = 10,
    FLOGCOLLECTOR = 11,
    MYBED = 12,
};

// Rods, numbered one below the digits in their names: R01_WOOD is 0 and R12_SWORD is 11.
// Renumbering one would make an index already saved mean another rod.
enum class EN_ROD : int32_t {
    R01_WOOD = 0,
    R02_NORMAL = 1,
    R03_SHELL = 2,
    R04_HORN = 3,
    R05_IRON = 4,
    R06_FRAME = 5,
    R07_ICE = 6,
    R08_BOLT = 7,
    R09_FLOG = 8,
    R10_MACINE = 9,
    R11_SKY = 10,
    R12_SWORD = 11,
    // Has to move when a rod is added. If a new rod took 12 while NUM stayed 12, the table would
    // hold two rows of value 12 and NamesAreDistinct would stop the build.
    NUM = 12,
    NULL_ = -1,
};

// Knives.
enum class EN_NIFE : int32_t {
    N01_NORMAL = 0,
    N02_SHELL = 1,
    N03_IRON = 2,
    N04_REPLICON = 3,
    N05_GROUND = 4,
    N06_KAJIKI = 5,
    N07_CHENSO = 6,
    N08_SKY = 7,
    N09_GALAXY = 8,
    NUM = 9,
    // Listed after NUM but smaller than every knife, so a test of value < NUM alone lets it
    // through; the lower bound needs a test of its own.
    NULL_ = -1,
};

// Bait food.
enum class EN_FOOD : int32_t {
    // The foods come in threes: plain, SP, HP. Dividing the value by 3 gives the family and the
    // remainder gives the variant: F06_HP_TUNOEBI is 5, so family 1, variant 2. Inserting a food
    // in the middle would break this pattern as well as the saved numbers.
    F01_HIMOMUSI = 0,
    F02_SP_HIMOMUSI = 1,
    F03_HP_HIMOMUSI = 2,
    F04_TUNOEBI = 3,
    F05_SP_TUNOEBI = 4,
    F06_HP_TUNOEBI = 5,
    F07_PASTE = 6,
    F08_SP_PASTE = 7,
    F09_HP_PASTE = 8,
    F10_EYE = 9,
    F11_SP_EYE = 10,
    F12_HP_EYE = 11,
    NUM = 12,
    NULL_ = -1,
};

// Dresses, numbered like the rods: the digits in the name less one, so D09_NIGHT is 8.
enum class EN_DRESS : int32_t {
    D01_ANGEL = 0,
    D02_DEVIL = 1,
    D03_INDIAN = 2,
    D04_FAIRY = 3,
    D05_PUPULE = 4,
    D06_FOX = 5,
    D07_PIERO = 6,
    D08_KING = 7,
    D09_NIGHT = 8,
    NUM = 9,
    NULL_ = -1,
};

// The timed boost a rewarded video starts.
enum class EN_BOOST : int32_t {
    NULL_ = -1,
    ITEM = 0,
    GAGE = 1,
    // The values 2 to 9 are unused, so this enumeration cannot size or index a dense table, and a
    // loop from ITEM to SELL_GOLD would pass through numbers that have no name.
    SELL_GOLD = 10,
};

// Islands and areas.
enum class EN_ISLANDNUM : int32_t {
    NONE_SET = -1,
    // The names from here to THE_PADOC return in EN_SELECTBUTTON and EN_SELECTBUTTON_TEXT with
    // other numbers, so convert by name or by offset and never by a plain cast.
    FIRSTISLAND = 0,
    Cossack = 1,
    DADAN = 2,
    MITURIN = 3,
    THE_PADOC = 4,
    KAITEISHINDEN = 5,
    AREA_H_MIZUUMI = 6,
    AREA_H_HOUSE = 7,
    AREA_I_TITEI = 8,
    AREA_I_DOUKUTU_MIDDLE = 9,
    AREA_C_DOUKUTU_RIGHT = 10,
    AREA_C_DOUKUTU_LEFT = 11,
    AREA_G_DOUKUTU_FIRST = 12,
};

// What a select button does.
enum class EN_SELECTBUTTON : int32_t {
    NONE_EVENT = 0,
    STORYSEQ = 1,
    STORYSEQ_NEXTCP = 2,
    STORYSEQ_BACK = 3,
    SHOP_BUY = 4,
    SHOP_SELL = 5,
    NONE_EVENT_CLEAR = 6,
    SHOP_SHIPMAKE = 7,
    SHOP_RESTWINDOW = 8,
    SHOP_RODMAKE = 9,
    SHOP_FOODMAKE = 10,
    SHOP_ITEMBOX = 11,
    FLOG_GIVE = 12,
    FLOG_NEXTINFO = 13,
    FLOG_INFO = 14,
    SELECTBUTTON_EVSUB_HOLE = 15,
    // The five island buttons keep the order of EN_ISLANDNUM, so a button less 16 is its island:
    // MITURIN is 19 here and 3 there.
    FIRSTISLAND = 16,
    Cossack = 17,
    DADAN = 18,
    MITURIN = 19,
    THE_PADOC = 20,
    // Stands apart from STORYSEQ_BACK because the numbers are pinned: a later action goes at the
    // end instead of pushing the island buttons up.
    STORYSEQ_BACK2 = 21,
};

// Text keys of select-button captions.
enum class EN_SELECTBUTTON_TEXT : int32_t {
    // These numbers do not follow EN_SELECTBUTTON in general: SHOP_BUY is 4 there, while
    // SELECTBUTTON_BUY is 2 here. A button needs its action and its caption set separately.
    SELECTBUTTON_NO = 0,
    SELECTBUTTON_YES = 1,
    SELECTBUTTON_BUY = 2,
    SELECTBUTTON_SELL = 3,
    SELECTBUTTON_PAY = 4,
    SELECTBUTTON_NOPAY = 5,
    SELECTBUTTON_SHIPMAKE = 6,
    SELECTBUTTON_RESTWINDOW = 7,
    SELECTBUTTON_YES_MOVE = 8,
    // From here to SELECTBUTTON_FLOG_INFO the values 9 to 14 happen to equal those of the matching
    // actions; the entries on both sides of this run do not.
    SELECTBUTTON_RODMAKE = 9,
    SELECTBUTTON_FOODMAKE = 10,
    SELECTBUTTON_ITEMBOX = 11,
    SELECTBUTTON_FLOG_GIVE = 12,
    SELECTBUTTON_FLOG_NEXTINFO = 13,
    SELECTBUTTON_FLOG_INFO = 14,
    // Island captions start at 15, one below the island buttons, so island 2 (DADAN) has caption
    // 17 and button 18.
    FIRSTISLAND = 15,
    Cossack = 16,
    DADAN = 17,
    MITURIN = 18,
    THE_PADOC = 19,
};

// Chapters.
enum class EN_CP_NUM : int32_t {
    NONE = -1,
    // Values rise with the chapter numbers in the names and have no gap up to CP6_1, so two
    // chapters can be compared by number as long as NONE and NONESTORY are handled first.
    CP1 = 0,
    CP2_1 = 1,
    CP2_2 = 2,
    CP3_1 = 3,
    CP3_2 = 4,
    CP3_3 = 5,
    CP3_4 = 6,
    CP4_1 = 7,
    CP4_2 = 8,
    CP4_3 = 9,
    CP4_4 = 10,
    CP5_1 = 11,
    CP5_2 = 12,
    CP5_3 = 13,
    CP5_4 = 14,
    CP6_1 = 15,
    // Lies far above the last chapter, 15. A test such as "at or past CP5_1" is also true for this
    // value, and a table with one row per chapter has no row for it.
    NONESTORY = 100,
};

// Chapter sub-steps.
enum class EN_CP_IDX : int32_t {
    NONE = -1,
    // Sub-steps run on through all chapters instead of restarting in each: CP1 owns 0 to 7, CP2_1
    // owns 8, CP2_2 owns 9 to 11. The name less its last part is the EN_CP_NUM name, as CP2_2_3
    // belongs to CP2_2.
    CP1_1 = 0,
    CP1_2 = 1,
    CP1_3 = 2,
    CP1_4 = 3,
    CP1_5 = 4,
    CP1_6 = 5,
    CP1_7 = 6,
    CP1_8 = 7,
    CP2_1_1 = 8,
    CP2_2_1 = 9,
    CP2_2_2 = 10,
    CP2_2_3 = 11,
    CP3_1_1 = 12,
    CP3_1_2 = 13,
    CP3_2_1 = 14,
    CP3_3_1 = 15,
    CP3_3_2 = 16,
    CP3_4_1 = 17,
    CP4_1_1 = 18,
    CP4_2_1 = 19,
    CP4_3_1 = 20,
    CP4_4_1 = 21,
    CP5_1_1 = 22,
    CP5_2_1 = 23,
    CP5_3_1 = 24,
    CP5_4_1 = 25,
    CP6_1_1 = 26,
};

// Important items of the item list.
enum class EN_IMP_ITEM : int32_t {
    // The first three values line up with Common::EN_IMPORTANT_ITEMKIND, but the spellings differ
    // (SUBMARINE_MEMO, GETSHIP and GOLDFLOG there), so a name from one enumeration is not found in
    // the table of the other.
    SUBMARIN_MEMO = 0,
    SHIP = 1,
    GOLDEN_FLOG = 2,
    GROUND_GEM = 3,
    FIRE_GEM = 4,
    ICE_GEM = 5,
    BELL = 6,
    NUM = 7,
};

// Treasure chests; the names are the keys of their opened flags.
enum class EN_CHEST_ID : int32_t {
    // The value is the map number times 10 plus the chest number less 1: MAP08_ID03 is 8 * 10 + 2
    // = 82. That leaves ten chests per map, as an eleventh would take the first number of the next
    // map.
    MAP02_ID01 = 20,
    MAP06_ID01 = 60,
    MAP08_ID01 = 80,
    MAP08_ID02 = 81,
    MAP08_ID03 = 82,
    MAP14_ID01 = 140,
    MAP14_ID02 = 141,
    // One past the highest id, not a count: there are seven chests, and most numbers below 142
    // belong to none.
    NUM = 142,
};

// Each specialisation has to stand before the first use of its table, and the check right after it
// is such a use.
template <>
struct EnumNames<EN_PRM_MODE> {
    // A static constexpr member is implicitly inline, so this header can be included in many
    // sources and the spans from NamesOf still point at one array.
    static constexpr EnumName<EN_PRM_MODE> names[] = {
        {EN_PRM_MODE::MOVE, "MOVE"},
        {EN_PRM_MODE::SHIP, "SHIP"},
        {EN_PRM_MODE::FISH, "FISH"},
    };
};
static_assert(NamesAreDistinct<EN_PRM_MODE>());

template <>
struct EnumNames<EN_LANG> {
    // The text "NULL" differs from the enumerator's spelling, so ValueOf finds "NULL" and returns
    // nullopt for "NULL_".
    static constexpr EnumName<EN_LANG> names[] = {
        {EN_LANG::NULL_, "NULL"},
        {EN_LANG::JP, "JP"},
        {EN_LANG::EN, "EN"},
        {EN_LANG::NUM, "NUM"},
    };
};
static_assert(NamesAreDistinct<EN_LANG>());
// Looks up 0 and 1 and fails the build if either has no name. It does not look at NULL_ or at NUM
// itself.
static_assert(NamesCoverRange(EN_LANG::NUM));

template <>
struct EnumNames<EN_CHECK> {
    static constexpr EnumName<EN_CHECK> names[] = {
        {EN_CHECK::NULL_, "NULL"},
        {EN_CHECK::TALK, "TALK"},
        {EN_CHECK::SHOP, "SHOP"},
        {EN_CHECK::INN, "INN"},
        {EN_CHECK::SHIP_SHOP, "SHIP_SHOP"},
        {EN_CHECK::ROD_SHOP, "ROD_SHOP"},
        {EN_CHECK::FOOD_SHOP, "FOOD_SHOP"},
        {EN_CHECK::ITEM_BOX, "ITEM_BOX"},
        {EN_CHECK::CHEST, "CHEST"},
        {EN_CHECK::LOCK_CHEST, "LOCK_CHEST"},
        {EN_CHECK::OBJECT, "OBJECT"},
        {EN_CHECK::YUSYA, "YUSYA"},
        {EN_CHECK::FLOGCOLLECTOR, "FLOGCOLLECTOR"},
        {EN_CHECK::MYBED, "MYBED"},
    };
};
// Catches repeated values and names but not a forgotten row. With no NUM to bound a range check,
// an action left out of the table would build, and NameOf would return an empty view for it.
static_assert(NamesAreDistinct<EN_CHECK>());

template <>
struct EnumNames<EN_ROD> {
    // ValueOf("NUM") and ValueOf("NULL") succeed like any rod name and give 12 and -1, so code
    // that indexes with a parsed value still has to check its range.
    static constexpr EnumName<EN_ROD> names[] = {
        {EN_ROD::R01_WOOD, "R01_WOOD"},
        {EN_ROD::R02_NORMAL, "R02_NORMAL"},
        {EN_ROD::R03_SHELL, "R03_SHELL"},
        {EN_ROD::R04_HORN, "R04_HORN"},
        {EN_ROD::R05_IRON, "R05_IRON"},
        {EN_ROD::R06_FRAME, "R06_FRAME"},
        {EN_ROD::R07_ICE, "R07_ICE"},
        {EN_ROD::R08_BOLT, "R08_BOLT"},
        {EN_ROD::R09_FLOG, "R09_FLOG"},
        {EN_ROD::R10_MACINE, "R10_MACINE"},
        {EN_ROD::R11_SKY, "R11_SKY"},
        {EN_ROD::R12_SWORD, "R12_SWORD"},
        {EN_ROD::NUM, "NUM"},
        {EN_ROD::NULL_, "NULL"},
    };
};
static_assert(NamesAreDistinct<EN_ROD>());
static_assert(NamesCoverRange(EN_ROD::NUM));

template <>
struct EnumNames<EN_NIFE> {
    static constexpr EnumName<EN_NIFE> names[] = {
        {EN_NIFE::N01_NORMAL, "N01_NORMAL"},
        {EN_NIFE::N02_SHELL, "N02_SHELL"},
        {EN_NIFE::N03_IRON, "N03_IRON"},
        {EN_NIFE::N04_REPLICON, "N04_REPLICON"},
        {EN_NIFE::N05_GROUND, "N05_GROUND"},
        {EN_NIFE::N06_KAJIKI, "N06_KAJIKI"},
        {EN_NIFE::N07_CHENSO, "N07_CHENSO"},
        {EN_NIFE::N08_SKY, "N08_SKY"},
        {EN_NIFE::N09_GALAXY, "N09_GALAXY"},
        {EN_NIFE::NUM, "NUM"},
        {EN_NIFE::NULL_, "NULL"},
    };
};
static_assert(NamesAreDistinct<EN_NIFE>());
static_assert(NamesCoverRange(EN_NIFE::NUM));

template <>
struct EnumNames<EN_FOOD> {
    static constexpr EnumName<EN_FOOD> names[] = {
        {EN_FOOD::F01_HIMOMUSI, "F01_HIMOMUSI"},
        {EN_FOOD::F02_SP_HIMOMUSI, "F02_SP_HIMOMUSI"},
        {EN_FOOD::F03_HP_HIMOMUSI, "F03_HP_HIMOMUSI"},
        {EN_FOOD::F04_TUNOEBI, "F04_TUNOEBI"},
        {EN_FOOD::F05_SP_TUNOEBI, "F05_SP_TUNOEBI"},
        {EN_FOOD::F06_HP_TUNOEBI, "F06_HP_TUNOEBI"},
        {EN_FOOD::F07_PASTE, "F07_PASTE"},
        {EN_FOOD::F08_SP_PASTE, "F08_SP_PASTE"},
        {EN_FOOD::F09_HP_PASTE, "F09_HP_PASTE"},
        {EN_FOOD::F10_EYE, "F10_EYE"},
        {EN_FOOD::F11_SP_EYE, "F11_SP_EYE"},
        {EN_FOOD::F12_HP_EYE, "F12_HP_EYE"},
        {EN_FOOD::NUM, "NUM"},
        {EN_FOOD::NULL_, "NULL"},
    };
};
static_assert(NamesAreDistinct<EN_FOOD>());
// Removing the row of F07_PASTE, for example, would make the lookup of 6 come back empty and stop
// the build here.
static_assert(NamesCoverRange(EN_FOOD::NUM));

template <>
struct EnumNames<EN_DRESS> {
    static constexpr EnumName<EN_DRESS> names[] = {
        {EN_DRESS::D01_ANGEL, "D01_ANGEL"},
        {EN_DRESS::D02_DEVIL, "D02_DEVIL"},
        {EN_DRESS::D03_INDIAN, "D03_INDIAN"},
        {EN_DRESS::D04_FAIRY, "D04_FAIRY"},
        {EN_DRESS::D05_PUPULE, "D05_PUPULE"},
        {EN_DRESS::D06_FOX, "D06_FOX"},
        {EN_DRESS::D07_PIERO, "D07_PIERO"},
        {EN_DRESS::D08_KING, "D08_KING"},
        {EN_DRESS::D09_NIGHT, "D09_NIGHT"},
        {EN_DRESS::NUM, "NUM"},
        {EN_DRESS::NULL_, "NULL"},
    };
};
static_assert(NamesAreDistinct<EN_DRESS>());
static_assert(NamesCoverRange(EN_DRESS::NUM));

template <>
struct EnumNames<EN_BOOST> {
    static constexpr EnumName<EN_BOOST> names[] = {
        {EN_BOOST::NULL_, "NULL"},
        {EN_BOOST::ITEM, "ITEM"},
        {EN_BOOST::GAGE, "GAGE"},
        {EN_BOOST::SELL_GOLD, "SELL_GOLD"},
    };
};
// No range check can follow, because the numbers between GAGE and SELL_GOLD have no names.
static_assert(NamesAreDistinct<EN_BOOST>());

template <>
struct EnumNames<EN_ISLANDNUM> {
    // Names are compared exactly, so the mixed case of "Cossack" matters: "COSSACK" would not be
    // found.
    static constexpr EnumName<EN_ISLANDNUM> names[] = {
        {EN_ISLANDNUM::NONE_SET, "NONE_SET"},
        {EN_ISLANDNUM::FIRSTISLAND, "FIRSTISLAND"},
        {EN_ISLANDNUM::Cossack, "Cossack"},
        {EN_ISLANDNUM::DADAN, "DADAN"},
        {EN_ISLANDNUM::MITURIN, "MITURIN"},
        {EN_ISLANDNUM::THE_PADOC, "THE_PADOC"},
        {EN_ISLANDNUM::KAITEISHINDEN, "KAITEISHINDEN"},
        {EN_ISLANDNUM::AREA_H_MIZUUMI, "AREA_H_MIZUUMI"},
        {EN_ISLANDNUM::AREA_H_HOUSE, "AREA_H_HOUSE"},
        {EN_ISLANDNUM::AREA_I_TITEI, "AREA_I_TITEI"},
        {EN_ISLANDNUM::AREA_I_DOUKUTU_MIDDLE, "AREA_I_DOUKUTU_MIDDLE"},
        {EN_ISLANDNUM::AREA_C_DOUKUTU_RIGHT, "AREA_C_DOUKUTU_RIGHT"},
        {EN_ISLANDNUM::AREA_C_DOUKUTU_LEFT, "AREA_C_DOUKUTU_LEFT"},
        {EN_ISLANDNUM::AREA_G_DOUKUTU_FIRST, "AREA_G_DOUKUTU_FIRST"},
    };
};
static_assert(NamesAreDistinct<EN_ISLANDNUM>());

template <>
struct EnumNames<EN_SELECTBUTTON> {
    static constexpr EnumName<EN_SELECTBUTTON> names[] = {
        {EN_SELECTBUTTON::NONE_EVENT, "NONE_EVENT"},
        {EN_SELECTBUTTON::STORYSEQ, "STORYSEQ"},
        {EN_SELECTBUTTON::STORYSEQ_NEXTCP, "STORYSEQ_NEXTCP"},
        {EN_SELECTBUTTON::STORYSEQ_BACK, "STORYSEQ_BACK"},
        {EN_SELECTBUTTON::SHOP_BUY, "SHOP_BUY"},
        {EN_SELECTBUTTON::SHOP_SELL, "SHOP_SELL"},
        {EN_SELECTBUTTON::NONE_EVENT_CLEAR, "NONE_EVENT_CLEAR"},
        {EN_SELECTBUTTON::SHOP_SHIPMAKE, "SHOP_SHIPMAKE"},
        {EN_SELECTBUTTON::SHOP_RESTWINDOW, "SHOP_RESTWINDOW"},
        {EN_SELECTBUTTON::SHOP_RODMAKE, "SHOP_RODMAKE"},
        {EN_SELECTBUTTON::SHOP_FOODMAKE, "SHOP_FOODMAKE"},
        {EN_SELECTBUTTON::SHOP_ITEMBOX, "SHOP_ITEMBOX"},
        {EN_SELECTBUTTON::FLOG_GIVE, "FLOG_GIVE"},
        {EN_SELECTBUTTON::FLOG_NEXTINFO, "FLOG_NEXTINFO"},
        {EN_SELECTBUTTON::FLOG_INFO, "FLOG_INFO"},
        {EN_SELECTBUTTON::SELECTBUTTON_EVSUB_HOLE, "SELECTBUTTON_EVSUB_HOLE"},
        {EN_SELECTBUTTON::FIRSTISLAND, "FIRSTISLAND"},
        {EN_SELECTBUTTON::Cossack, "Cossack"},
        {EN_SELECTBUTTON::DADAN, "DADAN"},
        {EN_SELECTBUTTON::MITURIN, "MITURIN"},
        {EN_SELECTBUTTON::THE_PADOC, "THE_PADOC"},
        {EN_SELECTBUTTON::STORYSEQ_BACK2, "STORYSEQ_BACK2"},
    };
};
static_assert(NamesAreDistinct<EN_SELECTBUTTON>());

template <>
struct EnumNames<EN_SELECTBUTTON_TEXT> {
    // Island captions share their text with the island and its button, while the other captions
    // carry a prefix: the button name "SHOP_SELL" is not the caption key "SELECTBUTTON_SELL".
    static constexpr EnumName<EN_SELECTBUTTON_TEXT> names[] = {
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_NO, "SELECTBUTTON_NO"},
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_YES, "SELECTBUTTON_YES"},
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_BUY, "SELECTBUTTON_BUY"},
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_SELL, "SELECTBUTTON_SELL"},
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_PAY, "SELECTBUTTON_PAY"},
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_NOPAY, "SELECTBUTTON_NOPAY"},
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_SHIPMAKE, "SELECTBUTTON_SHIPMAKE"},
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_RESTWINDOW, "SELECTBUTTON_RESTWINDOW"},
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_YES_MOVE, "SELECTBUTTON_YES_MOVE"},
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_RODMAKE, "SELECTBUTTON_RODMAKE"},
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_FOODMAKE, "SELECTBUTTON_FOODMAKE"},
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_ITEMBOX, "SELECTBUTTON_ITEMBOX"},
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_FLOG_GIVE, "SELECTBUTTON_FLOG_GIVE"},
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_FLOG_NEXTINFO, "SELECTBUTTON_FLOG_NEXTINFO"},
        {EN_SELECTBUTTON_TEXT::SELECTBUTTON_FLOG_INFO, "SELECTBUTTON_FLOG_INFO"},
        {EN_SELECTBUTTON_TEXT::FIRSTISLAND, "FIRSTISLAND"},
        {EN_SELECTBUTTON_TEXT::Cossack, "Cossack"},
        {EN_SELECTBUTTON_TEXT::DADAN, "DADAN"},
        {EN_SELECTBUTTON_TEXT::MITURIN, "MITURIN"},
        {EN_SELECTBUTTON_TEXT::THE_PADOC, "THE_PADOC"},
    };
};
static_assert(NamesAreDistinct<EN_SELECTBUTTON_TEXT>());

template <>
struct EnumNames<EN_CP_NUM> {
    static constexpr EnumName<EN_CP_NUM> names[] = {
        {EN_CP_NUM::NONE, "NONE"},   {EN_CP_NUM::CP1, "CP1"},     {EN_CP_NUM::CP2_1, "CP2_1"},
        {EN_CP_NUM::CP2_2, "CP2_2"}, {EN_CP_NUM::CP3_1, "CP3_1"}, {EN_CP_NUM::CP3_2, "CP3_2"},
        {EN_CP_NUM::CP3_3, "CP3_3"}, {EN_CP_NUM::CP3_4, "CP3_4"}, {EN_CP_NUM::CP4_1, "CP4_1"},
        {EN_CP_NUM::CP4_2, "CP4_2"}, {EN_CP_NUM::CP4_3, "CP4_3"}, {EN_CP_NUM::CP4_4, "CP4_4"},
        {EN_CP_NUM::CP5_1, "CP5_1"}, {EN_CP_NUM::CP5_2, "CP5_2"}, {EN_CP_NUM::CP5_3, "CP5_3"},
        {EN_CP_NUM::CP5_4, "CP5_4"}, {EN_CP_NUM::CP6_1, "CP6_1"}, {EN_CP_NUM::NONESTORY, "NONESTORY"},
    };
};
static_assert(NamesAreDistinct<EN_CP_NUM>());

template <>
struct EnumNames<EN_CP_IDX> {
    // Rows are packed three to a line in value order. Nothing checks that a step was left out, so
    // compare this list with the enumeration after adding one.
    static constexpr EnumName<EN_CP_IDX> names[] = {
        {EN_CP_IDX::NONE, "NONE"},       {EN_CP_IDX::CP1_1, "CP1_1"},     {EN_CP_IDX::CP1_2, "CP1_2"},
        {EN_CP_IDX::CP1_3, "CP1_3"},     {EN_CP_IDX::CP1_4, "CP1_4"},     {EN_CP_IDX::CP1_5, "CP1_5"},
        {EN_CP_IDX::CP1_6, "CP1_6"},     {EN_CP_IDX::CP1_7, "CP1_7"},     {EN_CP_IDX::CP1_8, "CP1_8"},
        {EN_CP_IDX::CP2_1_1, "CP2_1_1"}, {EN_CP_IDX::CP2_2_1, "CP2_2_1"}, {EN_CP_IDX::CP2_2_2, "CP2_2_2"},
        {EN_CP_IDX::CP2_2_3, "CP2_2_3"}, {EN_CP_IDX::CP3_1_1, "CP3_1_1"}, {EN_CP_IDX::CP3_1_2, "CP3_1_2"},
        {EN_CP_IDX::CP3_2_1, "CP3_2_1"}, {EN_CP_IDX::CP3_3_1, "CP3_3_1"}, {EN_CP_IDX::CP3_3_2, "CP3_3_2"},
        {EN_CP_IDX::CP3_4_1, "CP3_4_1"}, {EN_CP_IDX::CP4_1_1, "CP4_1_1"}, {EN_CP_IDX::CP4_2_1, "CP4_2_1"},
        {EN_CP_IDX::CP4_3_1, "CP4_3_1"}, {EN_CP_IDX::CP4_4_1, "CP4_4_1"}, {EN_CP_IDX::CP5_1_1, "CP5_1_1"},
        {EN_CP_IDX::CP5_2_1, "CP5_2_1"}, {EN_CP_IDX::CP5_3_1, "CP5_3_1"}, {EN_CP_IDX::CP5_4_1, "CP5_4_1"},
        {EN_CP_IDX::CP6_1_1, "CP6_1_1"},
    };
};
static_assert(NamesAreDistinct<EN_CP_IDX>());

template <>
struct EnumNames<EN_IMP_ITEM> {
    static constexpr EnumName<EN_IMP_ITEM> names[] = {
        {EN_IMP_ITEM::SUBMARIN_MEMO, "SUBMARIN_MEMO"},
        {EN_IMP_ITEM::SHIP, "SHIP"},
        {EN_IMP_ITEM::GOLDEN_FLOG, "GOLDEN_FLOG"},
        {EN_IMP_ITEM::GROUND_GEM, "GROUND_GEM"},
        {EN_IMP_ITEM::FIRE_GEM, "FIRE_GEM"},
        {EN_IMP_ITEM::ICE_GEM, "ICE_GEM"},
        {EN_IMP_ITEM::BELL, "BELL"},
        {EN_IMP_ITEM::NUM, "NUM"},
    };
};
static_assert(NamesAreDistinct<EN_IMP_ITEM>());
// Keeps the item list complete: each number from 0 (SUBMARIN_MEMO) to 6 (BELL) must have a name.
static_assert(NamesCoverRange(EN_IMP_ITEM::NUM));

template <>
struct EnumNames<EN_CHEST_ID> {
    static constexpr EnumName<EN_CHEST_ID> names[] = {
        {EN_CHEST_ID::MAP02_ID01, "MAP02_ID01"}, {EN_CHEST_ID::MAP06_ID01, "MAP06_ID01"},
        {EN_CHEST_ID::MAP08_ID01, "MAP08_ID01"}, {EN_CHEST_ID::MAP08_ID02, "MAP08_ID02"},
        {EN_CHEST_ID::MAP08_ID03, "MAP08_ID03"}, {EN_CHEST_ID::MAP14_ID01, "MAP14_ID01"},
        {EN_CHEST_ID::MAP14_ID02, "MAP14_ID02"}, {EN_CHEST_ID::NUM, "NUM"},
    };
};
// Also guards the numbering scheme, since two listed chests that work out to the same id fail
// here. NamesCoverRange would not fit, as id 0 already has no name.
static_assert(NamesAreDistinct<EN_CHEST_ID>());

}  // namespace gb::game
