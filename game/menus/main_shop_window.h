#pragma once
// A shopkeeper's shop: one panel per entry of the shop's list (knives, rods, bait food), the
// detail of a tapped entry with the quantity to buy, the purchase, and the question whether
// to equip a bought knife or rod at once. Owned knives and rods, and food held to the limit,
// are sold out. The shopkeeper sets the shop, then opens the window by name.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/foundation/item_para.h"
#include "game/foundation/sound_ids.h"
#include "game/foundation/text_keys.h"
#include "game/menus/fixed_labels.h"

namespace gb {
class Button;
class Image;
class Object;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class GameUiController;
class NewItemWindow;

class MainShopWindow : public gb::Component {
public:
    static constexpr int32_t MAX_ITEMPANEL = static_cast<int32_t>(ItemPara::SHOP_SLOTS);
    static constexpr gb::Color SOLD_OUT_COLOR{1.0f, 1.0f, 1.0f, 0.6f};
    static constexpr gb::Color GOLD_COLOR{1.0f, 0.8f, 0.0f, 1.0f};
    static constexpr gb::Color PLAIN_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr gb::Color OVER_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

    // The views of one panel; each may be missing.
    struct ST_SHOP_UI {
        gb::Object* Panel = nullptr;
        gb::Image* PanelAlp = nullptr;
        gb::Image* Img = nullptr;
        gb::Text* Name = nullptr;
        gb::Text* Gold = nullptr;
        gb::Button* PanelButton = nullptr;
    };
    // What panel i offers, built at each opening.
    struct ST_SHOPSUB {
        ItemPara::EN_ITEM ItemKind = ItemPara::EN_ITEM::NONE;
        int32_t Itemidx = 0;
        std::string name;
        int32_t Gold = 0;
        std::string sprite;
    };

    MainShopWindow();

    void Start() override;

    void PUB_SetKind(int32_t shopkind);
    // Builds the panels of the current shop and opens (or refreshes) the list.
    void PUB_Open();
    // The shopkeeper's way in: shop `shopkind`, opened.
    void PUB_Open(int32_t shopkind);
    void PUB_SELLWindowOpen();
    void PUB_FlagStoryAct() { m_FlagStoryAct = true; }

    void BTN_ShopSubOpen(int32_t id);
    void BTN_Plus();
    void BTN_Minus();
    void BTN_Buy();
    void BTN_Epic(bool epic);

    std::vector<ST_SHOP_UI> m_ItemPanels;
    std::array<ST_SHOPSUB, MAX_ITEMPANEL> m_ST_SHOPSUB{};
    int32_t m_shopkind = 0;
    int32_t m_IdxSelectPanel = 0;
    int32_t m_SelectItemId = 0;
    int32_t m_BuyRimit = 0;
    int32_t m_BuyNum = 0;
    bool m_BuyOverGold = false;
    bool m_FlagStoryAct = false;

    // The detail's views.
    gb::Image* m_SubImg = nullptr;
    gb::Text* m_SubName = nullptr;
    gb::Text* m_SubGold = nullptr;
    gb::Text* m_SubEffect = nullptr;
    gb::Text* m_SubMes = nullptr;
    gb::Text* m_SubNum = nullptr;
    gb::Text* m_SubTotal = nullptr;
    // Fixed labels with their keys, set at start.
    FixedLabels m_Labels;

    gb::WindowControl* m_ThisWind = nullptr;
    gb::WindowControl* m_ShopSubWind = nullptr;
    gb::WindowControl* m_SetWind = nullptr;
    gb::WindowControl* m_SellWind = nullptr;
    GameUiController* m_UiMng = nullptr;
    NewItemWindow* m_NewItem = nullptr;

private:
    bool Check_SoldOut(ItemPara::EN_ITEM kind, int32_t idx) const;
    void ShowPanel(int32_t i, const ItemPara::ST_SHOPLIST& cell);
    void Set_SubItemNumText();
    void BuyEnd();
    // Guided mode: false when the tap is not taken.
    bool StoryAct_BTN_ShopSubOpen(int32_t id);
    void StoryAct_BTN_Buy();
    void BuyFood(const ST_SHOPSUB& item, int32_t cost);
    void BuyEquipment(const ST_SHOPSUB& item, int32_t cost);
    int32_t FoodHeld(int32_t idx) const;
    void ShowFoodLimit(int32_t idx);
    const ST_SHOPSUB& Selected() const;
    void PlaySE(EN_SE se);
};

}  // namespace gb::game
