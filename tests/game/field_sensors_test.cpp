// Chests, the lock pad, passages, quays, the bed, switch plates and object groups, built from
// map objects by class and met by the hero walking into them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/localize.h"
#include "game/foundation/save_keys.h"
#include "game/story/story_manager.h"
#include "game/story/story_part.h"
#include "game/story/story_start_senser.h"
#include "game/world/active_controller.h"
#include "game/world/main_lock_chest_cross.h"
#include "game/world/warp_senser.h"
#include "tests/game/field_sensors_fixture.h"

namespace gb::game::test {
namespace {

using namespace std::string_literals;
using ItemKind = ItemPara::EN_ITEM;

// Builds chests, passages, a quay, a bed, a switch plate, an object group and story areas from map
// objects, puts the hero on them and compares the controller, the store and the recording probes.
// Tests that place objects keep one order, Begin, Place, Attach, WalkTo, since Attach makes the
// sensors from what has been placed by then. Chests, the bed and the quay arm a state on the
// controller that a button acts on later, while passages, plates and story areas act on the
// contact itself. The pad's own rules and the faulty properties are tried on a bare engine, and
// the house doors are those already in the scene.
struct ChestCase {
    const char* id;
    const char* property;
    gb::MapPropertyValue content;
    ItemKind kind;
    int32_t value;  // the index, or the gold
};

// Items are written by name and expected as an index counted from zero: R09_FLOG gives 8, N03_IRON
// gives 2 and F02_SP_HIMOMUSI gives 1. Gold is the amount itself. The row with 0 shows that a
// chest without any gold still opens and is announced.
const ChestCase CHESTS[] = {
    {"MAP02_ID01", "rod", "R09_FLOG"s, ItemKind::ROD, 8},
    {"MAP06_ID01", "knife", "N03_IRON"s, ItemKind::KNIFE, 2},
    {"MAP08_ID01", "food", "F02_SP_HIMOMUSI"s, ItemKind::FISHFOOD, 1},
    {"MAP08_ID02", "gold", 120, ItemKind::GOLD, 120},
    {"MAP08_ID03", "gold", 0, ItemKind::GOLD, 0},
};

TEST(FieldChest, EachChestGivesItsContentOnceAnnouncesItAndStaysOpen) {
    SensorField field;
    field.Begin();
    // The chests stand 6 units apart with triggers 1 unit wide, so the hero touches one at a time.
    for (size_t i = 0; i < std::size(CHESTS); ++i)
        field.Place(CHESTS[i].id, "Chest", Props({{"chest_id", std::string(CHESTS[i].id)},
                                                 {CHESTS[i].property, CHESTS[i].content}}),
                    {6.0f * static_cast<float>(i), 0.0f});
    const FieldSensors sensors = field.Attach();
    ASSERT_TRUE(sensors.problems.empty()) << sensors.problems.front();
    // The sensors come in the order the chests were placed, and the loop below pairs chests[i]
    // with CHESTS[i] on that ground.
    ASSERT_EQ(sensors.chests.size(), std::size(CHESTS));
    for (size_t i = 0; i < std::size(CHESTS); ++i) {
        const ChestCase& c = CHESTS[i];
        SCOPED_TRACE(c.id);
        ChestSenser& chest = *sensors.chests[i];
        // All chests share one scene, so amounts are compared with what was held just before
        // opening and not with fixed totals.
        const std::string held = Common::GetItemNumKey(c.kind, c.value);
        const int32_t held_before = Common::Get_SlotInt(held, 0);
        const int32_t gold_before = field.ui->PUB_GetGold();
        EXPECT_TRUE(chest.m_Close->active_self());
        EXPECT_FALSE(chest.m_Open->active_self());

        field.WalkTo({6.0f * static_cast<float>(i), 0.0f});
        EXPECT_EQ(field.ui->m_CheckMode, EN_CHECK::CHEST);
        EXPECT_EQ(field.ui->m_ChestSen, &chest);
        field.Press("GameUiController.BTN_Check");
        field.engine.run_seconds(1.2);  // the gold counts up

        if (c.kind == ItemKind::GOLD)
            EXPECT_EQ(field.ui->PUB_GetGold(), gold_before + c.value);
        else
            EXPECT_EQ(Common::Get_SlotInt(held, 0), held_before + 1);
        ASSERT_FALSE(field.items.shown.empty());
        EXPECT_EQ(field.items.shown.back(), std::make_pair(c.kind, c.value));
        EXPECT_EQ(field.ui->m_CheckMode, EN_CHECK::NULL_);
        EXPECT_FALSE(chest.m_Close->active_self());
        EXPECT_TRUE(chest.m_Open->active_self());
        // The opened flag is stored under the chest's id with the slot added, such as
        // MAP02_ID01_0. The next test writes the same kind of key in advance.
        EXPECT_TRUE(field.engine.save().get_bool(std::string(c.id) + "_0", false));

        // Walking off and back on, or a second open, gives nothing more.
        field.WalkTo({6.0f * static_cast<float>(i), 3.0f});
        field.WalkTo({6.0f * static_cast<float>(i), 0.0f});
        EXPECT_EQ(field.ui->m_CheckMode, EN_CHECK::NULL_);
        const size_t announced = field.items.shown.size();
        // Calls the chest directly, past the check button that no longer lights, so its own guard
        // against a second opening is tested too.
        chest.PUB_ChestOpen();
        EXPECT_EQ(field.items.shown.size(), announced);
        if (c.kind != ItemKind::GOLD) {
            EXPECT_EQ(Common::Get_SlotInt(held, 0), held_before + 1);
        }
        // Leaves the trigger, so this chest's contact has ended before the next one begins.
        field.WalkTo({6.0f * static_cast<float>(i), 3.0f});
    }
}

TEST(FieldChest, AChestSavedAsOpenedStartsOpenAndNeverLightsTheCheckButton) {
    SensorField field;
    // Written before the scene and the chest exist, so the chest finds the flag when it starts.
    field.engine.save().set_bool("MAP14_ID01_0", true);
    field.Begin();
    field.Place("Chest", "Chest", Props({{"chest_id", "MAP14_ID01"s}, {"gold", 50}}), {0.0f, 0.0f});
    const FieldSensors sensors = field.Attach();
    ASSERT_EQ(sensors.chests.size(), 1u);
    EXPECT_TRUE(sensors.chests[0]->m_Open->active_self());
    EXPECT_FALSE(sensors.chests[0]->m_Close->active_self());
    field.WalkTo({0.0f, 0.0f});
    EXPECT_EQ(field.ui->m_CheckMode, EN_CHECK::NULL_);
}

// The pad with a chest of gold 7 whose order is 2, 0, 3.
class LockPad {
public:
    // Wires pad, window and chest by hand, without the map builder, and runs one frame so that the
    // components have started before a test uses them. The chest keeps a pointer to this object's
    // items, so a LockPad has to stay where it was built.
    LockPad() {
        engine.build_scene("Game", [this](gb::Engine& e) {
            window = &e.create_object("LockWindow");
            window->set_active(false);
            pad = &e.create_object("LockPad").add_component<MainLockChestCross>();
            pad->m_ThisWind = window;
            chest = &e.create_object("Chest").add_component<ChestSenser>();
            chest->m_ID = EN_CHEST_ID::MAP14_ID02;
            chest->m_Type = EN_CHECK::LOCK_CHEST;
            chest->m_ItemType = ItemKind::GOLD;
            chest->m_GoldIdx = 7;
            chest->m_SucPossword = {2, 0, 3};
            chest->m_LockCrossChest = pad;
            chest->m_NewItemWind = &items;
        });
        engine.run_frame();
    }
    gb::Engine engine;
    gb::Object* window = nullptr;
    MainLockChestCross* pad = nullptr;
    ChestSenser* chest = nullptr;
    NewItemProbe items;
};

TEST(FieldLockPad, OnlyTheWholeOrderOpensAndAWrongPressIsNotTakenAsAFirstPress) {
    struct Case {
        std::vector<int32_t> presses;
        bool opens;
    };
    // The pad counts correct presses in a row. In {0, 2, 0, 3} the first 0 is wrong while the
    // count is zero, so nothing is lost and the next three open the chest. In {2, 2, 2, 0, 3} the
    // second 2 resets the count and the third starts it again. In {2, 0, 1, 3} the 1 resets the
    // count, and the 3 that follows is not the first press of the order.
    const Case cases[] = {
        {{2, 0, 3}, true},
        {{2, 0}, false},
        {{0, 2, 0, 3}, true},
        // The second 2 is wrong (0 is due) and resets the count; it does not count as the first.
        {{2, 2, 0, 3}, false},
        {{2, 2, 2, 0, 3}, true},
        {{2, 0, 1, 3}, false},
    };
    for (const Case& c : cases) {
        LockPad lock;
        lock.chest->PUB_LockChestOpen();
        EXPECT_TRUE(lock.window->active_self());
        for (int32_t press : c.presses)
            lock.pad->BTN_UnLock(press);
        EXPECT_EQ(lock.chest->PUB_IsOpen(), c.opens) << ::testing::PrintToString(c.presses);
        // The window closes by itself when the order is complete, and stays up after wrong or
        // unfinished presses.
        EXPECT_EQ(lock.window->active_self(), !c.opens);
        EXPECT_EQ(lock.items.shown.size(), c.opens ? 1u : 0u);
    }
}

TEST(FieldLockPad, ClosingThePadKeepsTheChestLockedAndReopeningStartsTheOrderAgain) {
    LockPad lock;
    lock.chest->PUB_LockChestOpen();
    lock.pad->BTN_UnLock(2);
    lock.pad->BTN_Close();
    EXPECT_FALSE(lock.window->active_self());
    lock.pad->BTN_UnLock(0);  // the pad is shut: presses go nowhere
    // A 2 was accepted before the pad was closed. If that count had survived, the 0 and 3 below
    // would complete 2, 0, 3 and open the chest, so a chest that stays locked shows that the order
    // starts again. Both presses are then wrong first presses, and the full order after them still
    // opens it.
    lock.chest->PUB_LockChestOpen();
    lock.pad->BTN_UnLock(0);
    lock.pad->BTN_UnLock(3);
    EXPECT_FALSE(lock.chest->PUB_IsOpen());
    lock.pad->BTN_UnLock(2);
    lock.pad->BTN_UnLock(0);
    lock.pad->BTN_UnLock(3);
    EXPECT_TRUE(lock.chest->PUB_IsOpen());
}

TEST(FieldWarp, AnOpenPassageCarriesTheHeroBehindTheCoverAndRecordsTheArea) {
    SensorField field;
    field.Begin();
    field.Point("Arrival", {20.0f, 5.0f});
    field.Place("Door", "Warp",
                Props({{"destination", "Arrival"s}, {"area_move", "Cossack"s}, {"stage_name", "LAND_201_FIRSTLAND"s},
                       {"in_map", false}}),
                {0.0f, 0.0f});
    const FieldSensors sensors = field.Attach();
    ASSERT_TRUE(sensors.problems.empty()) << sensors.problems.front();
    ASSERT_EQ(sensors.warps.size(), 1u);
    // Turned on beforehand, so that finding it off at the end shows the passage has cleared it.
    field.ui->PUB_CamBlockChange(true);
    // A fish shadow or the float's zone crossing the door carries nobody anywhere.
    gb::Object& shadow = field.Point("Shadow", {0.0f, 0.0f});
    shadow.add_component<gb::Rigidbody2D>(gb::BodyType::Kinematic);
    shadow.add_component<gb::CircleCollider2D>(0.5f).set_trigger(true);
    field.engine.run_seconds(1.0);
    EXPECT_FALSE(field.Played("E20_MOVE"));
    field.WalkTo({0.0f, 0.0f});
    // WalkTo has run just 0.1 seconds. The sound and the stored island come with the contact, and
    // the cover has begun to show, but the hero still stands at the door. He is moved during the
    // 0.6 seconds that follow, so code that reads his position has to wait for the cover.
    EXPECT_TRUE(field.Played("E20_MOVE"));
    EXPECT_EQ(field.SlotInt(std::string(Common::KEY_STORY_OLDMAP)), static_cast<int>(EN_ISLANDNUM::Cossack));
    EXPECT_GT(field.ui->m_LoadManager->m_DispMoveImage->alpha(), 0.0f);
    EXPECT_NEAR(field.HeroAt().x, 0.0f, 0.5f) << "the hero waits for the cover";
    field.engine.run_seconds(0.6);
    EXPECT_NEAR(field.HeroAt().x, 20.0f, 0.2f);
    EXPECT_NEAR(field.HeroAt().y, 5.0f, 0.2f);
    EXPECT_FALSE(field.ui->m_CamBlock->active_self());
    EXPECT_TRUE(field.messages.said.empty());
}

TEST(FieldWarp, AClosedPassageSpeaksItsRefusalForTwoSecondsOrLetsTheHeroWalkOver) {
    SensorField field;
    field.Begin();
    field.Point("Arrival", {20.0f, 0.0f});
    gb::Object& guard = field.Point("Guard", {1.0f, 1.0f});
    field.Place("Gate", "Warp",
                Props({{"destination", "Arrival"s}, {"closed", true}, {"refusal", "CP02_1_1"s},
                       {"speaker", "Guard"s}}),
                {0.0f, 0.0f});
    // Closed like the gate but with neither refusal nor speaker, so walking onto it has to pass
    // without any message.
    field.Place("Silent", "Warp", Props({{"destination", "Arrival"s}, {"closed", true}}), {0.0f, 6.0f});
    const FieldSensors sensors = field.Attach();
    ASSERT_EQ(sensors.warps.size(), 2u);
    EXPECT_EQ(sensors.warps[0]->m_MeesageTrans, &guard);

    // The silent passage is tried first, while the message list is still empty.
    field.WalkTo({0.0f, 6.0f});
    field.engine.run_seconds(1.0);
    EXPECT_TRUE(field.messages.said.empty());
    EXPECT_FALSE(field.Played("E20_MOVE"));
    EXPECT_NEAR(field.HeroAt().y, 6.0f, 0.5f);

    field.WalkTo({0.0f, 0.0f});
    EXPECT_EQ(field.messages.said, std::vector<std::string>{"Guard:CP02_1_1"});
    // WalkTo has already used 0.1 seconds, so this brings the message to 1.8, short of its two
    // seconds. The next 0.3 take it to 2.1, and the closing call must have come by then.
    field.engine.run_seconds(1.7);
    EXPECT_EQ(field.messages.said.size(), 1u);
    field.engine.run_seconds(0.3);
    EXPECT_EQ(field.messages.said, (std::vector<std::string>{"Guard:CP02_1_1", "Guard:off"}));
    EXPECT_FALSE(field.Played("E20_MOVE"));
    EXPECT_NEAR(field.HeroAt().x, 0.0f, 0.5f);

    // The story opens it again: now it carries him.
    sensors.warps[0]->PUB_Set_FlagWarpNG(false, "");
    // The hero is still standing on the gate, so he steps off and on again to make a new contact.
    // At y = 3 he is between the two passages, which lie at 0 and 6, and touches neither.
    field.WalkTo({0.0f, 3.0f});
    field.WalkTo({0.0f, 0.0f});
    field.engine.run_seconds(0.7);
    EXPECT_NEAR(field.HeroAt().x, 20.0f, 0.2f);

    // The hole's side event opens a passage by name.
    EXPECT_TRUE(sensors.warps[1]->call_required("PUB_Set_FlagWarpNG", 0));
    field.WalkTo({0.0f, 3.0f});
    field.WalkTo({0.0f, 6.0f});
    field.engine.run_seconds(0.7);
    EXPECT_NEAR(field.HeroAt().x, 20.0f, 0.2f);
}

TEST(FieldSensorsSmall, BedQuayPlateAndGroupAnswerTheHero) {
    SensorField field;
    field.Begin();
    gb::Object& wet = field.Point("WetStone", {0.0f, 20.0f});
    gb::Object& dry = field.Point("DryStone", {0.0f, 20.0f});
    // The stone that the plate turns on starts hidden, so the change is visible when the hero
    // steps on.
    wet.set_active(false);
    gb::Object& lit = field.Point("Lit", {0.0f, 22.0f});
    gb::Object& dark = field.Point("Dark", {0.0f, 22.0f});
    field.Place("Bed", "Bed", {}, {0.0f, 0.0f});
    gb::Object& quay = field.Place("Quay", "ShipRide", Props({{"island", "DADAN"s}}), {8.0f, 0.0f});
    // The quay takes its boarding place from a child named Board. It is set 1 unit to the side of
    // the quay, so the check on m_RidePos can tell the two positions apart.
    gb::Object& board = field.engine.create_object("Board", &quay);
    board.set_position({SensorField::ORIGIN.x + 9.0f, SensorField::ORIGIN.y + 2.0f, 0.0f});
    field.Place("Plate", "SwitchPlate", Props({{"on", "WetStone"s}, {"off", "DryStone"s}}), {16.0f, 0.0f});
    gb::Object& group =
        field.Place("Lamps", "ObjectGroup", Props({{"act", "Lit"s}, {"no_act", "Dark"s}}), {30.0f, 30.0f});
    const FieldSensors sensors = field.Attach();
    ASSERT_TRUE(sensors.problems.empty()) << sensors.problems.front();

    field.WalkTo({0.0f, 0.0f});
    EXPECT_EQ(field.ui->m_CheckMode, EN_CHECK::MYBED);
    field.WalkTo({4.0f, 0.0f});
    EXPECT_EQ(field.ui->m_CheckMode, EN_CHECK::NULL_);

    // Set directly in place of earning a ship, since a ride point does nothing while none is held.
    field.ui->m_ShipGetKey = 1;
    field.WalkTo({8.0f, 0.0f});
    EXPECT_TRUE(field.ui->m_RideOn);
    EXPECT_EQ(field.ui->m_EN_ISLANDNUM, EN_ISLANDNUM::DADAN);
    EXPECT_NEAR(field.ui->m_RidePos.x, board.position().x, 1e-4f);
    // Halfway between the quay at 8 and the plate at 16, outside both triggers, so leaving the
    // quay is all that happens.
    field.WalkTo({12.0f, 0.0f});
    EXPECT_FALSE(field.ui->m_RideOn);

    field.WalkTo({16.0f, 0.0f});
    EXPECT_TRUE(field.Played("E24_WATER_DROP"));
    EXPECT_TRUE(wet.active_self());
    EXPECT_FALSE(dry.active_self());
    // The plate holds its state only while the hero stands on it: stepping off swaps the two
    // stones back.
    field.WalkTo({20.0f, 0.0f});
    EXPECT_FALSE(wet.active_self());
    EXPECT_TRUE(dry.active_self());

    // The group follows its own active state and not the hero. Hiding it shows the no_act object
    // in place of the act object, and showing it reverses that.
    group.set_active(false);
    EXPECT_FALSE(lit.active_self());
    EXPECT_TRUE(dark.active_self());
    group.set_active(true);
    EXPECT_TRUE(lit.active_self());
    EXPECT_FALSE(dark.active_self());
}

// A story sensor area of a map fires the part it is armed with when the hero walks in; one for
// the fishing marker does not hear the hero.
TEST(FieldSensorsSmall, AStorySensorAreaStartsItsArmedPartForWhatItsKindHears) {
    SensorField field;
    field.Begin();
    // Without a kind property the area listens for the hero, as the walk below shows. The two
    // areas are 4 units wide and 10 apart, so he is never in both.
    gb::Object& path = field.Place("PathLine", "StoryStartSenser", {}, {0.0f, 0.0f}, {4.0f, 1.0f});
    gb::Object& pool = field.Place("PoolLine", "StoryStartSenser", Props({{"kind", "STORYSENSOR_TRIGGERFISHMAKER"s}}),
                                   {10.0f, 0.0f}, {4.0f, 1.0f});
    const FieldSensors sensors = field.Attach();
    ASSERT_TRUE(sensors.problems.empty()) << sensors.problems.front();
    auto* story = field.Find("StoryManager").get_component<StoryManager>();
    std::vector<EN_CP_IDX> ran;
    for (EN_CP_IDX idx : {EN_CP_IDX::CP3_2_1, EN_CP_IDX::CP3_1_2}) {
        StoryPart part(EN_CP_NUM::CP3_1, idx);
        // The step runs after the loop has moved on, so idx is captured by value, while ran is
        // shared by reference to collect the order.
        part.step([&ran, idx] { ran.push_back(idx); }, Handover::Idle());
        story->PUB_AddPart(std::move(part));
    }
    ASSERT_NE(path.get_component<StoryStartSenser>(), nullptr);
    ASSERT_NE(pool.get_component<StoryStartSenser>(), nullptr);
    story->m_CntSequence = 0;
    path.get_component<StoryStartSenser>()->PUB_FlagAct(EN_CP_NUM::CP3_1, EN_CP_IDX::CP3_1_2);
    pool.get_component<StoryStartSenser>()->PUB_FlagAct(EN_CP_NUM::CP3_1, EN_CP_IDX::CP3_2_1);
    // The pool is armed as well, so an empty list means that its kind did not hear the hero and
    // not that it had nothing to start.
    field.WalkTo({10.0f, 0.0f});
    EXPECT_TRUE(ran.empty());
    field.WalkTo({0.0f, 0.0f});
    EXPECT_EQ(ran, std::vector<EN_CP_IDX>{EN_CP_IDX::CP3_1_2});
    // Leaves the area, which is 1 unit high, and enters it again. The part has been started once
    // and must not start a second time.
    field.WalkTo({0.0f, 6.0f});
    field.WalkTo({0.0f, 0.0f});
    EXPECT_EQ(ran.size(), 1u);
}

TEST(FieldSensorBuilder, AnObjectWhosePropertiesDoNotHoldUpIsReportedAndGetsNoSensor) {
    struct Case {
        const char* type;
        gb::MapProperties props;
        const char* said;  // a part of the problem's text
    };
    // Each row has one fault, and its last field is the text that must appear in the report. Spot
    // exists in the scene, so a row that names it fails for its other value. A chest must hold
    // exactly one content, so gold together with a rod is refused. In the sequence "1,4" the 4 is
    // refused, not the 1. The quay's island is valid, but its Board child is absent.
    const Case cases[] = {
        {"Chest", Props({{"gold", 5}}), "chest_id"},
        {"Chest", Props({{"chest_id", "MAP99_ID01"s}, {"gold", 5}}), "MAP99_ID01"},
        {"Chest", Props({{"chest_id", "MAP02_ID01"s}, {"gold", 5}, {"rod", "R01_WOOD"s}}), "exactly one"},
        {"Chest", Props({{"chest_id", "MAP02_ID01"s}, {"rod", "R99"s}}), "R99"},
        {"Chest", Props({{"chest_id", "MAP02_ID01"s}, {"gold", -5}}), "below 0"},
        {"Chest", Props({{"chest_id", "MAP02_ID01"s}, {"gold", 5}, {"locked", true}}), "sequence"},
        {"Chest", Props({{"chest_id", "MAP02_ID01"s}, {"gold", 5}, {"locked", true}, {"sequence", "1,4"s}}),
         "\"4\""},
        {"Warp", Props({{"destination", "Nowhere"s}}), "Nowhere"},
        {"Warp", Props({{"destination", "Spot"s}, {"ride", "SIDEWAYS"s}}), "SIDEWAYS"},
        {"Warp", Props({{"destination", "Spot"s}, {"speaker", "Ghost"s}}), "Ghost"},
        {"ShipRide", Props({{"island", "DADAN"s}}), "Board"},
        {"SwitchPlate", Props({{"on", "Spot"s}}), "off"},
        {"ObjectGroup", Props({{"act", "Spot,Gone"s}}), "Gone"},
        {"StoryStartSenser", Props({{"kind", "SIDEWAYS"s}}), "SIDEWAYS"},
    };
    for (const Case& c : cases) {
        gb::Engine e;
        FieldSensors sensors;
        e.build_scene("Game", [&](gb::Engine& engine) {
            gb::Object& map = engine.create_object("STAGE");
            engine.create_object("Spot", &map);
            engine.create_object("Faulty", &map).add_component<gb::MapObjectProperties>(c.type, c.props);
            // The links are left empty, since no sensor should come of these objects.
            sensors = AttachFieldSensors(engine, map, {});
        });
        SCOPED_TRACE(c.said);
        EXPECT_TRUE(sensors.chests.empty() && sensors.warps.empty() && sensors.quays.empty() &&
                    sensors.plates.empty() && sensors.groups.empty());
        // Has to stop the test when nothing was reported, because the next lines read problems[0].
        ASSERT_FALSE(sensors.problems.empty());
        // The report must name the object as well as the fault, or a mistake in a large map could
        // not be traced to its place.
        EXPECT_NE(sensors.problems[0].find("Faulty"), std::string::npos) << sensors.problems[0];
        EXPECT_NE(sensors.problems[0].find(c.said), std::string::npos) << sensors.problems[0];
    }
}

}  // namespace
}  // namespace gb::game::test

