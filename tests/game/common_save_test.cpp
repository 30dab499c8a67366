/*
 * Checks Common's save helpers against a SaveStore bound through a StoreBinding, mostly by writing
 * on one side and reading on the other, so that both the key text and the stored kind are pinned.
 * Slotted calls add the slot number found under the bare key "KeyLoadData"; global calls use the
 * bare key. Index reads also check kind and range, and the captured log tells a missing value,
 * which is silent, from a rejected one. The unbound and nested-binding tests stay outside the
 * fixture, whose own binding would get in their way.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/save/save_store.h"
#include "game/foundation/common.h"
#include "tests/support/log_capture.h"

namespace gb::game {
namespace {

using gb::test::LogCapture;

// The order of the members matters: the binding refers to the store, so it must be made after it
// and destroyed before it.
struct SlotFixture : ::testing::Test {
    SaveStore store;
    Common::StoreBinding binding{store};
    LogCapture log;
};

// The slot is looked up on each call, not remembered: with nothing stored it is 0, and storing 3
// changes the very next key.
TEST_F(SlotFixture, SlottedKeysTakeTheSlotFromTheGlobalLoadDataKey) {
    EXPECT_EQ(Common::GetSlotKey(Common::KEY_GOLD), "KeyGold_0");
    store.set_int("KeyLoadData", 3);
    EXPECT_EQ(Common::GetSlotKey(Common::KEY_GOLD), "KeyGold_3");
}

TEST_F(SlotFixture, SlottedValuesLiveUnderTheSuffixedKeyOnly) {
    store.set_int("KeyGold", 5000);  // a bare slotted key is never read
    EXPECT_EQ(Common::Get_SlotInt(Common::KEY_GOLD, 200), 200);

    // Written through Common and read from the raw store first, so a wrong suffix cannot cancel
    // itself out between a Set and its matching Get.
    Common::Set_SlotInt(Common::KEY_GOLD, 1234);
    Common::Set_SlotFloat("KeyFishSizeMAX3", 12.5f);
    Common::Set_SlotBool("MAP08_ID02", true);
    Common::Set_SlotString(Common::KEY_INFOTEXT, "INFO_CP2_1");
    EXPECT_EQ(store.get_int("KeyGold_0", 0), 1234);
    EXPECT_EQ(store.get_float("KeyFishSizeMAX3_0", 0.0f), 12.5f);
    EXPECT_TRUE(store.get_bool("MAP08_ID02_0", false));
    EXPECT_EQ(store.get_string("KeyInfoText_0", ""), "INFO_CP2_1");

    EXPECT_EQ(Common::Get_SlotInt(Common::KEY_GOLD, 200), 1234);
    EXPECT_EQ(Common::Get_SlotFloat("KeyFishSizeMAX3", 0.0f), 12.5f);
    EXPECT_TRUE(Common::Get_SlotBool("MAP08_ID02", false));
    EXPECT_EQ(Common::Get_SlotString(Common::KEY_INFOTEXT, "INFO_CP1_1"), "INFO_CP2_1");
    EXPECT_EQ(Common::Get_SlotString("KeyNeverWritten", "INFO_CP1_1"), "INFO_CP1_1");
}

// These strings are the keys values are saved under, so a change in their text would cut existing
// saves off from their values. The constant's name is no guide to it: KEY_IMPORTANT_GOLDFLOG holds
// "Frog".
TEST(CommonKeys, KeysBuiltFromIndicesAndEnumeratorNames) {
    EXPECT_EQ(Common::GetIndexKey(Common::KEY_FISHGETCNT, 12), "KeyFishGetCnt12");
    EXPECT_EQ(Common::GetIndexKey(Common::KEY_IMPORTANT_GOLDFLOG, 23), "KeyImportantGoldFrogAREA23");
    // The enumerator's name is part of the key, so renaming ROD would change where its count is
    // stored unless the name table keeps the old text.
    EXPECT_EQ(Common::GetItemNumKey(ItemPara::EN_ITEM::ROD, 0), "KeyItemNumROD0");
    EXPECT_EQ(Common::GetItemNumKey(ItemPara::EN_ITEM::FISHFOOD, 11), "KeyItemNumFISHFOOD11");
    EXPECT_EQ(NameOf(EN_CHEST_ID::MAP08_ID02), "MAP08_ID02");
    EXPECT_EQ(NameOf(Common::EN_STR_KEY_SUBEV::KEY_EVSUB_HOLE), "KEY_EVSUB_HOLE");
    // Enumerators spelt differently in code keep the game's own text.
    EXPECT_EQ(NameOf(EN_ROD::NULL_), "NULL");
    EXPECT_EQ(NameOf(EN_ISLANDNUM::Cossack), "Cossack");
    EXPECT_EQ(ValueOf<EN_SELECTBUTTON_TEXT>("SELECTBUTTON_FLOG_INFO"),
              EN_SELECTBUTTON_TEXT::SELECTBUTTON_FLOG_INFO);
    // An unknown name gives no value, instead of falling back to some enumerator.
    EXPECT_EQ(ValueOf<EN_DRESS>("D10_NOTHING"), std::nullopt);
}

TEST(CommonUnbound, ReadsGiveTheDefaultAndEachWriteIsDroppedWithALogLine) {
    // The test means something only with no store bound, so it stops here if an earlier binding is
    // still in place.
    ASSERT_EQ(Common::Store(), nullptr);
    LogCapture log;
    EXPECT_EQ(Common::Get_SlotInt(Common::KEY_GOLD, 200), 200);
    EXPECT_EQ(Common::Get_SlotIndex(Common::KEY_EPICROD, 0, 12), 0);
    Common::Set_SlotInt(Common::KEY_GOLD, 1);
    Common::Set_SlotBool("MAP02_ID01", true);
    // Two reads and two writes have run, and only the writes leave a line.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("KeyGold"), std::string::npos);
    EXPECT_NE(log.lines()[1].find("MAP02_ID01"), std::string::npos);
}

TEST(CommonBinding, AScopedBindingRestoresThePreviousStore) {
    SaveStore outer;
    SaveStore inner;
    Common::StoreBinding outer_binding(outer);
    {
        Common::StoreBinding inner_binding(inner);
        // The write goes to the innermost binding; the end of the block then puts the outer store
        // back.
        Common::Set_SlotInt(Common::KEY_GOLD, 7);
    }
    EXPECT_EQ(Common::Store(), &outer);
    EXPECT_EQ(inner.get_int("KeyGold_0", 0), 7);
    EXPECT_FALSE(outer.has("KeyGold_0"));
}

// SaveStore has one setter for each kind, so the visitor picks the one matching the type held. A
// kind without a branch here would be skipped without any error.
void Put(SaveStore& store, std::string_view key, const SaveValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) store.set_int(key, v);
            if constexpr (std::is_same_v<T, float>) store.set_float(key, v);
            if constexpr (std::is_same_v<T, bool>) store.set_bool(key, v);
            if constexpr (std::is_same_v<T, std::string>) store.set_string(key, v);
        },
        value);
}

struct IndexCase {
    const char* what;
    std::optional<SaveValue> stored;  // nothing = key absent
    bool none_allowed;
    int32_t expected;
    bool logs;
};

// Reads of "EpicNife" (knives 0..8): with -1 (none) allowed and fallback -1, or as a plain index
// with fallback 0.
TEST_F(SlotFixture, IndexReadsFallBackOnValuesOutsideTheTable) {
    // With nine knives the valid indices are 0 to 8, so 9 is the first one rejected. A value of
    // another kind is not converted: 2.0f and "3" both give the fallback, though as numbers they
    // would be in range.
    const std::vector<IndexCase> cases = {
        {"absent", std::nullopt, true, -1, false},
        {"first", SaveValue{int32_t{0}}, true, 0, false},
        {"last", SaveValue{int32_t{8}}, true, 8, false},
        {"none when allowed", SaveValue{int32_t{-1}}, true, -1, false},
        {"one past the end", SaveValue{int32_t{9}}, true, -1, true},
        {"far negative", SaveValue{int32_t{-7}}, true, -1, true},
        {"wrong kind", SaveValue{2.0f}, true, -1, true},
        {"string", SaveValue{std::string("3")}, true, -1, true},
        {"none when not allowed", SaveValue{int32_t{-1}}, false, 0, true},
        {"in range when not allowed", SaveValue{int32_t{4}}, false, 4, false},
    };
    const int32_t count = static_cast<int32_t>(EN_NIFE::NUM);
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so the last case's log lines and stored value must go
        // first; otherwise "absent" would hold only as the first row.
        log.clear();
        store.erase("EpicNife_0");
        if (c.stored) Put(store, "EpicNife_0", *c.stored);
        // The last argument, -1, admits "none" as a valid value; without it a stored -1 is
        // rejected like any other value outside the table.
        const int32_t read = c.none_allowed ? Common::Get_SlotIndex(Common::KEY_EPICNIFE, -1, count, -1)
                                            : Common::Get_SlotIndex(Common::KEY_EPICNIFE, 0, count);
        EXPECT_EQ(read, c.expected);
        ASSERT_EQ(log.lines().size(), c.logs ? 1u : 0u);
        if (c.logs) {
            EXPECT_NE(log.lines()[0].find("EpicNife_0"), std::string::npos);
        }
    }
}

TEST_F(SlotFixture, GlobalIndexReadsUseTheBareKeyAndNameTheBadValue) {
    store.set_int("KeyLANG", 5);
    store.set_int("KeyLANG_0", 1);  // a slotted twin is not what a global read sees
    EXPECT_EQ(Common::Get_GlobalIndex(Common::KEY_LANG, 0, static_cast<int32_t>(EN_LANG::NUM), -1), 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("KeyLANG"), std::string::npos);
    EXPECT_NE(log.lines()[0].find('5'), std::string::npos);

    // Here -1 is both stored and admitted, so it comes back itself and not as the fallback, which
    // is 0.
    store.set_int("KeyLANG", -1);
    EXPECT_EQ(Common::Get_GlobalIndex(Common::KEY_LANG, 0, static_cast<int32_t>(EN_LANG::NUM), -1), -1);
    store.set_int("KeySkinHair", 2);
    EXPECT_EQ(Common::Get_GlobalIndex(Common::KEY_SKIN_HAIR, 0, 3), 2);
}

}  // namespace
}  // namespace gb::game
