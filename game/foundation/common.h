#pragma once
// The static foundation of the game: shared limits and timings, the enumerations
// nested here, and the only path to saved progress (slotted keys).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "game/foundation/common_enums.h"
#include "game/foundation/enum_names.h"
#include "game/foundation/info_keys.h"
#include "game/foundation/item_para.h"
#include "game/foundation/save_keys.h"

namespace gb {
class SaveStore;
}

namespace gb::game {

class Common : public CommonSaveKeys {
public:
    Common() = delete;

    static constexpr float PRM_TAB_BTN_DOWN_POS = -500.0f;  // y of a hidden menu tab button
    static constexpr int32_t PRM_MAX_FOOD = 10;
    static constexpr int32_t PRM_MAX_MAT = 99;  // units of one material in one slot
    static constexpr int32_t PRM_MAX_GOLD = 999999999;
    static constexpr int32_t PRM_MAX_MAT_KIND = 3;  // material kinds one fish can give
    static constexpr float PRM_ADS_TIMER = 300.0f;  // boost duration, seconds
    static constexpr float LOADTIME_DOUGA = 2.0f;
    static constexpr float LOADTIME_FIN_DOUGA = 3.0f;
    static constexpr float LOADTIME_APPWAKE_DOUGA = 0.0f;
    static constexpr float SAVE_TIME_INTERVAL = 600.0f;           // seconds between periodic flushes
    static constexpr int32_t MAXNUM_KEY_IMPORTANT_GOLDFLOG = 24;  // golden-frog spawn areas

    enum class EN_KIND_LOADTIME : int32_t {
        KIND_LOADTIME = 0,
        KIND_LOADTIME_FIN = 1,
        KIND_LOADTIME_APPWAKE = 2,
    };

    enum class EN_IMPORTANT_ITEMKIND : int32_t {
        SUBMARINE_MEMO = 0,
        GETSHIP = 1,
        GOLDFLOG = 2,
        NUM = 3,
    };

    // Texts of the information label, by chapter.
    using EN_STR_KEY_INFO = gb::game::EN_STR_KEY_INFO;

    // Side events; the names are the save keys of their states.
    enum class EN_STR_KEY_SUBEV : int32_t {
        KEY_EVSUB_ALL = -1,
        KEY_EVSUB_HOLE = 0,
        KEY_EVSUB_CP4_MAKESUBMARIN = 1,
        NUM = 2,
    };

    // The store every operation below reads and writes. Scene builders bind the engine's
    // store; whoever binds unbinds (nullptr) before the store goes away. With no store,
    // reads give their default and writes are dropped with a log line. Returns the
    // previous binding.
    static SaveStore* BindStore(SaveStore* store);
    static SaveStore* Store();

    // Binds `store` for its lifetime, then restores the previous binding.
    class StoreBinding {
    public:
        explicit StoreBinding(SaveStore& store) : previous_(BindStore(&store)) {}
        ~StoreBinding() { BindStore(previous_); }
        StoreBinding(const StoreBinding&) = delete;
        StoreBinding& operator=(const StoreBinding&) = delete;

    private:
        SaveStore* previous_;
    };

    // `key` + "_" + the slot (the global "KeyLoadData", default 0).
    static std::string GetSlotKey(std::string_view key);

    static int32_t Get_SlotInt(std::string_view key, int32_t def);
    static float Get_SlotFloat(std::string_view key, float def);
    static bool Get_SlotBool(std::string_view key, bool def);
    static std::string Get_SlotString(std::string_view key, std::string_view def);
    static void Set_SlotInt(std::string_view key, int32_t value);
    static void Set_SlotFloat(std::string_view key, float value);
    static void Set_SlotBool(std::string_view key, bool value);
    static void Set_SlotString(std::string_view key, std::string_view value);

