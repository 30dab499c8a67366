/*
 * Reads and writes saved values through one bound store, held in a static pointer that all callers
 * share. Slot values are filed under the key plus the current slot number, which is looked up
 * again on each access, so changing the slot redirects later calls at once. Without a store, reads
 * give the caller's default and slot writes are logged and dropped. The index readers also check
 * type and range; the remaining functions build keys, convert angles and cut text.
 */
#include "game/foundation/common.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/save/save_store.h"
#include "game/foundation/materials.h"

namespace gb::game {
namespace {

// Renaming the key or the enum entry alone stops the build here.
static_assert(Common::KEY_IMPORTANT_GOLDFLOG_HAVE == NameOf(EN_MAT::MAT_N027_1_IMPOTANT));

// Borrowed: nothing here frees it, so a bound store must outlive its use.
SaveStore* s_store = nullptr;

// In the order of SaveValue's alternatives.
constexpr std::string_view kKindNames[] = {"an int", "a float", "a bool", "a string"};
// A SaveValue alternative without a name here would make the warning in ReadIndex read past the
// array.
static_assert(std::size(kKindNames) == std::variant_size_v<SaveValue>);

void LogDroppedWrite(std::string_view key) {
    log::warning("[Common] no save store bound; the write of " + std::string(key) + " is dropped");
}

// The slot's key in a buffer kept between calls, since slot values are read and written in
// frames: valid until the next call, so every caller uses it at once and keeps none.
std::string_view SlotKey(std::string_view key) {
    // One buffer per thread, so threads cannot overwrite each other's key.
    thread_local std::string buffer;
    // An unset slot number counts as 0. With slot 2, a key COIN becomes COIN_2.
    const int32_t slot = s_store ? s_store->get_int(Common::KEY_LOADDATA, 0) : 0;
    // The longest int32_t, -2147483648, takes 11 characters, so the conversion cannot run out of
    // room and its error code needs no check.
    char digits[16];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), slot);
    buffer.assign(key);
    buffer += '_';
    buffer.append(digits, written.ptr);
    return buffer;
}

// The shared body of the index readers: `none` is the accepted "none" value, if any.
int32_t ReadIndex(std::string_view storedKey, int32_t fallback, int32_t count, std::optional<int32_t> none) {
    if (s_store == nullptr) return fallback;
    const std::optional<SaveValue> stored = s_store->get(storedKey);
    if (!stored) return fallback;
    // Null for any other stored type: a float 2.0 is refused, not converted to 2.
    const int32_t* value = std::get_if<int32_t>(&*stored);
    if (value == nullptr) {
        log::warning("[Common] " + std::string(storedKey) + " holds " +
                     std::string(kKindNames[stored->index()]) + ", not an int; reading " +
                     std::to_string(fallback));
        return fallback;
    }
    // With a count of 5 and a none value of -1, the values -1 and 0 to 4 pass, while 5 gives the
    // fallback.
    if ((*value >= 0 && *value < count) || (none && *value == *none)) return *value;
    log::warning("[Common] " + std::string(storedKey) + " holds " + std::to_string(*value) + ", outside 0.." +
                 std::to_string(count - 1) + "; reading " + std::to_string(fallback));
    // The bad value stays in the store, and the fallback is returned without a range check of its
    // own.
    return fallback;
}

}  // namespace

// Returns the store bound before, so a caller can bind another for a while and then put the old
// one back. Null unbinds.
SaveStore* Common::BindStore(SaveStore* store) {
    SaveStore* previous = s_store;
    s_store = store;
    return previous;
}

SaveStore* Common::Store() {
    return s_store;
}

std::string Common::GetSlotKey(std::string_view key) {
    // Copied out of the shared buffer, so this result survives later calls.
    return std::string(SlotKey(key));
}

int32_t Common::Get_SlotInt(std::string_view key, int32_t def) {
    return s_store ? s_store->get_int(SlotKey(key), def) : def;
}

float Common::Get_SlotFloat(std::string_view key, float def) {
    return s_store ? s_store->get_float(SlotKey(key), def) : def;
}

