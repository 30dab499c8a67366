// Chapter 4 played in the real game scene from saves at each of its parts on THE_PADOC: the
// captain's post, the temple's tale with its pan, the memo, the submarine's order through the
// ship-making window, the night it takes and the hand-over that ends the chapter on the disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/object.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/field/stage_tables.h"
#include "game/foundation/fish_para.h"
#include "game/foundation/materials.h"
#include "game/menus/ship_make_window.h"
#include "game/menus/window_lookup.h"
#include "game/world/pepole_controller.h"
#include "tests/game/chapter2_fixture.h"

namespace gb::game {
namespace {

using Island = EN_ISLANDNUM;

constexpr const char* VILLAGER = "m_CP4_1_Pepole_KAITEISHINDEN";
constexpr const char* SHIPWRIGHT = "m_CP4_2_Pepole_MakeShip";
constexpr const char* SUBMARINE_KEY = "KEY_EVSUB_CP4_MAKESUBMARIN";
constexpr float ANCHOR_NEAR = 0.05f;

struct Chapter4 : test::Chapter2Fixture {
    PepoleController& Person(const char* name) { return *Find(name).get_component<PepoleController>(); }
    PepoleController& Captain() {
        return *Find("m_CP1_7_Capten").get_component_in_children<PepoleController>(true);
    }
    // The check button on a person, as a player presses it beside him.
    void Talk(const char* name) {
        ui->PUB_TalkOn(&Person(name), Person(name).m_Type);
        Press("GameUiController.BTN_Check");
        engine.run_frame();
    }
    void TapThrough(std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            EXPECT_EQ(Typed(), Line(line));
            TapStory();
        }
    }
    // The submarine's four materials in the bag, the first `sanmailon` strong.
    void SubmarineMaterials(int sanmailon) {
        const struct {
            EN_MAT mat;
            int num;
        } slots[] = {{EN_MAT::MAT_N010_1_C, sanmailon},
                     {EN_MAT::MAT_N007_1_C, 5},
                     {EN_MAT::MAT_N013_1_D, 15},
                     {EN_MAT::MAT_N021_2_C, 10}};
        for (int slot = 0; slot < 4; ++slot) {
            Preset("KeyBugMatType" + std::to_string(slot), static_cast<int>(slots[slot].mat));
            Preset("KeyBugMatNum" + std::to_string(slot), slots[slot].num);
            Preset("KeyBugMatFish" + std::to_string(slot), 0);
        }
    }
    bool Near(const char* a, const char* b) { return Vec2{At(a).x - At(b).x, At(a).y - At(b).y}.length() < ANCHOR_NEAR; }
};

// Whether the fish that stage `island` stocks (its main table, and its sub table where the stage
// uses one) can give `mat`.
bool StageGives(Island island, EN_MAT mat) {
    const auto stage = static_cast<size_t>(island);
    const StageTables::StageRule& rule = StageTables::Rules[stage];
    auto gives = [mat](int32_t fish) {
        if (fish < 0 || static_cast<size_t>(fish) >= FishPara::FishGetMat.size()) return false;
        const auto& mats = FishPara::FishGetMat[static_cast<size_t>(fish)];
        return std::find(mats.begin(), mats.end(), mat) != mats.end();
    };
    const auto& main = StageTables::m_kindFishStage[stage];
    const auto& sub = StageTables::m_kindFishStage_SUB[stage];
    return rule.makeFish && (std::any_of(main.begin(), main.end(), gives) ||
                             (rule.subActive && std::any_of(sub.begin(), sub.end(), gives)));
}

// The shipwright's lines stay true to the recipe: each material in the number and at the place
// they name, a stage the first own ship reaches, so the submarine can be built.
TEST(Chapter4Materials, EachOfTheSubmarinesMaterialsIsCaughtWhereTheShipwrightSays) {
    const struct {
        EN_MAT mat;
        int num;
        Island where;
    } memo[] = {
        {EN_MAT::MAT_N010_1_C, 30, Island::AREA_H_HOUSE},          // the Twin Isle's waters
        {EN_MAT::MAT_N007_1_C, 5, Island::AREA_H_HOUSE},           // the Twin Isle's waters
        {EN_MAT::MAT_N013_1_D, 15, Island::AREA_G_DOUKUTU_FIRST},  // the Secret Cave
        {EN_MAT::MAT_N021_2_C, 10, Island::AREA_I_TITEI},          // the Deep Rocks
    };
    const ST_RECIPE& submarine = ShipMakeWindow::m_Recipes[1];
    EXPECT_EQ(submarine.Gold, 2400);
    for (size_t i = 0; i < std::size(memo); ++i) {
        SCOPED_TRACE(NameOf(memo[i].mat));
        EXPECT_EQ(submarine.Mats[i], memo[i].mat);
        EXPECT_EQ(submarine.Nums[i], memo[i].num);
        EXPECT_TRUE(StageGives(memo[i].where, memo[i].mat));
    }
}

// Where the captain stands and what he offers by the island the save last left him on and the
// ship the hero owns: the ferry's rest spot and berth at each quay (MITURIN sails from DADAN's,
// an island without a quay from THE_PADOC's) until the hero has a ship, then his rest at
// THE_PADOC without his ship; a save past the submarine puts him there too.
TEST(Chapter4Post, TheCaptainFerriesFromTheLastIslandUntilTheHeroOwnsAShip) {
    struct Case {
        int fin;
        Island saved;
        int ship;
        const char* post;  // null: his THE_PADOC rest, without his ship
        const char* berth;
        EN_DIRECT heading;
    };
    const Case cases[] = {
        {6, Island::FIRSTISLAND, 0, "FIRSTISLAND_CaptenRestPos", "FIRSTISLAND_ShipBerth", EN_DIRECT::Ue},
        {6, Island::Cossack, 0, "Cossack_CaptenRestPos", "Cossack_ShipBerth", EN_DIRECT::Ue},
        {7, Island::DADAN, 0, "DADAN_CaptenRestPos", "DADAN_ShipBerth", EN_DIRECT::Ue},
        {8, Island::MITURIN, 0, "DADAN_CaptenRestPos", "DADAN_ShipBerth", EN_DIRECT::Ue},
        {6, Island::THE_PADOC, 0, "THE_PADOC_CaptenRestPos", "THE_PADOC_ShipBerth", EN_DIRECT::Hidari},
        {7, Island::AREA_I_TITEI, 0, "THE_PADOC_CaptenRestPos", "THE_PADOC_ShipBerth", EN_DIRECT::Hidari},
        {8, Island::THE_PADOC, 1, nullptr, nullptr, EN_DIRECT::Hidari},
        {10, Island::DADAN, 2, nullptr, nullptr, EN_DIRECT::Hidari},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fin " << c.fin << " on " << NameOf(c.saved) << " ship " << c.ship);
        Chapter4 f;
        f.Preset("KeyStoryOldMap", static_cast<int>(c.saved));
        f.Preset("KeyImportantGetShip", c.ship);
        f.Resume(c.fin, 0);
        PepoleController& captain = f.Captain();
        Object& ship = f.Find("m_CaptenShip");
        if (c.fin < 10) {
            EXPECT_FALSE(f.Find("m_CP1_1_pepoleController").active_self());
        }
        EXPECT_TRUE(f.Find("m_ItemBazzer").active_self());
        EXPECT_FALSE(captain.m_BlockMessage);
        if (!c.post) {
            EXPECT_TRUE(f.Near("m_CP1_7_Capten", "m_CP4_1_CaptenPos"));
            EXPECT_FALSE(ship.active_self());
            EXPECT_FALSE(captain.m_SpecialMes);
            f.Talk("m_CP1_7_CaptenCamera");
            EXPECT_EQ(f.Typed(), f.Line("CP04_4_4"));
            EXPECT_FALSE(f.ui->m_SelectMessage->active_self());
            continue;
        }
        EXPECT_TRUE(f.Near("m_CP1_7_Capten", c.post));
        EXPECT_TRUE(ship.active_self());
        EXPECT_TRUE(f.Near("m_CaptenShip", c.berth));
        EXPECT_EQ(ship.get_component_in_children<Animator>(true)->get_float("Direct"), static_cast<float>(c.heading));
        EXPECT_TRUE(captain.m_SpecialMes);
        EXPECT_EQ(captain.m_SpecialMes_Multi, PepoleController::CAPTAIN_SPECIALMES_MULTI);
    }
}

// The villager tells of the temple when the hero comes by; the camera pans out over the sea
// above it and back; his tale is chapter 7, recorded without a flush, and the memo part waits.
TEST(Chapter4Tale, TheVillagerTellsOfTheTempleWhileTheCameraPansOverIt) {
    Chapter4 f;
    StoryManager& sm = f.Resume(6, 0);
    ASSERT_EQ(sm.m_Localidxcp, EN_CP_IDX::CP4_1_1);
    EXPECT_TRUE(f.Person(VILLAGER).m_BlockMessage);  // his own talk waits for the tale
    f.Hero().set_position(f.At(VILLAGER));
    f.TapThrough({"CP04_1_1", "CP04_1_2"});
    EXPECT_EQ(sm.m_VirtualCamera->follow(), &f.Find("m_CP4_1_KAITEISHINDENPos"));
    EXPECT_NEAR(f.At("m_CP4_1_KAITEISHINDENPos").y, f.Hero().position().y, ANCHOR_NEAR);
    f.engine.run_seconds(7.5);
    EXPECT_EQ(sm.m_VirtualCamera->follow(), &f.Find("m_CP4_1_KAITEISHINDENPos"));
    f.engine.run_seconds(1.0);  // eight seconds out, then back
    EXPECT_EQ(sm.m_VirtualCamera->follow(), &f.Hero());
    f.engine.run_seconds(2.0);  // three seconds back, less the two that Typed waits
    f.TapThrough({"CP04_1_3", "CP04_1_4", "CP04_1_5", "CP04_1_6", "CP04_1_7"});
    EXPECT_EQ(f.SlotInt("KeyFinEvCPNum"), 7);
    EXPECT_EQ(f.OnDisk("KeyFinEvCPNum"), 6);
    EXPECT_FALSE(f.Person(VILLAGER).m_BlockMessage);
    EXPECT_EQ(sm.m_Localidxcp, EN_CP_IDX::CP4_2_1);
    EXPECT_EQ(sm.m_CntSequence, 1);
    EXPECT_TRUE(f.Find("Floating Joystick").active_in_hierarchy());
}

// Talking to the shipwright: his eight lines, the memo as a new key item, his last two lines
// after the notice is closed, and the order part waiting for the next talk.
TEST(Chapter4Memo, TheShipwrightHandsOverTheSubmarinesMemo) {
    Chapter4 f;
    StoryManager& sm = f.Resume(7, 0);
    f.Talk(SHIPWRIGHT);
    f.TapThrough({"CP04_2_1", "CP04_2_2", "CP04_2_3", "CP04_2_4", "CP04_2_5", "CP04_2_6", "CP04_2_7", "CP04_2_8"});
    EXPECT_TRUE(f.Find("NewItemWindow").active_self());
    EXPECT_EQ(f.SlotInt("KeyImportantSubmarineMemo"), 1);
    EXPECT_EQ(f.SlotInt("KeyFinEvCPNum"), 8);
    EXPECT_EQ(f.OnDisk("KeyFinEvCPNum"), 7);
    f.engine.run_seconds(1.0);
    f.Press("NewItemWindow.Close");
    f.TapThrough({"CP04_2_9", "CP04_2_10"});
    EXPECT_EQ(sm.m_Localidxcp, EN_CP_IDX::CP4_3_1);
    EXPECT_EQ(sm.m_CntSequence, 1);
}

// With the first own ship the order goes through the ship-making window: one material short or
// gold short, the shipwright says which and nothing is taken; with all of it the materials and
// 2400 gold are taken and the order is on the disk with the build under way.
TEST(Chapter4Order, TheSubmarineIsOrderedOnlyWithAllItsMaterialsAndGold) {
    struct Case {
        int sanmailon;
        int gold;
        const char* line;
        int gold_after;
    };
    const Case cases[] = {
        {29, 5000, "CP04_2_13", 5000},
        {30, 2399, "CP04_2_14", 2399},
        {30, 2400, "CP04_2_11", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Chapter4 f;
        f.Preset("KeyImportantGetShip", 1);
        f.SubmarineMaterials(c.sanmailon);
        StoryManager& sm = f.Resume(8, c.gold);
        f.Talk(SHIPWRIGHT);
        EXPECT_EQ(f.Typed(), f.Line(c.line));
        EXPECT_EQ(f.SlotInt("KeyGold"), c.gold_after);
        f.TapStory();
        if (c.gold_after == c.gold) {
            EXPECT_EQ(f.SlotInt("KeyBugMatNum0"), c.sanmailon);
            EXPECT_EQ(f.SlotInt("KeyFinEvCPNum"), 8);
            EXPECT_EQ(sm.m_CntSequence, 1);
            EXPECT_EQ(sm.m_Localidxcp, EN_CP_IDX::CP4_3_1);
            continue;
        }
        EXPECT_EQ(f.SlotInt("KeyBugMatNum0", 0), 0);
        EXPECT_EQ(f.OnDisk("KeyFinEvCPNum"), 9);
        EXPECT_EQ(f.OnDisk("KeyGold"), 0);
        EXPECT_EQ(f.OnDisk(SUBMARINE_KEY), 1);
        f.TapThrough({"CP04_2_12"});
        EXPECT_EQ(sm.m_Localidxcp, EN_CP_IDX::CP4_4_1);
        EXPECT_EQ(sm.m_CntSequence, 1);
    }
}

// A hero without a boat is offered the first own ship; once it is built the captain stops
// ferrying and rests at THE_PADOC, and the next talk orders the submarine.
TEST(Chapter4Order, AHeroWithoutABoatBuysTheFirstShipBeforeTheOrder) {
    Chapter4 f;
    f.SubmarineMaterials(30);
    StoryManager& sm = f.Resume(8, 650 + 2400);
    EXPECT_TRUE(f.Find("m_CaptenShip").active_self());
    f.Talk(SHIPWRIGHT);
    f.engine.run_seconds(1.0);
    f.Press("GameUiController.BTN_SelectBtn(true)");
    f.engine.run_seconds(1.0);
    f.Press("ShipMakeWindow.BTN_MakeShip");
    f.Press("ShipMakeWindow.BTN_ShipMakeCheckWindow");
    EXPECT_EQ(f.SlotInt("KeyImportantGetShip"), 1);
    EXPECT_EQ(f.SlotInt("KeyGold"), 2400);
    EXPECT_FALSE(f.Find("m_CaptenShip").active_self());
    EXPECT_FALSE(f.Captain().m_SpecialMes);
    f.engine.run_seconds(1.0);
    f.Press("NewItemWindow.Close");
    f.engine.run_seconds(1.0);
    // The first ship's notice leads to the ship tutorial, closed as a player closes it.
    WindowControl* tutorial = FindWindow(f.engine, "MainShipTutorialWindow");
    ASSERT_TRUE(tutorial && tutorial->is_open());
    tutorial->close();
    EXPECT_EQ(sm.m_CntSequence, 1);
    f.Talk(SHIPWRIGHT);
    EXPECT_EQ(f.Typed(), f.Line("CP04_2_11"));
    EXPECT_EQ(f.SlotInt("KeyGold"), 0);
}

// Asked the same day the shipwright is still at work; after a night in the bed the next talk
// hands the submarine over, and the chapter's end is recorded without a flush.
TEST(Chapter4Delivery, TheSubmarineIsHandedOverTheMorningAfterTheOrder) {
    Chapter4 f;
    f.Preset("KeyImportantGetShip", 1);
    f.Preset(SUBMARINE_KEY, 1);
    f.Preset("KeyGameTime", 20);  // ordered in the evening
    StoryManager& sm = f.Resume(9, 0);
    f.Talk(SHIPWRIGHT);
    f.TapThrough({"CP04_2_12"});
    EXPECT_EQ(sm.m_CntSequence, 1);
    f.ui->m_RestWindow->call_required("PUB_OpenSelect");  // the hero's own bed
    f.Press("GameUiController.BTN_SelectBtn(true)");
    f.engine.run_seconds(1.0);
    f.Press("RestWindow.BTN_Morning");
    f.engine.run_seconds(4.0);
    EXPECT_EQ(f.SlotInt(SUBMARINE_KEY), 100);
    f.Talk(SHIPWRIGHT);
    f.TapThrough({"CP04_4_1", "CP04_4_2"});
    EXPECT_EQ(f.SlotInt("KeyImportantGetShip"), 2);
    EXPECT_TRUE(f.Find("NewItemWindow").active_self());
    f.engine.run_seconds(1.0);
    f.Press("NewItemWindow.Close");
    f.TapThrough({"CP04_4_3"});
    EXPECT_EQ(f.SlotInt("KeyFinEvCPNum"), 10);
    EXPECT_EQ(f.OnDisk("KeyFinEvCPNum"), 9);
    EXPECT_EQ(sm.m_Localnumcp, EN_CP_NUM::CP5_1);
    EXPECT_EQ(sm.m_Localidxcp, EN_CP_IDX::CP5_1_1);
    EXPECT_FALSE(f.Find("ShipMakeWindow").get_component<ShipMakeWindow>()->PUB_GetActFlagStory());
}

}  // namespace
}  // namespace gb::game
