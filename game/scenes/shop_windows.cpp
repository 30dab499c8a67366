/*
 * Builds the object trees of the shop and the sell window from the layout and stores pointers to
 * their parts in the two window components. Build makes both components first, then fills window
 * after window, binding clicks to component methods by name. The item details of both sides end in
 * Quantity, which takes its element names from a constant table. The item list and the new-item
 * notice come from the menu windows, so these must stand before the build, or the links stay null
 * and the sell window gets no slots.
 */
#include "game/scenes/shop_windows.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/audio_manager.h"
#include "game/menus/main_item_list_window.h"
#include "game/menus/main_sell_window.h"
#include "game/menus/main_shop_window.h"
#include "game/menus/new_item_window.h"
#include "game/scenes/trade_windows_builder.h"

namespace gb::game {
namespace {

// The quantity row of an item's detail, laid out alike in the shop and the sell window: the
// arrows down and up, the count on its plate, the total with its caption, the action button and
// the close button.
struct QuantityRow {
    const char* down;
    // The method names are plain text looked for on the target component, so renaming a handler
    // there raises no compile error here.
    const char* down_method;
    const char* up;
    const char* up_method;
    const char* count;
    const char* total_caption;
    const char* total;
    const char* action;
    const char* action_method;
    // Despite its name this is the label's element in the layout, not the words shown; it goes to
    // Fixed together with action_key. close_text and close_key pair up in the same way.
    const char* action_text;
    EN_STR_KEY_UI action_key;
    const char* close;
    const char* close_text;
    EN_STR_KEY_UI close_key;
};

// Designated initialisers must follow the order of the struct's fields, so a field moved in
// QuantityRow has to move in both tables.
constexpr QuantityRow SHOP_QUANTITY = {
    .down = "ShopMinusBtn", .down_method = "BTN_Minus", .up = "ShopPlusBtn", .up_method = "BTN_Plus",
    .count = "ShopSubNum", .total_caption = "ShopTotalCaption", .total = "ShopSubTotal",
    .action = "ShopBuyBtn", .action_method = "BTN_Buy", .action_text = "ShopBuyText",
    .action_key = EN_STR_KEY_UI::BTN_SHOP_BUY,
    .close = "ShopSubCloseBtn", .close_text = "ShopSubCloseText", .close_key = EN_STR_KEY_UI::BTN_CLOSE,
};

// The close button carries the cancel key here, where the shop's detail uses the close key.
constexpr QuantityRow SELL_QUANTITY = {
    .down = "SellLeftBtn", .down_method = "BTN_SubLeft", .up = "SellRightBtn", .up_method = "BTN_SubRight",
    .count = "SellSubNum", .total_caption = "SellTotalCaption", .total = "SellSubTotal",
    .action = "SellBtn", .action_method = "BTN_Sell", .action_text = "SellBtnText",
    .action_key = EN_STR_KEY_UI::LBL_SELL_BTN,
    .close = "SellSubCloseBtn", .close_text = "SellSubCloseText", .close_key = EN_STR_KEY_UI::BTN_CANCEL,
};

// Lives only for the one Build call. The base is inherited privately, so Build is all that callers
// can use once it is constructed.
class ShopWindowsBuilder : TradeWindowsBuilder {
public:
    ShopWindowsBuilder(gb::Engine& engine, GameUiController& ui, AudioManager& audio)
        : TradeWindowsBuilder(engine, ui, audio, SHOP_LAYOUT_FILE, "ShopCanvas") {}

