// Cossack's town as a player uses it: each door leads into its interior and its mat back out
// where the hero stepped in, the shopkeeper sells Cossack's list and the innkeeper a night at
// the inn's price.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/item_para.h"
#include "game/menus/main_shop_window.h"
#include "game/menus/rest_window.h"
#include "game/world/pepole_controller.h"
#include "tests/game/field_fixture.h"

namespace gb::game::test {
namespace {

constexpr int COSSACK = 1;

class CossackTown : public ::testing::Test {
protected:
    void SetUp() override {
        // Written for slot 0 before the start, so that the field already finds Cossack as its map
        // when it comes up.
        field.engine.save().set_int("KeyStoryOldMap_0", COSSACK);
        field.StartAndSettle();
        hero = &field.Find("Player");
    }
    Vec3 At(const std::string& name) { return field.Find(name).position(); }
    // Moving the hero does nothing by itself: the seconds run afterwards let doors, mats and
    // people notice where he now stands.
    void Stand(Vec3 at, double seconds) {
        hero->set_position(at);
        field.engine.run_seconds(seconds);
    }
    // Face to face with a person across a counter: the hero a little below his feet.
    PepoleController& Meet(const std::string& name) {
        Object& person = field.Find(name);
        Stand(person.position() - Vec3{0.0f, 1.6f, 0.0f}, 0.3);
        return *person.get_component<PepoleController>();
    }

    FieldFixture field;
    Object* hero = nullptr;
};

TEST_F(CossackTown, EachDoorLeadsIntoItsInteriorAndItsMatBackOut) {
    const struct {
        const char* door;
        const char* inside;
    } doors[] = {{"Door_CossackShop", "CossackShop"},
                 {"Door_CossackHotel", "CossackHotel"},
                 {"Door_CossackPeople", "CossackHouse"}};
    for (const auto& d : doors) {
        SCOPED_TRACE(d.door);
        // The hero is put right on the door, and 0.8 seconds are enough for him to be moved
        // inside.
        Stand(At(d.door), 0.8);
        const Vec3 entry = At(std::string(d.inside) + "_Entry");
        // The comparison allows 0.2 units, so he need not stand exactly on the marker.
        EXPECT_NEAR(hero->position().x, entry.x, 0.2f);
        EXPECT_NEAR(hero->position().y, entry.y, 0.2f);
        field.engine.run_seconds(4.0);  // the cover lifts
        Stand(At(std::string(d.inside) + "_Exit"), 0.8);
        const Vec3 outside = At(std::string(d.door) + "/Outside");
        EXPECT_NEAR(hero->position().x, outside.x, 0.2f);
        EXPECT_NEAR(hero->position().y, outside.y, 0.2f);
        // The way back out needs the same wait, or the next door would be tried before this
        // passage is over.
        field.engine.run_seconds(4.0);
    }
}

TEST_F(CossackTown, TheShopkeeperSellsCossacksListAndTheInnkeeperANightAtTheInnsPrice) {
    PepoleController& hans = Meet("Pepole_Hans");
    // The check button acts on whoever is within reach, so the mode must be right before it is
    // pressed.
    ASSERT_EQ(field.ui->m_CheckMode, EN_CHECK::SHOP) << "the counter leaves him within reach";
    field.Press("GameUiController.BTN_Check");
    field.engine.run_seconds(0.3);
    // Answers the offer with yes, which is what opens the shop window.
    field.Press("GameUiController.BTN_SelectBtn(true)");
    field.engine.run_seconds(0.5);
    MainShopWindow& shop = *field.Find("MainShopWindow").get_component<MainShopWindow>();
    EXPECT_TRUE(shop.m_ThisWind->is_open());
    EXPECT_EQ(shop.m_shopkind, static_cast<int>(ItemPara::EN_SHOP::Cossack));
    // Each slot is compared with the shop's own table, so a change to the list needs no change
    // here. A slot holding NONE must have its panel hidden.
    for (size_t slot = 0; slot < shop.m_ST_SHOPSUB.size(); ++slot) {
        const ItemPara::ST_SHOPLIST& sold = ItemPara::ShopList[static_cast<size_t>(ItemPara::EN_SHOP::Cossack)][slot];
        EXPECT_EQ(shop.m_ST_SHOPSUB[slot].ItemKind, sold.ItemKind) << "slot " << slot;
        EXPECT_EQ(shop.m_ItemPanels[slot].Panel->active_self(), sold.ItemKind != ItemPara::EN_ITEM::NONE);
    }
    field.Press("MainShopWindow.Close");
    // The hero steps six units away from Hans first, so that the next check finds the innkeeper
    // and not him.
    Stand(hans.object().position() - Vec3{0.0f, 6.0f, 0.0f}, 0.3);

    Meet("Pepole_Lotta");
    ASSERT_EQ(field.ui->m_CheckMode, EN_CHECK::INN);
    field.Press("GameUiController.BTN_Check");
    field.engine.run_seconds(0.3);
    field.Press("GameUiController.BTN_SelectBtn(true)");
    field.engine.run_seconds(0.5);
    // The price is written out as 15 here, so changing the inn's price means changing this line
    // too.
    EXPECT_EQ(field.Find("RestWindow").get_component<RestWindow>()->m_GOLD_REST, 15);
}

}  // namespace
}  // namespace gb::game::test
