#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world/map_object_properties.h"
#include "game/foundation/localize.h"
#include "game/foundation/text_keys.h"
#include "game/menus/food_make_window.h"
#include "game/menus/item_box_window.h"
#include "game/menus/rod_make_window.h"
#include "game/menus/ship_make_window.h"
#include "game/scenes/townspeople_scene.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/story/story_part.h"
#include "game/story/story_start_senser.h"
#include "game/world/pepole_controller.h"
#include "game/world/townspeople_builder.h"
#include "tests/game/field_fixture.h"

namespace gb::game {
namespace {

// A trade window as the field controller links it: it only counts what it is asked.
class StandInWindow : public Component {
public:
    StandInWindow() : Component("StandInWindow") {
        bind_method("PUB_Open", [this] { ++opened; });
        bind_method_int("PUB_SetKind", [this](int kind) { shop_kind = kind; });
        bind_method_int("PUB_Inn", [this](int gold) { inn_gold = gold; });
    }
    int opened = 0;
    int shop_kind = -100;
    int inn_gold = -100;
};

class TownspeopleTest : public ::testing::Test, public test::FieldFixture {
protected:
    void SetUp() override {
        StartAndSettle();
        hero = &Find("Player");
        message = Find("MessageManager").get_component<MessageManager>();
        ASSERT_NE(message, nullptr);
    }

    // Puts the hero `dx` units to the right of what stands at `path` and lets physics notice.
    void StandBeside(const Object& person, float dx) {
        const Vec3 at = person.position();
        hero->set_position({at.x + dx, at.y, at.z});
        engine.run_seconds(0.2);
    }

    // A person of `kind` in a stall of its own near the start, built and linked like the map's.
    PepoleController& Stall(const std::string& kind) {
        Object& root = engine.create_object("Stall");
        Object& spot = engine.create_object("Pepole_" + kind, &root);
        MapProperties p;
        p.set("kind", kind);
        p.set("name_key", std::string("MAP_ID06_NAME_PP01"));
        p.set("lines", std::string("MAP_PP05_1 LAFU;MAP_PP05_2"));
        p.set("shop_kind", 2);
        p.set("inn_gold", 20);
        spot.add_component<MapObjectProperties>("Pepole", p);
        spot.set_position(hero->position() + Vec3{6.0f, 0.0f, 0.0f});
        PlaceTownspeople(engine, root, *ui, message);
        engine.run_frame();
        return *spot.get_component<PepoleController>();
    }