bool Common::Get_SlotBool(std::string_view key, bool def) {
    return s_store ? s_store->get_bool(SlotKey(key), def) : def;
}

std::string Common::Get_SlotString(std::string_view key, std::string_view def) {
    return s_store ? s_store->get_string(SlotKey(key), def) : std::string(def);
}

void Common::Set_SlotInt(std::string_view key, int32_t value) {
    // The log gets the bare key, since the slot number itself comes from the store.
    if (!s_store) return LogDroppedWrite(key);
    s_store->set_int(SlotKey(key), value);
}

void Common::Set_SlotFloat(std::string_view key, float value) {
    if (!s_store) return LogDroppedWrite(key);
    s_store->set_float(SlotKey(key), value);
}

void Common::Set_SlotBool(std::string_view key, bool value) {
    if (!s_store) return LogDroppedWrite(key);
    s_store->set_bool(SlotKey(key), value);
}

void Common::Set_SlotString(std::string_view key, std::string_view value) {
    if (!s_store) return LogDroppedWrite(key);
    s_store->set_string(SlotKey(key), value);
}

int32_t Common::Get_SlotIndex(std::string_view key, int32_t fallback, int32_t count) {
    return ReadIndex(SlotKey(key), fallback, count, std::nullopt);
}

int32_t Common::Get_SlotIndex(std::string_view key, int32_t fallback, int32_t count, int32_t none) {
    return ReadIndex(SlotKey(key), fallback, count, none);
}

// The key is used without a slot suffix, so all slots share the value, as with the volume steps.
int32_t Common::Get_GlobalIndex(std::string_view key, int32_t fallback, int32_t count) {
    return ReadIndex(key, fallback, count, std::nullopt);
}

int32_t Common::Get_GlobalIndex(std::string_view key, int32_t fallback, int32_t count, int32_t none) {
    return ReadIndex(key, fallback, count, none);
}

// No separator is added, so A1 with index 2 and A with index 12 both give A12; a key ending in a
// digit can collide.
std::string Common::GetIndexKey(std::string_view key, int32_t index) {
    return std::string(key) + std::to_string(index);
}

// Joins prefix, kind name and index only; the slot number is left to the slot readers and writers.
std::string Common::GetItemNumKey(ItemPara::EN_ITEM kind, int32_t index) {
    return GetIndexKey(std::string(KEY_ITEMNUM) + std::string(NameOf(kind)), index);
}

// Takes degrees, counterclockwise from the x axis: 0 gives (1, 0) and 90 gives about (0, 1).
gb::Vec2 Common::AngleToVector2(float angle) {
    const float radians = angle * kDegToRad;
    const gb::Vec2 direction{std::cos(radians), std::sin(radians)};
    const float length = direction.length();
    // Written so that a NaN length (an infinite angle) also gives the zero vector.
    if (!(length > 0.00001f)) return {};
    return {direction.x / length, direction.y / length};
}

// The result lies between -180 and 180 degrees: (0, -1) gives -90, not 270.
float Common::Vector2ToAngle(gb::Vec2 v) {
    return std::atan2(v.y, v.x) * kRadToDeg;
}

// An empty separator would "occur" at 0 and, on an empty text, step past its end.
std::string Common::RemoveRight(std::string_view str, std::string_view removeStr) {
    const std::size_t at = removeStr.empty() ? std::string_view::npos : str.find(removeStr);
    if (at == std::string_view::npos) return std::string(str);
    // The first character is a whole code point: a separator such as "の" is three bytes long.
    std::size_t after = at;
    // For the text a_b_c and the separator _, the match at 1 moves the start to 2, and b_c is
    // returned.
    gb::next_code_point(str, after);
    return std::string(str.substr(after));
}

std::string Common::RemoveLeft(std::string_view str, std::string_view removeStr) {
    // An empty separator would match at 0 and leave nothing of the text; this way the text comes
    // back whole, as it does without a match.
    const std::size_t at = removeStr.empty() ? std::string_view::npos : str.find(removeStr);
    if (at == std::string_view::npos) return std::string(str);
    // Cuts at the first match: a_b_c with _ gives a.
    return std::string(str.substr(0, at));
}

}  // namespace gb::game