    void Build() {
        auto& shop = WindowComponentObject(engine_, "MainShopWindow").add_component<MainShopWindow>();
        auto& sell = WindowComponentObject(engine_, "MainSellWindow").add_component<MainSellWindow>();
        shop.m_UiMng = &ui_;
        // The notice belongs to the menu windows. When the path finds nothing the shop gets a null
        // m_NewItem and the build goes on.
        gb::Object* notice = engine_.find("MenuWindows/NewItemWindow");
        shop.m_NewItem = notice ? notice->get_component<NewItemWindow>() : nullptr;
        ui_.m_MainShopWindow = &shop;
        BuildShopList(shop);
        BuildShopDetail(shop);
        BuildEquipQuestion(shop);
        BuildSell(sell);
        // Has to come after BuildSell, which sets sell_window_; any earlier the shop would be
        // given null.
        shop.m_SellWind = sell_window_;
    }

private:
    // This helper and those down to Window only pass their arguments on to parts_, so a change
    // made here touches the shop and the sale alone.
    gb::Text& PlateLabel(const std::string& name, gb::Object& parent) { return parts_.PlateLabel(name, parent); }
    void Fixed(FixedLabels& labels, std::string_view name, gb::Object& parent, EN_STR_KEY_UI key) {
        parts_.Fixed(labels, name, parent, key);
    }
    gb::Button& Btn(std::string_view name, gb::Object& parent, gb::Component& target, const char* method) {
        return parts_.Btn(name, parent, target, method);
    }
    gb::Button& IndexBtn(std::string_view name, gb::Object& parent, gb::Component& target, const char* method,
                         int argument, const std::string& object_name) {
        return parts_.IndexBtn(name, parent, target, method, argument, object_name);
    }
    gb::Button& CloseBtn(std::string_view name, gb::Object& parent, gb::WindowControl& window) {
        return parts_.CloseBtn(name, parent, window);
    }
    gb::WindowControl& Window(const char* name) { return parts_.Window(name); }

    void BuildShopList(MainShopWindow& shop) {
        gb::WindowControl& window = Window("MainShopWindow");
        shop.m_ThisWind = &window;
        gb::Object& panel = layout_.Panel(engine_, "ShopPanel", &window.object()).object();
        gb::Object& header = layout_.Panel(engine_, "ShopHeader", &panel).object();
        Fixed(shop.m_Labels, "ShopTitle", header, EN_STR_KEY_UI::LBL_SHOP_TAG);
        for (int i = 0; i < MainShopWindow::MAX_ITEMPANEL; ++i) {
            // Every item is built from the same "ShopItem" layout entry. The index goes into the
            // object's name (ShopItem0, ShopItem1 and so on) and is the argument for
            // BTN_ShopSubOpen.
            gb::Button& button =
                IndexBtn("ShopItem", panel, shop, "BTN_ShopSubOpen", i, "ShopItem" + std::to_string(i));
            // The shared entry gives all the buttons one position, so each is moved to its own
            // cell of the grid; without this they would lie on top of each other.
            parts_.PlaceInGrid(button.object(), "ShopItemGrid", i);
            MainShopWindow::ST_SHOP_UI ui;
            ui.Panel = &button.object();
            ui.PanelAlp = button.object().get_component<gb::Image>();
            ui.PanelButton = &button;
            ui.Img = &layout_.Panel(engine_, "ShopItemImg", &button.object());
            ui.Name = &Label("ShopItemName", button.object());
            ui.Gold = &PlateLabel("ShopItemGold", button.object());
            // Pushed in index order, so the entry at position i belongs to the button that reports
            // i. Keep the two in step when changing the loop.
            shop.m_ItemPanels.push_back(ui);
        }
        Fixed(shop.m_Labels, "ShopCloseText", CloseBtn("ShopCloseBtn", panel, window).object(),
              EN_STR_KEY_UI::BTN_BACK);
    }