namespace gb::game::test {
namespace {

gb::Vec3 At(FieldFixture& field, const std::string& name) {
    return field.Find(name).position();
}

// Takes a world position, unlike WalkTo, which counts from the test stage's origin. The caller
// picks the time: 0.8 seconds is enough for a passage to carry the hero, and 0.2 for a plain
// contact.
void Stand(FieldFixture& field, MainPlayerController& hero, gb::Vec3 at, double seconds) {
    hero.object().set_position(at);
    field.engine.run_seconds(seconds);
}

TEST(FirstIslandHouses, EachDoorLeadsInsideAndItsMatBackOutWhereTheHeroStepsOut) {
    FieldFixture field;
    field.StartAndSettle();
    MainPlayerController& hero = *field.Find("Player").get_component<MainPlayerController>();
    for (int house = 1; house <= 3; ++house) {
        const std::string door = "Door_House" + std::to_string(house);
        const std::string inside = "House" + std::to_string(house);
        SCOPED_TRACE(door);
        Stand(field, hero, At(field, door), 0.8);
        const gb::Vec3 entry = At(field, inside + "_Entry");
        EXPECT_NEAR(hero.object().position().x, entry.x, 0.2f);
        EXPECT_NEAR(hero.object().position().y, entry.y, 0.2f);
        field.engine.run_seconds(4.0);  // the cover lifts
        Stand(field, hero, At(field, inside + "_Exit"), 0.8);
        // Outside is a child of the door, so the hero is expected beside the door he used and not
        // on the door's own position.
        const gb::Vec3 outside = At(field, door + "/Outside");
        EXPECT_NEAR(hero.object().position().x, outside.x, 0.2f);
        EXPECT_NEAR(hero.object().position().y, outside.y, 0.2f);
        // The same wait as after going in, so the next door is tried with the cover lifted.
        field.engine.run_seconds(4.0);
    }
    // The bed is reached by position alone, without going through the door again.
    Stand(field, hero, At(field, "House1_Bed"), 0.2);
    EXPECT_EQ(field.ui->m_CheckMode, EN_CHECK::MYBED);
}

}  // namespace
}  // namespace gb::game::test

