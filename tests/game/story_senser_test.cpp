// Story sensors: armed by a step, fired once by what their kind reacts to on entering, or
// by a talk; and the hole's side event with its saved state.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/rigidbody2d.h"
#include "game/scenes/scene_store_binding.h"
#include "game/story/story_manager.h"
#include "game/story/story_start_senser.h"
#include "game/story/story_sub_manager.h"
#include "game/story/story_sub_senser.h"
#include "tests/game/story_fixture.h"
#include "tests/support/physics_fixture.h"

namespace gb::game {
namespace {

using SenserKind = StoryStartSenser::EN_KIND_STORYPROGRESS;

constexpr Vec3 FAR{-30.0f, -30.0f, 0.0f};

struct SenserScene {
    SenserScene() {
        engine.build_scene("Game", [this](gb::Engine& e) {
            e.create_object("Systems").add_component<SceneStoreBinding>(e.save());
            story = &e.create_object("StoryManager").add_component<StoryManager>();
            for (SenserKind kind : {SenserKind::STORYSENSOR_TRIGGER, SenserKind::STORYSENSOR_TRIGGERFISHMAKER}) {
                gb::Object& area = e.create_object(kind == SenserKind::STORYSENSOR_TRIGGER ? "Brave" : "TutorialShadow");
                area.set_position(kind == SenserKind::STORYSENSOR_TRIGGER ? Vec3{0, 0, 0} : Vec3{10, 0, 0});
                area.add_component<gb::BoxCollider2D>(Vec2{1.0f, 1.0f}).set_trigger(true);
                StoryStartSenser& senser = area.add_component<StoryStartSenser>();
                senser.m_kindStoryProgress = kind;
                (kind == SenserKind::STORYSENSOR_TRIGGER ? hero_senser : marker_senser) = &senser;
            }
            hero = &gb::test::make_tagged_mover(e, "Player", FAR);
            marker = &gb::test::make_tagged_mover(e, "Maker", FAR);
            other = &gb::test::make_tagged_mover(e, "Untagged", FAR);
        });
        engine.run_seconds(0.2);  // the resume has run: nothing of the story is built here
        StoryPart part(EN_CP_NUM::CP1, EN_CP_IDX::CP1_1);
        part.step([this] { ran.push_back(0); }, Handover::Sensor(hero_senser, EN_CP_NUM::CP1, EN_CP_IDX::CP1_1, 2));
        part.empty_step();
        part.step([this] { ran.push_back(2); }, Handover::Idle());
        story->PUB_AddPart(std::move(part));
        StoryPart lesson(EN_CP_NUM::CP1, EN_CP_IDX::CP1_3);
        lesson.step([this] { ran.push_back(30); }, Handover::Idle());
        story->PUB_AddPart(std::move(lesson));
    }
    // Puts `mover` on the sensor at `at`, lets the physics see it, and takes it away again.
    void Visit(gb::Object& mover, Vec3 at) {
        mover.set_position(at);
        engine.run_seconds(0.1);
        mover.set_position(FAR);
        engine.run_seconds(0.1);
    }

