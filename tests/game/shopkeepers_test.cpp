// Each island's shopkeeper, as the shipped maps place him: talking to him and answering yes
// opens the shop window on his island's list.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/item_para.h"
#include "game/menus/main_shop_window.h"
#include "tests/game/field_fixture.h"

namespace gb::game {
namespace {

TEST(Shopkeepers, EachOpensTheShopOnHisIslandsList) {
    using SHOP_KIND = ItemPara::EN_SHOP;
    const struct {
        const char* keeper;
        SHOP_KIND list;
    } keepers[] = {
        {"DADAN_Shopkeeper", SHOP_KIND::DADAN},
    };
    for (const auto& [keeper, list] : keepers) {
        SCOPED_TRACE(keeper);
        test::FieldFixture f;
        f.StartAndSettle();
        // Across the counter: two units in front of him.
        f.ui->m_Player->object().set_position(f.Find(keeper).position() + Vec3{0.0f, -2.0f, 0.0f});
        f.engine.run_seconds(0.3);
        f.Press("GameUiController.BTN_Check");
        f.engine.run_seconds(0.3);
        f.Press("GameUiController.BTN_SelectBtn(true)");
        f.engine.run_seconds(0.5);
        const MainShopWindow& shop = *f.Find("MenuWindows/MainShopWindow").get_component<MainShopWindow>();
        ASSERT_NE(shop.m_ThisWind, nullptr);
        EXPECT_TRUE(shop.m_ThisWind->is_open());
        EXPECT_EQ(shop.m_shopkind, static_cast<int32_t>(list));
        const auto& offered = ItemPara::ShopList[static_cast<size_t>(list)][0];
        EXPECT_EQ(shop.m_ST_SHOPSUB[0].ItemKind, offered.ItemKind);
        EXPECT_EQ(shop.m_ST_SHOPSUB[0].Itemidx, offered.ItemIdx);
    }
}

}  // namespace
}  // namespace gb::game