    // Parts that change with the chosen item are kept as pointers in the shop, while captions with
    // a set key go through Fixed into m_Labels.
    void BuildShopDetail(MainShopWindow& shop) {
        gb::WindowControl& window = Window("ShopSubWindow");
        shop.m_ShopSubWind = &window;
        gb::Object& panel = layout_.Panel(engine_, "ShopSubPanel", &window.object()).object();
        Fixed(shop.m_Labels, "ShopSubTitle", panel, EN_STR_KEY_UI::LBL_SHOP_SUB_TAG);
        shop.m_SubImg = &layout_.Panel(engine_, "ShopSubImg", &panel);
        shop.m_SubName = &Label("ShopSubName", panel);
        shop.m_SubGold = &PlateLabel("ShopSubGold", panel);
        shop.m_SubEffect = &Label("ShopSubEffect", panel);
        shop.m_SubMes = &Label("ShopSubMes", panel);
        Quantity(SHOP_QUANTITY, panel, shop, window, shop.m_Labels, shop.m_SubNum, shop.m_SubTotal);
    }

    void BuildEquipQuestion(MainShopWindow& shop) {
        gb::WindowControl& window = Window("ShopEpicWindow");
        shop.m_SetWind = &window;
        gb::Object& panel = layout_.Panel(engine_, "ShopEpicPanel", &window.object()).object();
        Fixed(shop.m_Labels, "ShopEpicText", panel, EN_STR_KEY_UI::LBL_SHOP_EPICMES);
        // Both answers call BTN_Epic and differ only in the argument, 1 for yes and 0 for no.
        // There is no CloseBtn in this window, so a refusal reaches the shop as well.
        gb::Button& yes = IndexBtn("ShopEpicYesBtn", panel, shop, "BTN_Epic", 1, "ShopEpicYesBtn");
        Fixed(shop.m_Labels, "ShopEpicYesText", yes.object(), EN_STR_KEY_UI::BTN_SHOP_EPIC);
        gb::Button& no = IndexBtn("ShopEpicNoBtn", panel, shop, "BTN_Epic", 0, "ShopEpicNoBtn");
        Fixed(shop.m_Labels, "ShopEpicNoText", no.object(), EN_STR_KEY_UI::BTN_CANCEL);
    }

    void BuildSell(MainSellWindow& sell) {
        sell.m_UiMng = &ui_;
        // The item list and the sell window point at each other. Without a list the sell window
        // keeps a null link and is still built.
        sell.m_ItemList = ui_.m_ItemList;
        if (ui_.m_ItemList) ui_.m_ItemList->m_SellWindow = &sell;
        gb::WindowControl& window = Window("MainSellWindow");
        sell_window_ = &window;
        // Bound to the window's opening and not to a button, so PUB_Open does not depend on which
        // button or code opens it.
        window.on_open().add_method(sell, "PUB_Open");
        gb::Object& panel = layout_.Panel(engine_, "SellPanel", &window.object()).object();
        gb::Object& header = layout_.Panel(engine_, "SellHeader", &panel).object();
        sell.m_MainMes = &Label("SellMes", header);
        // One sell slot per material icon the item list holds at this moment: 40 icons give 40
        // slots, and no list gives none. The count is taken once, so icons added to the list later
        // get no slot here.
        const int slots = ui_.m_ItemList ? static_cast<int>(ui_.m_ItemList->m_MatIcons.size()) : 0;
        parts_.SlotGrid("SellSlot", "SellSlot", slots, panel, sell, "BTN_SelectMat",
                         {sell.m_MatIcons, sell.m_FishIcons, sell.m_MatNumTexts});
        BuildGoldOffer(sell, panel);
        gb::Button& close = CloseBtn("SellCloseBtn", panel, window);
        Fixed(sell.m_Labels, "SellCloseText", close.object(), EN_STR_KEY_UI::BTN_BACK);
        BuildSellDetail(sell);
    }