    // Reads of stored ints that index a table of `count` rows: a value outside 0 .. count - 1
    // (other than `none`, where the key has a "none" value such as -1) or of another kind
    // reads as `fallback`, with a log line naming the key and the value. An absent key
    // reads as `fallback` silently.
    static int32_t Get_SlotIndex(std::string_view key, int32_t fallback, int32_t count);
    static int32_t Get_SlotIndex(std::string_view key, int32_t fallback, int32_t count, int32_t none);
    static int32_t Get_GlobalIndex(std::string_view key, int32_t fallback, int32_t count);
    static int32_t Get_GlobalIndex(std::string_view key, int32_t fallback, int32_t count, int32_t none);

    // `key` + the index in decimal: "KeyFishGetCnt" + 12 = "KeyFishGetCnt12".
    static std::string GetIndexKey(std::string_view key, int32_t index);
    // "KeyItemNum" + kind name + index: (ROD, 0) = "KeyItemNumROD0"; also the item's text key.
    static std::string GetItemNumKey(ItemPara::EN_ITEM kind, int32_t index);

    // Degrees to the unit vector (cos, sin); the zero vector when that has no length.
    static gb::Vec2 AngleToVector2(float angle);
    // Degrees from -180 to 180.
    static float Vector2ToAngle(gb::Vec2 v);
    // The text from just after the first character of the first `removeStr` on;
    // `str` itself when `removeStr` is absent or empty.
    static std::string RemoveRight(std::string_view str, std::string_view removeStr);
    // The text before the first `removeStr`; `str` itself when it is absent or empty.
    static std::string RemoveLeft(std::string_view str, std::string_view removeStr);
};

template <>
struct EnumNames<Common::EN_KIND_LOADTIME> {
    static constexpr EnumName<Common::EN_KIND_LOADTIME> names[] = {
        {Common::EN_KIND_LOADTIME::KIND_LOADTIME, "KIND_LOADTIME"},
        {Common::EN_KIND_LOADTIME::KIND_LOADTIME_FIN, "KIND_LOADTIME_FIN"},
        {Common::EN_KIND_LOADTIME::KIND_LOADTIME_APPWAKE, "KIND_LOADTIME_APPWAKE"},
    };
};
static_assert(NamesAreDistinct<Common::EN_KIND_LOADTIME>());

template <>
struct EnumNames<Common::EN_IMPORTANT_ITEMKIND> {
    static constexpr EnumName<Common::EN_IMPORTANT_ITEMKIND> names[] = {
        {Common::EN_IMPORTANT_ITEMKIND::SUBMARINE_MEMO, "SUBMARINE_MEMO"},
        {Common::EN_IMPORTANT_ITEMKIND::GETSHIP, "GETSHIP"},
        {Common::EN_IMPORTANT_ITEMKIND::GOLDFLOG, "GOLDFLOG"},
        {Common::EN_IMPORTANT_ITEMKIND::NUM, "NUM"},
    };
};
static_assert(NamesAreDistinct<Common::EN_IMPORTANT_ITEMKIND>());
static_assert(NamesCoverRange(Common::EN_IMPORTANT_ITEMKIND::NUM));

template <>
struct EnumNames<Common::EN_STR_KEY_SUBEV> {
    static constexpr EnumName<Common::EN_STR_KEY_SUBEV> names[] = {
        {Common::EN_STR_KEY_SUBEV::KEY_EVSUB_ALL, "KEY_EVSUB_ALL"},
        {Common::EN_STR_KEY_SUBEV::KEY_EVSUB_HOLE, "KEY_EVSUB_HOLE"},
        {Common::EN_STR_KEY_SUBEV::KEY_EVSUB_CP4_MAKESUBMARIN, "KEY_EVSUB_CP4_MAKESUBMARIN"},
        {Common::EN_STR_KEY_SUBEV::NUM, "NUM"},
    };
};
static_assert(NamesAreDistinct<Common::EN_STR_KEY_SUBEV>());
static_assert(NamesCoverRange(Common::EN_STR_KEY_SUBEV::NUM));

}  // namespace gb::game