    gb::Engine engine;
    StoryManager* story = nullptr;
    StoryStartSenser* hero_senser = nullptr;
    StoryStartSenser* marker_senser = nullptr;
    gb::Object *hero = nullptr, *marker = nullptr, *other = nullptr;
    std::vector<int> ran;
};

TEST(StorySenser, AnArmedSensorFiresOnceForWhatItsKindReactsToAndEnteringAgainDoesNothing) {
    SenserScene s;
    const Vec3 brave{0, 0, 0};
    const Vec3 shadow{10, 0, 0};
    s.story->m_CntSequence = 0;
    s.story->PUB_StoryMainEvent(EN_CP_NUM::CP1, EN_CP_IDX::CP1_1);
    ASSERT_EQ(s.ran, std::vector<int>{0});
    EXPECT_TRUE(s.hero_senser->m_FlagActSenser);
    s.Visit(*s.marker, brave);  // the fishing marker is not the hero
    s.Visit(*s.other, brave);
    EXPECT_EQ(s.ran, std::vector<int>{0});
    s.Visit(*s.hero, brave);
    EXPECT_EQ(s.ran, (std::vector<int>{0, 2}));
    EXPECT_FALSE(s.hero_senser->m_FlagActSenser);
    s.Visit(*s.hero, brave);
    s.hero_senser->PUB_EventExec();
    EXPECT_EQ(s.ran, (std::vector<int>{0, 2}));

    // The lesson's sensor on the shadow reacts to the marker alone, and never to a talk.
    s.marker_senser->PUB_FlagAct(EN_CP_NUM::CP1, EN_CP_IDX::CP1_3);
    s.Visit(*s.hero, shadow);
    s.marker_senser->PUB_EventExec();
    EXPECT_EQ(s.ran, (std::vector<int>{0, 2}));
    s.Visit(*s.marker, shadow);
    s.Visit(*s.marker, shadow);
    EXPECT_EQ(s.ran, (std::vector<int>{0, 2, 30}));
}

TEST(StorySenser, ABlockedSensorIgnoresEnteringButStillFiresOnATalkAndTheShipCountsAsTheHero) {
    SenserScene s;
    const Vec3 brave{0, 0, 0};
    s.hero_senser->PUB_Set_SenserBlock(true);
    s.hero_senser->PUB_FlagAct(EN_CP_NUM::CP1, EN_CP_IDX::CP1_3);
    s.Visit(*s.hero, brave);
    EXPECT_TRUE(s.ran.empty());
    s.hero_senser->PUB_EventExec();
    EXPECT_EQ(s.ran, std::vector<int>{30});
    EXPECT_EQ(s.story->m_CntSequence, 0);  // the sensor leaves the counter to the step that armed it

    s.hero_senser->PUB_Set_SenserBlock(false);
    s.hero_senser->PUB_FlagAct(EN_CP_NUM::CP1, EN_CP_IDX::CP1_3);
    s.hero->set_tag("Ship");
    s.Visit(*s.hero, brave);
    EXPECT_EQ(s.ran, (std::vector<int>{30, 30}));
}

// Stands in for the hole's villager and its warp: records what they are told.
struct Townsperson : gb::Component {
    Townsperson() : Component("PepoleController") {
        bind_method_int("PUB_SetFlag_SelectMes", [this](int on) { offers.push_back(on != 0); });
        bind_method_int("PUB_ChangeFace", [this](int) { ++faces; });
    }
    std::vector<bool> offers;
    int faces = 0;
};
struct Warp : gb::Component {
    Warp() : Component("WarpSenser") {
        bind_method_int("PUB_Set_FlagWarpNG", [this](int ng) { refuses.push_back(ng != 0); });
    }
    std::vector<bool> refuses;
};

struct HoleSenserScene {
    explicit HoleSenserScene(int saved_hole, int fin) {
        engine.save().set_int("KEY_EVSUB_HOLE_0", saved_hole);
        engine.save().set_int("KeyFinEvCPNum_0", fin);
        engine.build_scene("Game", [this](gb::Engine& e) {
            e.create_object("Systems").add_component<SceneStoreBinding>(e.save());
            story = &e.create_object("StoryManager").add_component<StoryManager>();
            side = &e.create_object("StorySubManager").add_component<StorySubManager>();
            gb::Object& villager = e.create_object("Villager");
            side->m_Pepole_Hole = &villager;
            side->m_Pepole_HoleController = &villager.add_component<Townsperson>();
            side->m_Hole = &e.create_object("Hole").add_component<Warp>();
            side->m_Pepole_HoleEventOn = &e.create_object("HoleEventOn");
            side->m_Pepole_HoleEventOn->set_position({3, 0, 0});
            side->m_Pepole_HoleEventOff = &e.create_object("HoleEventOff");
            side->m_Pepole_HoleEventOff->set_position({1, 0, 0});
            side->m_StoryManager = story;
            gb::Object& closer = e.create_object("HoleCloser");
            closer.set_position({20, 0, 0});
            closer.add_component<gb::BoxCollider2D>(Vec2{1.0f, 1.0f}).set_trigger(true);
            sub_senser = &closer.add_component<StorySubSenser>();
            hero = &gb::test::make_tagged_mover(e, "Player", FAR);
        });
        engine.run_seconds(0.2);
    }
    Townsperson& villager() { return *side->m_Pepole_Hole->get_component<Townsperson>(); }
    Warp& warp() { return *static_cast<Warp*>(side->m_Hole); }
    Vec2 at() const { return side->m_Pepole_Hole->position().xy(); }