    void BuildGoldOffer(MainSellWindow& sell, gb::Object& panel) {
        gb::WindowControl& offer = Window("SellGoldWindow");
        sell.m_GoldSellWind = &offer;
        // Made straight from the layout because its click opens a window and there is no component
        // method for Btn to bind. That is why the click sound is bound by hand on the next line.
        gb::Button& open = layout_.ButtonNode(engine_, "SellGoldBtn", &panel);
        open.bind_click(audio_, "BTN_Click");
        offer.add_open_button(open);
        sell.m_GoldBtn = &open.object();
        Fixed(sell.m_Labels, "SellGoldBtnText", open.object(), EN_STR_KEY_UI::LBL_SHOP_GOLD);
        gb::Object& ask = layout_.Panel(engine_, "SellGoldPanel", &offer.object()).object();
        Fixed(sell.m_Labels, "SellGoldText", ask, EN_STR_KEY_UI::LBL_SHOP_GOLDMES);
        Fixed(sell.m_Labels, "SellGoldOkText", Btn("SellGoldOkBtn", ask, sell, "BTN_SellGoldx2").object(),
              EN_STR_KEY_UI::LBL_BOOST_OK);
        // Closes only the offer; the sell window underneath is not the one passed.
        Fixed(sell.m_Labels, "SellGoldCancelText", CloseBtn("SellGoldCancelBtn", ask, offer).object(),
              EN_STR_KEY_UI::BTN_CANCEL);
    }

    void BuildSellDetail(MainSellWindow& sell) {
        gb::WindowControl& window = Window("SellSubWindow");
        sell.m_SubSellWind = &window;
        gb::Object& panel = layout_.Panel(engine_, "SellSubPanel", &window.object()).object();
        sell.m_SubMes = &Label("SellSubMes", panel);
        sell.m_SubMatImg = &layout_.Panel(engine_, "SellSubImg", &panel);
        sell.m_SubName = &Label("SellSubName", panel);
        // The captions of the detail are collected in m_SubLabels, apart from m_Labels, which
        // holds those of the sell window and the gold offer.
        Fixed(sell.m_SubLabels, "SellGoldCaption", panel, EN_STR_KEY_UI::LBL_SELL_GOLD);
        sell.m_SubGold = &PlateLabel("SellSubGold", panel);
        Fixed(sell.m_SubLabels, "SellHaveCaption", panel, EN_STR_KEY_UI::LBL_SELL_HAVE);
        sell.m_SubHave = &Label("SellSubHave", panel);
        Quantity(SELL_QUANTITY, panel, sell, window, sell.m_SubLabels, sell.m_SubNum, sell.m_SubTotal);
    }

    // count and total are references to the component's own pointers, so assigning them here fills
    // m_SubNum and m_SubTotal of whichever window is being built.
    void Quantity(const QuantityRow& row, gb::Object& panel, gb::Component& target, gb::WindowControl& window,
                  FixedLabels& labels, gb::Text*& count, gb::Text*& total) {
        // Arrow also makes a picture named after the button plus "Icon", so the shop's layout
        // needs "ShopMinusBtnIcon" beside "ShopMinusBtn".
        rows_.Arrow(row.down, panel, target, row.down_method);
        rows_.Arrow(row.up, panel, target, row.up_method);
        count = &PlateLabel(row.count, panel);
        // The caption's key is not in the table: the shop shows the sale's total caption too.
        Fixed(labels, row.total_caption, panel, EN_STR_KEY_UI::LBL_SELL_TOTAL);
        total = &Label(row.total, panel);
        Fixed(labels, row.action_text, Btn(row.action, panel, target, row.action_method).object(), row.action_key);
        // The window passed in is the detail itself, so closing it is separate from closing the
        // list it was opened from.
        Fixed(labels, row.close_text, CloseBtn(row.close, panel, window).object(), row.close_key);
    }

    // Null until BuildSell has made the window; Build then hands it to the shop.
    gb::WindowControl* sell_window_ = nullptr;
};

}  // namespace

void BuildShopWindows(gb::Engine& engine, GameUiController& ui, AudioManager& audio) {
    ShopWindowsBuilder(engine, ui, audio).Build();
}

}  // namespace gb::game