namespace gb::game::test {
namespace {

TEST(FieldLockPad, TheHeroOpensALockedChestByPressingThePadsButtonsInOrder) {
    using namespace std::string_literals;
    SensorField field;
    field.Begin();
    // The window is part of the scene and is found although it starts hidden. The pad component
    // sits on it.
    gb::Object& window = field.Find("LockWindow");
    field.Place("Locked", "Chest",
                Props({{"chest_id", "MAP14_ID02"s}, {"gold", 40}, {"locked", true}, {"sequence", "3,1"s}}),
                {0.0f, 0.0f});
    // The pad has to be handed to Attach, which links the locked chest to it. The sequence "3,1"
    // also shows that an order may be shorter than the three presses used with the hand-built pad.
    const FieldSensors sensors = field.Attach(window.get_component<MainLockChestCross>());
    ASSERT_EQ(sensors.chests.size(), 1u);
    const int32_t gold = field.ui->PUB_GetGold();
    field.WalkTo({0.0f, 0.0f});
    // A locked chest arms a check mode of its own, and the window stays shut until the check
    // button is pressed.
    EXPECT_EQ(field.ui->m_CheckMode, EN_CHECK::LOCK_CHEST);
    EXPECT_FALSE(window.active_self());
    field.Press("GameUiController.BTN_Check");
    ASSERT_TRUE(window.active_self());
    EXPECT_EQ(field.Find("LockCloseText").get_component<gb::Text>()->text(), Localize::Get(EN_STR_KEY_UI::BTN_CLOSE));
    // Pressed through the buttons of the scene, so their wiring to the pad is tested along with
    // the order itself.
    field.Press("MainLockChestCross.BTN_UnLock(3)");
    field.Press("MainLockChestCross.BTN_UnLock(1)");
    field.engine.run_seconds(1.2);
    EXPECT_FALSE(window.active_self());
    EXPECT_TRUE(sensors.chests[0]->PUB_IsOpen());
    EXPECT_EQ(field.ui->PUB_GetGold(), gold + 40);
}

}  // namespace
}  // namespace gb::game::test