    gb::Engine engine;
    StoryManager* story = nullptr;
    StorySubManager* side = nullptr;
    StorySubSenser* sub_senser = nullptr;
    gb::Object* hero = nullptr;
};

TEST(StoryHole, TheSavedStateIsAppliedAtStartWithoutAWalk) {
    HoleSenserScene closed(0, 2);
    EXPECT_EQ(closed.at(), (Vec2{1, 0}));
    EXPECT_EQ(closed.warp().refuses, std::vector<bool>{true});
    EXPECT_EQ(closed.villager().offers, std::vector<bool>{true});

    HoleSenserScene open(1, 2);
    EXPECT_EQ(open.at(), (Vec2{3, 0}));
    EXPECT_EQ(open.warp().refuses, std::vector<bool>{false});
    EXPECT_EQ(open.villager().offers, std::vector<bool>{false});
    EXPECT_EQ(open.villager().faces, 0);
}

// Paying opens the hole with the villager's walk; before chapter 3 is finished it completes
// the story's payment step, after it the story's counter is left alone.
TEST(StoryHole, PayingOpensTheHoleWithAWalkAndCompletesThePaymentStepOnlyBeforeItsChapterEnds) {
    for (int fin : {2, 3}) {
        SCOPED_TRACE(fin);
        HoleSenserScene s(0, fin);
        std::vector<int> ran;
        StoryPart pay(EN_CP_NUM::CP3_1, EN_CP_IDX::CP3_1_1);
        for (int step = 0; step < 10; ++step)
            pay.empty_step();
        pay.step([&ran] { ran.push_back(10); }, Handover::Window());
        s.story->PUB_AddPart(std::move(pay));
        s.story->m_CntSequence = 9;
        s.story->PUB_StoryMainEvent(EN_CP_NUM::CP3_1, EN_CP_IDX::CP3_1_1);
        s.story->PUB_Set_KEY_FIN_EVCPNUM(fin, false);

        s.side->PUB_DoSubEvKey(Common::EN_STR_KEY_SUBEV::KEY_EVSUB_HOLE, 1);
        EXPECT_EQ(s.engine.save().get_int("KEY_EVSUB_HOLE_0", 0), 1);
        EXPECT_EQ(ran, fin < 3 ? std::vector<int>{10} : std::vector<int>{});
        EXPECT_EQ(s.story->m_CntSequence, fin < 3 ? 10 : 9);
        EXPECT_EQ(s.warp().refuses.back(), false);
        EXPECT_EQ(s.villager().offers.back(), false);
        s.engine.run_seconds(0.9);
        EXPECT_EQ(s.at(), (Vec2{1, 0}));  // he pauses a second first
        s.engine.run_seconds(1.2);
        EXPECT_EQ(s.at(), (Vec2{3, 0}));
    }
}

// A side-event sensor closes the hole again a second after anyone enters; the villager then
// stands in front of it with his offer.
TEST(StoryHole, ASideEventSensorClosesTheHoleASecondAfterItIsEntered) {
    HoleSenserScene s(1, 3);
    s.sub_senser->m_FlagActive = false;
    s.hero->set_position({20, 0, 0});
    s.engine.run_seconds(0.5);
    EXPECT_EQ(s.engine.save().get_int("KEY_EVSUB_HOLE_0", 0), 1);
    s.engine.run_seconds(0.6);
    EXPECT_EQ(s.engine.save().get_int("KEY_EVSUB_HOLE_0", 1), 0);
    EXPECT_EQ(s.at(), (Vec2{1, 0}));
    EXPECT_EQ(s.warp().refuses.back(), true);
    EXPECT_EQ(s.villager().offers.back(), true);
}

// The field's answer to the villager's offer reaches the side event of the real scene: too
// little gold takes nothing and leaves the hole shut, enough pays and opens it.
TEST(StoryHole, TheFieldsPayAnswerReachesTheSideEventOfTheGameScene) {
    test::StoryFixture f;
    f.Settle();
    GameUiController& ui = *f.ui;
    for (const auto& [gold, left, hole] : {std::tuple{100, 100, 0}, std::tuple{300, 50, 1}}) {
        SCOPED_TRACE(gold);
        ui.m_Gold = gold;
        ui.Left_SELECTBUTTON = EN_SELECTBUTTON::SELECTBUTTON_EVSUB_HOLE;
        ui.BTN_SelectBtn(true);
        EXPECT_EQ(ui.PUB_GetGold(), left);
        EXPECT_EQ(f.SlotInt("KEY_EVSUB_HOLE", 0), hole);
    }
}

}  // namespace
}  // namespace gb::game
