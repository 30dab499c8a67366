/*
 * Gives sound effects and music tunes fixed integer ids and holds their names as text. Calling
 * code carries an EN_SE or EN_BGM value: its integer picks the clip, and the EnumNames table of
 * the same type supplies the string. The compile-time checks at the end read the tables and not
 * the enumerations, so a new id has to be entered in both places.
 */
#pragma once
// Sound effects and music tunes. The values index the scene's clip lists and the
// names are the clip files' names, so both are pinned.
#include <cstdint>

#include "game/foundation/enum_names.h"

namespace gb::game {

// A value is one less than the number in its name: E01 is 0, E08 is 7 and E39 is 38.
enum class EN_SE : int32_t {
    E01_CLICK = 0,
    E02_BACK = 1,
    E03_METER_RIGHT = 2,
    E04_METER_LEFT = 3,
    E05_KAKIN_TRY = 4,
    // 5 and 6 are reserved and never played.
    E08_FISH_MODE = 7,
    E09_FISHING_NG = 8,
    E10_FISHING_STR = 9,
    E11_FISHING_END = 10,
    E12_FISHING_GOOD = 11,
    E13_FISHING_BAD = 12,
    E14_GUI_WAITE = 13,
    E15_FISHING_HIT = 14,
    E16_GET_FISH = 15,
    E17_NEW_GET = 16,
    E18_MOVE_MODE = 17,
    E19_TRUSH = 18,
    E20_MOVE = 19,
    E21_SELL = 20,
    E22_PAY = 21,
    E23_INOUT = 22,
    E24_WATER_DROP = 23,
    E25_ADS_DOWN = 24,
    E26_DENGER = 25,
    E27_NOROI_BRAKE = 26,
    E28_FLOG_WATER = 27,
    E29_FLOG_ATTACK_START = 28,
    E30_FLOG_ATTACK_END = 29,
    E31_FLOG_MOVE = 30,
    E32_FLOG_EAT = 31,
    E33_GAME_OVER = 32,
    E34_BELL = 33,
    E35_DAMEGE = 34,
    E36_SWORD = 35,
    E37_WARP = 36,
    E38_POWER_UP = 37,
    E39_POWER_DOWN = 38,
    // One past the highest value, 38, and so the length of a list indexed by effect. It is not the
    // number of effects, because 5 and 6 lie below it.
    NUM = 39,
};

// The rule of name number minus one holds here too, which puts E00 at -1, outside a clip list.
// Test for E00_NULL before using the value as an index.
enum class EN_BGM : int32_t {
    E00_NULL = -1,  // keep the current tune
    E01_AM_MAP = 0,
    E02_PM_MAP = 1,
    E03_BATTLE = 2,
    E04_FLOG_EVENT = 3,
    NUM = 4,
};

template <>
struct EnumNames<EN_SE> {
    // NUM has no row, as it names no clip, and neither have the reserved values 5 and 6.
    static constexpr EnumName<EN_SE> names[] = {
        {EN_SE::E01_CLICK, "E01_CLICK"},
        {EN_SE::E02_BACK, "E02_BACK"},
        {EN_SE::E03_METER_RIGHT, "E03_METER_RIGHT"},
        {EN_SE::E04_METER_LEFT, "E04_METER_LEFT"},
        {EN_SE::E05_KAKIN_TRY, "E05_KAKIN_TRY"},
        {EN_SE::E08_FISH_MODE, "E08_FISH_MODE"},
        {EN_SE::E09_FISHING_NG, "E09_FISHING_NG"},
        {EN_SE::E10_FISHING_STR, "E10_FISHING_STR"},
        {EN_SE::E11_FISHING_END, "E11_FISHING_END"},
        {EN_SE::E12_FISHING_GOOD, "E12_FISHING_GOOD"},
        {EN_SE::E13_FISHING_BAD, "E13_FISHING_BAD"},
        {EN_SE::E14_GUI_WAITE, "E14_GUI_WAITE"},
        {EN_SE::E15_FISHING_HIT, "E15_FISHING_HIT"},
        {EN_SE::E16_GET_FISH, "E16_GET_FISH"},
        {EN_SE::E17_NEW_GET, "E17_NEW_GET"},
        {EN_SE::E18_MOVE_MODE, "E18_MOVE_MODE"},
        {EN_SE::E19_TRUSH, "E19_TRUSH"},
        {EN_SE::E20_MOVE, "E20_MOVE"},
        {EN_SE::E21_SELL, "E21_SELL"},
        {EN_SE::E22_PAY, "E22_PAY"},
        {EN_SE::E23_INOUT, "E23_INOUT"},
        {EN_SE::E24_WATER_DROP, "E24_WATER_DROP"},
        {EN_SE::E25_ADS_DOWN, "E25_ADS_DOWN"},
        {EN_SE::E26_DENGER, "E26_DENGER"},
        {EN_SE::E27_NOROI_BRAKE, "E27_NOROI_BRAKE"},
        {EN_SE::E28_FLOG_WATER, "E28_FLOG_WATER"},
        {EN_SE::E29_FLOG_ATTACK_START, "E29_FLOG_ATTACK_START"},
        {EN_SE::E30_FLOG_ATTACK_END, "E30_FLOG_ATTACK_END"},
        {EN_SE::E31_FLOG_MOVE, "E31_FLOG_MOVE"},
        {EN_SE::E32_FLOG_EAT, "E32_FLOG_EAT"},
        {EN_SE::E33_GAME_OVER, "E33_GAME_OVER"},
        {EN_SE::E34_BELL, "E34_BELL"},
        {EN_SE::E35_DAMEGE, "E35_DAMEGE"},
        {EN_SE::E36_SWORD, "E36_SWORD"},
        {EN_SE::E37_WARP, "E37_WARP"},
        {EN_SE::E38_POWER_UP, "E38_POWER_UP"},
        {EN_SE::E39_POWER_DOWN, "E39_POWER_DOWN"},
    };
};

template <>
struct EnumNames<EN_BGM> {
    // E00_NULL has a row although it stands for no clip, so there are five rows while NUM is 4.
    static constexpr EnumName<EN_BGM> names[] = {
        {EN_BGM::E00_NULL, "E00_NULL"},
        {EN_BGM::E01_AM_MAP, "E01_AM_MAP"},
        {EN_BGM::E02_PM_MAP, "E02_PM_MAP"},
        {EN_BGM::E03_BATTLE, "E03_BATTLE"},
        {EN_BGM::E04_FLOG_EVENT, "E04_FLOG_EVENT"},
    };
};

static_assert(NamesAreDistinct<EN_SE>() && NamesAreDistinct<EN_BGM>());
// The 39 values below NUM less the two reserved ones make 37. Adding an effect means raising this
// number along with the table.
static_assert(std::size(EnumNames<EN_SE>::names) == 37, "37 effects are played");

}  // namespace gb::game