    Object* hero = nullptr;
    MessageManager* message = nullptr;
};

// The villager takes the check button as the hero comes near, shows its name, says one of
// its own lines on a press, and lets everything go once the hero walks away.
TEST_F(TownspeopleTest, AVillagerOffersTalkNearbyAndSaysOneOfItsLines) {
    Object& gen = Find("Pepole_OldGen");
    const std::string talk = Localize::Get(EN_STR_KEY_UI::BTN_TALK);
    StandBeside(gen, 8.0f);
    EXPECT_EQ(ui->m_CheckMode, EN_CHECK::NULL_);
    EXPECT_NE(ui->m_SearchBtn.m_Name->text(), talk);

    StandBeside(gen, 1.0f);
    EXPECT_EQ(ui->m_CheckMode, EN_CHECK::TALK);
    EXPECT_EQ(ui->m_SearchBtn.m_Name->text(), talk);
    EXPECT_TRUE(message->m_NameOn);
    EXPECT_EQ(message->m_NameText->text(), Localize::Get(EN_STR_KEY_NAME::MAP_ID01_NAME_PP01));

    Press("GameUiController.BTN_Check");
    engine.run_seconds(0.5);
    ASSERT_TRUE(message->PUB_IsOpen());
    const std::string line = message->PUB_Line();
    EXPECT_TRUE(line == Localize::GetMes(EN_STR_KEY_MES::MAP_PP01_1) ||
                line == Localize::GetMes(EN_STR_KEY_MES::MAP_PP01_2))
        << line;
    auto* person = gen.get_component<PepoleController>();
    EXPECT_TRUE(person->m_Talk);
    // The portrait is the face of the line said.
    const std::string face = person->m_Face->sprite();
    EXPECT_TRUE(face == person->m_FaceSoce[EN_FACE_MODE::LAFU] ||
                face == person->m_FaceSoce[EN_FACE_MODE::NORMAL])
        << face;

    StandBeside(gen, 8.0f);
    EXPECT_FALSE(message->PUB_IsOpen());
    EXPECT_FALSE(person->m_Talk);
    EXPECT_EQ(ui->m_CheckMode, EN_CHECK::NULL_);
    EXPECT_EQ(person->m_Face->sprite(), person->m_FaceSoce[EN_FACE_MODE::NORMAL]);
}

// A person higher on the screen than the hero draws behind him, one lower in front.
TEST_F(TownspeopleTest, APersonSortsBehindOrInFrontOfTheHeroByHeight) {
    Object& gen = Find("Pepole_OldGen");
    const auto order = [&] { return gen.get_component<SortingGroup>()->sorting_order(); };
    const Vec3 at = gen.position();
    hero->set_position({at.x + 5.0f, at.y - 1.0f, at.z});
    engine.run_seconds(0.1);
    EXPECT_EQ(order(), PepoleController::SORT_BEHIND);
    hero->set_position({at.x + 5.0f, at.y + 1.0f, at.z});
    engine.run_seconds(0.1);
    EXPECT_EQ(order(), PepoleController::SORT_FRONT);
}

struct TradeCase {
    const char* kind;
    Component* GameUiController::*window;
    int shop_kind;  // what the window was told before it opened (-100: nothing)
    int inn_gold;
};

// The shop and the inn ask first and open their window, linked on the field controller, on the
// left answer, handing it their list and price before.
TEST_F(TownspeopleTest, ATradesLeftAnswerOpensItsWindow) {
    const TradeCase cases[] = {
        {"SHOP", &GameUiController::m_MainShopWindow, 2, -100},
        {"INN", &GameUiController::m_RestWindow, -100, 20},
    };
    for (const TradeCase& c : cases) {
        SCOPED_TRACE(c.kind);
        auto& window = engine.create_object(std::string("Window_") + c.kind).add_component<StandInWindow>();
        ui->*(c.window) = &window;
        PepoleController& person = Stall(c.kind);
        StandBeside(person.object(), 1.0f);
        ASSERT_EQ(static_cast<int>(ui->m_CheckMode), static_cast<int>(person.m_Type));
        Press("GameUiController.BTN_Check");
        engine.run_seconds(0.3);
        EXPECT_TRUE(ui->m_SelectMessage->active_in_hierarchy());
        EXPECT_EQ(window.opened, 0);
        Press("GameUiController.BTN_SelectBtn(true)");
        engine.run_seconds(0.3);
        EXPECT_EQ(window.opened, 1);
        EXPECT_EQ(window.shop_kind, c.shop_kind);
        EXPECT_EQ(window.inn_gold, c.inn_gold);
        StandBeside(person.object(), 10.0f);
        engine.destroy(*person.object().parent());
        ui->*(c.window) = nullptr;
        engine.run_frame();
    }
}

// While a trade's window is missing, a press offers nothing and opens nothing.
TEST_F(TownspeopleTest, ATradeWithoutItsWindowOffersNothing) {
    ui->m_RodMakeWindow = nullptr;
    PepoleController& person = Stall("ROD_SHOP");
    StandBeside(person.object(), 1.0f);
    Press("GameUiController.BTN_Check");
    engine.run_seconds(0.3);
    EXPECT_FALSE(ui->m_SelectMessage->active_in_hierarchy());
    EXPECT_FALSE(person.m_Talk);
}

struct WorkshopCase {
    const char* kind;
    EN_SELECTBUTTON_TEXT caption;
    WindowControl* (*window)(GameUiController&);
};

// A workshop's keeper, asked by his own window, welcomes the hero and offers
// that window by its caption; the left answer opens the real window.
TEST_F(TownspeopleTest, AWorkshopKeeperOffersHisWindowAndTheLeftAnswerOpensIt) {
    const WorkshopCase cases[] = {
        {"ROD_SHOP", EN_SELECTBUTTON_TEXT::SELECTBUTTON_RODMAKE,
         [](GameUiController& field) {
             return static_cast<RodMakeWindow*>(field.m_RodMakeWindow)->m_ListWind;
         }},
        {"FOOD_SHOP", EN_SELECTBUTTON_TEXT::SELECTBUTTON_FOODMAKE,
         [](GameUiController& field) {
             return static_cast<FoodMakeWindow*>(field.m_FoodMakeWindow)->m_Window;
         }},
        {"SHIP_SHOP", EN_SELECTBUTTON_TEXT::SELECTBUTTON_SHIPMAKE,
         [](GameUiController& field) {
             return static_cast<ShipMakeWindow*>(field.m_ShipMakeWindow)->m_Window;
         }},
        {"ITEM_BOX", EN_SELECTBUTTON_TEXT::SELECTBUTTON_ITEMBOX,
         [](GameUiController& field) {
             return static_cast<ItemBoxWindow*>(field.m_ItemBoxWindow)->m_BoxWindow;
         }},
    };
    for (const WorkshopCase& c : cases) {
        SCOPED_TRACE(c.kind);
        PepoleController& person = Stall(c.kind);
        StandBeside(person.object(), 1.0f);
        Press("GameUiController.BTN_Check");
        engine.run_seconds(0.3);
        EXPECT_EQ(message->PUB_Line(), Localize::GetMes(EN_STR_KEY_MES_SPECIAL::SPECIALPP_SHOP));
        EXPECT_TRUE(person.m_Talk);
        ASSERT_TRUE(ui->m_SelectMessage->active_in_hierarchy());
        EXPECT_EQ(ui->m_LeftSelectBtn.m_Name->text(), Localize::Get(KeyName(c.caption)));
        EXPECT_EQ(ui->m_RightSelectBtn.m_Name->text(),
                  Localize::Get(KeyName(EN_SELECTBUTTON_TEXT::SELECTBUTTON_NOPAY)));
        WindowControl& window = *c.window(*ui);
        EXPECT_FALSE(window.is_open());
        Press("GameUiController.BTN_SelectBtn(true)");
        engine.run_seconds(1.0);
        EXPECT_TRUE(window.is_open());
        window.close();
        engine.run_seconds(1.0);
        StandBeside(person.object(), 10.0f);
        engine.destroy(*person.object().parent());
        engine.run_frame();
    }
}

// The shipwright with no ship to build says so and offers nothing; while the story's ship
// chapter holds his window his own talk offers nothing either; and an order short of gold
// closes the window, takes nothing and is refused in his words.
TEST_F(TownspeopleTest, TheShipwrightSaysWhyHeBuildsNothing) {
    auto& ship = *static_cast<ShipMakeWindow*>(ui->m_ShipMakeWindow);
    PepoleController& person = Stall("SHIP_SHOP");
    const auto talk = [&] {
        StandBeside(person.object(), 10.0f);
        StandBeside(person.object(), 1.0f);
        Press("GameUiController.BTN_Check");
        engine.run_seconds(0.3);
    };
    ship.PUB_SetShipKey(2);
    talk();
    EXPECT_EQ(message->PUB_Line(), Localize::GetMes(EN_STR_KEY_MES_SPECIAL::SPECIALPP_SHIPNOMAKE));
    EXPECT_FALSE(ui->m_SelectMessage->active_in_hierarchy());

    ship.PUB_SetShipKey(0);
    ship.PUB_ActFlagStory(true);
    talk();
    EXPECT_FALSE(message->PUB_IsOpen());
    EXPECT_FALSE(ui->m_SelectMessage->active_in_hierarchy());

    ship.PUB_ActFlagStory(false);
    ui->PUB_UPDGold(649 - ui->PUB_GetGold());
    talk();
    ASSERT_TRUE(ui->m_SelectMessage->active_in_hierarchy());
    Press("GameUiController.BTN_SelectBtn(true)");
    engine.run_seconds(1.0);
    ASSERT_TRUE(ship.m_Window->is_open());
    Press("ShipMakeWindow.BTN_MakeShip");
    engine.run_seconds(1.0);
    EXPECT_FALSE(ship.m_Window->is_open());
    EXPECT_EQ(message->PUB_Line(), Localize::GetMes(EN_STR_KEY_MES_SPECIAL::SPECIALPP_NGGOLD));
    EXPECT_EQ(ui->PUB_GetGold(), 649);
    EXPECT_EQ(ship.PUB_Get_ShipIdx(), 0);
}

// Walking off while a trade's choice is shown hides the choice, the line and the name, and
// gives the check button back.
TEST_F(TownspeopleTest, LeavingDuringAChoiceHidesItAndReleasesTheButton) {
    auto& window = engine.create_object("Window").add_component<StandInWindow>();
    ui->m_MainShopWindow = &window;
    PepoleController& person = Stall("SHOP");
    StandBeside(person.object(), 1.0f);
    Press("GameUiController.BTN_Check");
    engine.run_seconds(0.3);
    ASSERT_TRUE(ui->m_SelectMessage->active_in_hierarchy());
    StandBeside(person.object(), 10.0f);
    EXPECT_FALSE(ui->m_SelectMessage->active_in_hierarchy());
    EXPECT_FALSE(message->PUB_IsOpen());
    EXPECT_FALSE(message->m_NameOn);
    EXPECT_EQ(ui->m_CheckMode, EN_CHECK::NULL_);
    EXPECT_EQ(window.opened, 0);
}

// Every person on the island has its name and lines in both languages, and wears a face set
// and a body that the sprite sources draw.
TEST_F(TownspeopleTest, TheIslandsPeopleHaveTheirTextsAndPictures) {
    SpriteLibrary library;
    library.load_folder(std::filesystem::path(GB_CONTENT_DIR) / "sprites");
    std::vector<PepoleController*> people;
    for (const auto& root : engine.roots())
        root->get_components_in_children(people);
    ASSERT_GE(people.size(), 4u);
    for (const int language : {1, 0}) {  // ending on the language the scene started in
        Localize::SetLocalizeKey(language);
        for (const PepoleController* person : people) {
            SCOPED_TRACE(person->object().name());
            const std::string name = Localize::Get(person->m_PName);
            EXPECT_FALSE(name.empty() || name == person->m_PName);
            for (const ST_PEPOLE& line : person->m_pep) {
                const std::string text = Localize::GetMes(line.key);
                EXPECT_FALSE(text.empty() || text == line.key) << line.key;
            }
        }
    }
    for (const PepoleController* person : people) {
        for (const std::string& face : person->m_FaceSoce.m_Face)
            EXPECT_NE(library.sprite(face), nullptr) << face;
        for (const gb::Object* part :
             {person->object().find_descendant("Body"), person->object().find_descendant("Fukidasi")}) {
            ASSERT_NE(part, nullptr);
            EXPECT_NE(library.sprite(part->get_component<SpriteRenderer>()->sprite()), nullptr);
        }
    }
}

// The captain offers the other islands by name, and a press pays the fare; at an island he
// does not sail from he offers nothing, not the buttons left from the last offer.
TEST_F(TownspeopleTest, TheCaptainOffersTheOtherIslandsAndNothingFromAnArea) {
    PepoleController& captain = Stall("TALK");
    captain.m_SpecialMes = true;
    captain.m_FlagSelectMes = true;
    captain.m_SpecialMes_Multi = PepoleController::CAPTAIN_SPECIALMES_MULTI;
    captain.m_pep_SPECIALMES_MULTI = std::string(KeyName(EN_STR_KEY_MES::SPECIALPP_CAPTEN_SHIPMOVE));
    const auto captions = [&] {
        std::vector<std::string> shown;
        for (const FieldBarButton& button : ui->m_MultiSelectBtns) {
            if (button.Root()->active_in_hierarchy()) shown.push_back(button.m_Name->text());
        }
        return shown;
    };
    const auto ask = [&](EN_ISLANDNUM last) {
        ui->m_KEY_STORY_OLDMAP = last;
        StandBeside(captain.object(), 1.0f);
        Press("GameUiController.BTN_Check");
        engine.run_seconds(0.3);
    };
    using T = EN_SELECTBUTTON_TEXT;
    ask(EN_ISLANDNUM::THE_PADOC);
    ASSERT_TRUE(ui->m_SelectMessage->active_in_hierarchy());
    EXPECT_EQ(captions(),
              (std::vector<std::string>{Localize::Get(T::FIRSTISLAND), Localize::Get(T::Cossack),
                                        Localize::Get(T::DADAN), Localize::Get(T::SELECTBUTTON_NOPAY)}));
    ui->PUB_UPDGold(GameUiController::SHIPMOVE_GOLD);  // at least the fare
    const int gold = ui->m_Gold;
    Press("GameUiController.BTN_SelectBtn_Multi(2)");
    engine.run_frame();
    EXPECT_EQ(ui->m_Gold, gold - GameUiController::SHIPMOVE_GOLD);

    StandBeside(captain.object(), 10.0f);
    ask(EN_ISLANDNUM::AREA_H_HOUSE);
    EXPECT_FALSE(ui->m_SelectMessage->active_in_hierarchy());
    EXPECT_EQ(captain.m_EN_SELECTBUTTON_Multi[2], EN_SELECTBUTTON::DADAN);  // kept, never shown
}

// A follower keeps walking through overlapping steps until half a second after the last one,
// and faces the way it is told.
TEST_F(TownspeopleTest, OverlappingFollowStepsKeepTheWalkGoing) {
    PepoleController& person = Stall("TALK");
    const Vec3 start = person.object().position();
    person.PUB_PetMove(start + Vec3{1.0f, 0.0f, 0.0f}, true);
    engine.run_seconds(0.3);
    person.PUB_PetMove(start + Vec3{2.0f, 0.0f, 0.0f}, false);
    engine.run_seconds(0.35);  // past the first step's end
    EXPECT_TRUE(person.m_Animator->get_bool("Move"));
    EXPECT_GT(person.object().local_scale().x, 0.0f);
    engine.run_seconds(0.3);
    EXPECT_FALSE(person.m_Animator->get_bool("Move"));
    EXPECT_NEAR(person.object().position().x, start.x + 2.0f, 1e-3f);
}

using Buttons = std::array<EN_SELECTBUTTON, PepoleController::MULTI_BUTTONS>;
using ButtonTexts = std::array<EN_SELECTBUTTON_TEXT, PepoleController::MULTI_BUTTONS>;

// The captain never offers the island asked at, nor MITURIN, which sails from DADAN's quay;
// the fourth button always declines.
TEST(CaptainDestinations, OfferTheOtherIslandsAndMiturinAsDadan) {
    using I = EN_ISLANDNUM;
    for (const I last : {I::FIRSTISLAND, I::Cossack, I::DADAN, I::MITURIN, I::THE_PADOC}) {
        SCOPED_TRACE(static_cast<int>(last));
        Buttons kinds{};
        ButtonTexts texts{};
        ASSERT_TRUE(PepoleController::FillDestinations(last, kinds, texts));
        const I quay = last == I::MITURIN ? I::DADAN : last;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NE(NameOf(kinds[i]), NameOf(quay));
            EXPECT_NE(kinds[i], EN_SELECTBUTTON::MITURIN);
            EXPECT_GE(kinds[i], EN_SELECTBUTTON::FIRSTISLAND);
            EXPECT_LE(kinds[i], EN_SELECTBUTTON::THE_PADOC);
            EXPECT_EQ(NameOf(texts[i]), NameOf(kinds[i]));
        }
        EXPECT_NE(kinds[0], kinds[1]);
        EXPECT_NE(kinds[1], kinds[2]);
        EXPECT_NE(kinds[0], kinds[2]);
        EXPECT_EQ(kinds[3], EN_SELECTBUTTON::NONE_EVENT_CLEAR);
        EXPECT_EQ(texts[3], EN_SELECTBUTTON_TEXT::SELECTBUTTON_NOPAY);
    }
    Buttons miturin{}, dadan{};
    ButtonTexts t1{}, t2{};
    PepoleController::FillDestinations(I::MITURIN, miturin, t1);
    PepoleController::FillDestinations(I::DADAN, dadan, t2);
    EXPECT_EQ(miturin, dadan);
}

// A last island outside the table (an area above 4, or none) keeps whatever the buttons held.
TEST(CaptainDestinations, AnIslandOutsideTheTableLeavesTheButtons) {
    for (const int last : {-1, 5, 12, 99}) {
        Buttons kinds{EN_SELECTBUTTON::STORYSEQ, EN_SELECTBUTTON::SHOP_BUY, EN_SELECTBUTTON::SHOP_SELL,
                      EN_SELECTBUTTON::NONE_EVENT};
        ButtonTexts texts{EN_SELECTBUTTON_TEXT::SELECTBUTTON_NO, EN_SELECTBUTTON_TEXT::SELECTBUTTON_YES,
                    EN_SELECTBUTTON_TEXT::SELECTBUTTON_BUY, EN_SELECTBUTTON_TEXT::SELECTBUTTON_SELL};
        const Buttons kinds_before = kinds;
        const ButtonTexts texts_before = texts;
        EXPECT_FALSE(PepoleController::FillDestinations(static_cast<EN_ISLANDNUM>(last), kinds, texts));
        EXPECT_EQ(kinds, kinds_before) << last;
        EXPECT_EQ(texts, texts_before) << last;
    }
}

// A map person without a person-name key, of a kind no person has, or without lines is left
// out with a message naming it; a good one beside them is built.
TEST(TownspeopleBuilder, LeavesOutPeopleItCannotMakeAndSaysWhy) {
    Engine engine;
    engine.resources().set_content_dir(GB_CONTENT_DIR);
    Object& root = engine.create_object("Map");
    auto person = [&](const char* name, const char* key, const char* kind, const char* lines) {
        MapProperties p;
        p.set("name_key", std::string(key));
        p.set("kind", std::string(kind));
        p.set("lines", std::string(lines));
        engine.create_object(name, &root).add_component<MapObjectProperties>("Pepole", p);
    };
    person("NoName", "MAP_PP01_1", "TALK", "MAP_PP01_1");
    person("Chest", "MAP_ID01_NAME_PP01", "CHEST", "MAP_PP01_1");
    person("Silent", "MAP_ID01_NAME_PP01", "TALK", " ; ");
    person("Good", "MAP_ID01_NAME_PP02", "INN", "MAP_PP02_1 SUPRISE;MAP_PP02_2 GRIN");
    const Townspeople built = BuildTownspeople(engine, root);
    ASSERT_EQ(built.people.size(), 1u);
    const PepoleController& good = *built.people[0];
    EXPECT_EQ(good.object().name(), "Good");
    EXPECT_EQ(good.m_Type, EN_CHECK::INN);
    ASSERT_EQ(good.m_pep.size(), 2u);
    EXPECT_EQ(good.m_pep[0].FaceMode, EN_FACE_MODE::SUPRISE);
    EXPECT_EQ(good.m_pep[1].FaceMode, EN_FACE_MODE::NORMAL);  // an unknown face falls back
    std::string all;
    for (const std::string& problem : built.problems)
        all += problem + "\n";
    for (const char* named : {"NoName", "Chest", "Silent", "GRIN"})
        EXPECT_NE(all.find(named), std::string::npos) << named << " in\n" << all;
}

// A story person carries the story sensor its map names: the hero coming within reach fires
// the part it is armed with, and so does talking to him while entering is blocked.
TEST_F(TownspeopleTest, AStoryPersonsSensorFiresItsArmedPartOnReachAndOnTalk) {
    Object& root = engine.create_object("StoryStall");
    Object& spot = engine.create_object("Pepole_Story", &root);
    MapProperties p;
    p.set("kind", std::string("YUSYA"));
    p.set("name_key", std::string("MAP_ID06_NAME_PP01"));
    p.set("lines", std::string("MAP_PP05_1;MAP_PP05_2"));
    p.set("story_senser", std::string("Pepole_Story_storyStartSenser"));
    spot.add_component<MapObjectProperties>("Pepole", p);
    spot.set_position(hero->position() + Vec3{12.0f, 0.0f, 0.0f});
    PlaceTownspeople(engine, root, *ui, message);
    engine.run_frame();
    auto* person = spot.get_component<PepoleController>();
    const Object* carried = spot.find_descendant("Pepole_Story_storyStartSenser");
    ASSERT_NE(carried, nullptr);
    auto* senser = carried->get_component<StoryStartSenser>();
    ASSERT_NE(senser, nullptr);
    EXPECT_EQ(person->m_StorySen, senser);

    auto* story = Find("StoryManager").get_component<StoryManager>();
    std::vector<int> ran;
    StoryPart part(EN_CP_NUM::CP3_1, EN_CP_IDX::CP3_1_1);
    part.step([&ran] { ran.push_back(0); }, Handover::Idle());
    story->PUB_AddPart(std::move(part));
    story->m_CntSequence = 0;
    senser->PUB_FlagAct(EN_CP_NUM::CP3_1, EN_CP_IDX::CP3_1_1);
    StandBeside(spot, 1.0f);
    EXPECT_EQ(ran, std::vector<int>{0});

    StandBeside(spot, 8.0f);
    story->m_CntSequence = 0;
    senser->PUB_FlagAct(EN_CP_NUM::CP3_1, EN_CP_IDX::CP3_1_1);
    senser->PUB_Set_SenserBlock(true);
    StandBeside(spot, 1.0f);
    EXPECT_EQ(ran, std::vector<int>{0});
    Press("GameUiController.BTN_Check");
    engine.run_seconds(0.2);
    EXPECT_EQ(ran, (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace gb::game
