/*
 * Builds the workshop windows for rods, paste and ships and hands their views to the three
 * components that run them. The components are created and linked first, because the buttons are
 * bound to their methods by name as the panels are laid out. Rods and ships share one recipe
 * layout, and all three crafts share one yes/no confirmation, so a change to those helpers or
 * their layout entries shows in several windows. The item list and the new-item notice are looked
 * up or read here, so they have to be built earlier.
 */
#include "game/scenes/craft_windows.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/audio_manager.h"
#include "game/menus/food_make_window.h"
#include "game/menus/main_item_list_window.h"
#include "game/menus/new_item_window.h"
#include "game/menus/rod_make_window.h"
#include "game/menus/ship_make_window.h"
#include "game/scenes/trade_windows_builder.h"

namespace gb::game {
namespace {

// The base class brings the canvas and the layout helpers (parts_, rows_, Paper, Picture, Label);
// it is inherited privately, so they stay inside the builder.
class CraftWindowsBuilder : TradeWindowsBuilder {
public:
    CraftWindowsBuilder(gb::Engine& engine, GameUiController& ui, AudioManager& audio)
        : TradeWindowsBuilder(engine, ui, audio, CRAFT_LAYOUT_FILE, "CraftCanvas") {}

    void Build() {
        // The notice is optional: when its object or its component is missing, the ship window
        // gets a null m_NewItem.
        gb::Object* notice = engine_.find("MenuWindows/NewItemWindow");
        auto& rods = WindowComponentObject(engine_, "RodMakeWindow").add_component<RodMakeWindow>();
        auto& food = WindowComponentObject(engine_, "FoodMakeWindow").add_component<FoodMakeWindow>();
        auto& ship = WindowComponentObject(engine_, "ShipMakeWindow").add_component<ShipMakeWindow>();
        rods.m_UiMng = food.m_UiMng = ship.m_UiMng = &ui_;
        ship.m_NewItem = notice ? notice->get_component<NewItemWindow>() : nullptr;
        ui_.m_RodMakeWindow = &rods;
        ui_.m_FoodMakeWindow = &food;
        ui_.m_ShipMakeWindow = &ship;
        // The item list and the food window depend on each other: the list gets this link, and
        // BuildPastePicker takes its number of slots from the list.
        if (ui_.m_ItemList) ui_.m_ItemList->m_FoodMakeWindow = &food;
        BuildRodList(rods);
        BuildRodRecipe(rods);
        BuildFoodMaker(food);
        BuildPastePicker(food);
        BuildShip(ship);
    }

private:
    // The four material lines of a recipe, "PREFIXMatN" with picture, name and count.
    std::vector<ST_RECIPE_LINE> MatLines(const std::string& prefix, gb::Object& panel) {
        // The rows come from one layout entry and are told apart by a new name and a grid cell.
        // With the prefix "Recipe" and i = 2, the entry RecipeMat becomes the object RecipeMat2 in
        // cell 2 of RecipeMatGrid.
        std::vector<ST_RECIPE_LINE> lines;
        for (int i = 0; i < RECIPE_COLUMNS; ++i) {
            gb::Object& row = Paper(prefix + "Mat", panel);
            row.set_name(prefix + "Mat" + std::to_string(i));
            parts_.PlaceInGrid(row, prefix + "MatGrid", i);
            // A braced list is evaluated from left to right, so the parts are made in the order
            // picture, name, count.
            lines.push_back({&Picture("MatLineImg", row), &Label("MatLineName", row), &Label("MatLineNum", row)});
        }
        return lines;
    }

    // A yes/no confirmation "NAME" with the item's name, the question and the make button.
    gb::Text& Confirmation(const char* name, gb::WindowControl*& window, FixedLabels& labels, gb::Component& target,
                           const char* make) {
        // `window` is a reference to the caller's pointer, so the component's link is set here,
        // while the item's text comes back as the result. The question and both button texts have
        // fixed keys; the name alone changes with the chosen item.
        window = &parts_.Window(name);
        gb::Object& panel = Paper("CheckPanel", window->object());
        gb::Text& item = Label("CheckName", panel);
        parts_.Fixed(labels, "CheckText", panel, EN_STR_KEY_UI::LBL_CMN_MAKE_MES);
        parts_.Fixed(labels, "CheckOkText", parts_.Btn("CheckOkBtn", panel, target, make).object(),
                     EN_STR_KEY_UI::BTN_MAKE);
        parts_.Fixed(labels, "CheckCancelText", parts_.CloseBtn("CheckCancelBtn", panel, *window).object(),
                     EN_STR_KEY_UI::BTN_CANCEL);
        return item;
    }

    void BuildRodList(RodMakeWindow& rods) {
        gb::WindowControl& window = parts_.Window("RodMakeWindow");
        rods.m_ListWind = &window;
        gb::Object& panel = Paper("RodListPanel", window.object());
        gb::Object& header = Paper("RodListHeader", panel);
        parts_.Fixed(rods.m_Labels, "RodListTitle", header, EN_STR_KEY_UI::LBL_ROD_TITLE);
        // The three lists grow together, one element per pass, so index i means the same rod in
        // the icons, the names, the stamps and the argument of BTN_OpenMakeWind. A part skipped
        // for one entry would shift its list against the others.
        for (int i = 0; i < RodMakeWindow::RECIPE_NUM; ++i) {
            gb::Button& entry =
                parts_.IndexBtn("RodEntry", panel, rods, "BTN_OpenMakeWind", i, "RodEntry" + std::to_string(i));
            parts_.PlaceInGrid(entry.object(), "RodEntryGrid", i);
            rods.m_ListRodIcons.push_back(&Picture("RodEntryIcon", entry.object()));
            rods.m_ListNameTexts.push_back(&Label("RodEntryName", entry.object()));
            gb::Object& stamp = Paper("RodEntryStamp", entry.object());
            parts_.Fixed(rods.m_Labels, "RodEntryStampText", stamp, EN_STR_KEY_UI::LBL_ROD_MAKED);
            rods.m_ListMakedStmps.push_back(&stamp);
        }
        parts_.Fixed(rods.m_Labels, "RodListCloseText", parts_.CloseBtn("RodListCloseBtn", panel, window).object(),
                     EN_STR_KEY_UI::BTN_BACK);
    }

    // The views a recipe window of a rod or a ship is made of.
    struct RecipeViews {
        // The pointers refer to parts that stay in the window, so they outlive this struct, which
        // merely carries them from Recipe to its caller.
        gb::Object* panel;
        gb::Text* name;
        gb::Text* mes;
        gb::Text* gold;
        std::vector<ST_RECIPE_LINE> lines;
    };

    // The recipe window `panel_name` inside `window`: title, name, description, price, materials,
    // and the make and cancel buttons.
    RecipeViews Recipe(gb::WindowControl& window, const char* panel_name, FixedLabels& labels, gb::Component& target,
                       const char* make) {
        gb::Object& panel = Paper("RecipePanel", window.object());
        // Rod and ship panels come from the same RecipePanel entry; the new name tells the two
        // objects apart.
        panel.set_name(panel_name);
        parts_.Fixed(labels, "RecipeTitle", panel, EN_STR_KEY_UI::LBL_ROD_TITLE2);
        // The lines start empty and are filled after the caption, so the caption comes before them
        // among the panel's children.
        RecipeViews views{&panel, &Label("RecipeName", panel), &Label("RecipeMes", panel),
                          &parts_.PlateLabel("RecipeGold", panel), {}};
        parts_.Fixed(labels, "RecipeMatCaption", panel, EN_STR_KEY_UI::LBL_CMN_MUST_MAT);
        views.lines = MatLines("Recipe", panel);
        parts_.Fixed(labels, "RecipeMakeText", parts_.Btn("RecipeMakeBtn", panel, target, make).object(),
                     EN_STR_KEY_UI::BTN_MAKE);
        parts_.Fixed(labels, "RecipeCloseText", parts_.CloseBtn("RecipeCloseBtn", panel, window).object(),
                     EN_STR_KEY_UI::BTN_CANCEL);
        return views;
    }

    void BuildRodRecipe(RodMakeWindow& rods) {
        gb::WindowControl& window = parts_.Window("RodRecipeWindow");
        rods.m_MakeWind = &window;
        // Recipe makes the parts common to rods and ships; the picture and the effect text are
        // added to its panel afterwards. The make button calls BTN_MakeRod, while the
        // confirmation's button calls BTN_RodMakeCheckWindow.
        RecipeViews views = Recipe(window, "RodPanel", rods.m_Labels, rods, "BTN_MakeRod");
        rods.m_RodImg = &Picture("RecipeImg", *views.panel);
        rods.m_RodEffect = &Label("RecipeEffect", *views.panel);
        rods.m_RodName = views.name;
        rods.m_RodMes = views.mes;
        rods.m_RodGold = views.gold;
        // `views` is a local about to end, so its list is moved into the component instead of
        // copied.
        rods.m_MatLines = std::move(views.lines);
        rods.m_CheckName = &Confirmation("RodCheckWindow", rods.m_CheckWind, rods.m_Labels, rods,
                                         "BTN_RodMakeCheckWindow");
    }

    FoodMakeWindow::ST_SIDE Side(const char* name, bool right, FoodMakeWindow& food, gb::Object& panel) {
        // The side reaches BTN_OpenSelectMatWind as a number, 1 for right and 0 for left. The name
        // serves twice, as layout entry and as object name.
        gb::Button& slot = parts_.IndexBtn(name, panel, food, "BTN_OpenSelectMatWind", right ? 1 : 0, name);
        // Each side has a picture for a material and one for a fish, and the order here must
        // follow the fields of ST_SIDE.
        return {&Picture("PasteSideMat", slot.object()), &Picture("PasteSideFish", slot.object()),
                &Label("PasteSideNum", slot.object())};
    }

    void BuildFoodMaker(FoodMakeWindow& food) {
        gb::WindowControl& window = parts_.Window("FoodMakeWindow");
        food.m_Window = &window;
        gb::Object& panel = Paper("PastePanel", window.object());
        gb::Object& header = Paper("PasteHeader", panel);
        parts_.Fixed(food.m_Labels, "PasteTitle", header, EN_STR_KEY_UI::LBL_PASTE_TITLE);
        food.m_Right = Side("PasteRight", true, food, panel);
        food.m_Left = Side("PasteLeft", false, food, panel);
        // The plus sign between the sides never changes, so no link to it is kept.
        Label("PastePlus", panel);
        gb::Object& result = Paper("PasteResult", panel);
        food.m_PasteImg = &Picture("PasteResultImg", result);
        food.m_PasteName = &Label("PasteResultName", panel);
        // The two arrows call BTN_Left and BTN_Right, which are separate from the side slots'
        // BTN_OpenSelectMatWind.
        rows_.Arrow("PasteLeftBtn", panel, food, "BTN_Left");
        rows_.Arrow("PasteRightBtn", panel, food, "BTN_Right");
        food.m_PasteNum = &parts_.PlateLabel("PasteNum", panel);
        gb::Button& make = parts_.Btn("PasteMakeBtn", panel, food, "BTN_MakeCheck");
        food.m_MakeBtnAlpa = make.object().get_component<gb::Image>();
        parts_.Fixed(food.m_Labels, "PasteMakeText", make.object(), EN_STR_KEY_UI::BTN_MAKE);
        parts_.Fixed(food.m_Labels, "PasteCloseText", parts_.CloseBtn("PasteCloseBtn", panel, window).object(),
                     EN_STR_KEY_UI::BTN_BACK);
        // Fills m_PasteCheckWindow through the reference. BTN_MakeCheck on the maker and BTN_Make
        // on the confirmation are two different steps.
        food.m_CheckName = &Confirmation("PasteCheckWindow", food.m_PasteCheckWindow, food.m_Labels, food, "BTN_Make");
    }

    void BuildPastePicker(FoodMakeWindow& food) {
        gb::WindowControl& window = parts_.Window("PasteSelectWindow");
        food.m_PasteSelectWindow = &window;
        gb::Object& panel = Paper("PickerPanel", window.object());
        gb::Object& header = Paper("PickerHeader", panel);
        parts_.Fixed(food.m_Labels, "PickerTitle", header, EN_STR_KEY_UI::LBL_PASTE_TITLE2);
        // The picker gets as many slots as the item list has material icons, so the list must have
        // its icons by now; without a list the picker has no slots.
        const int slots = ui_.m_ItemList ? static_cast<int>(ui_.m_ItemList->m_MatIcons.size()) : 0;
        // The three lists in braces belong to the food window and receive the slots' pictures and
        // counts.
        parts_.SlotGrid("PickerSlot", "PickerSlot", slots, panel, food, "BTN_SelectMat",
                        {food.m_MatIcons, food.m_FishIcons, food.m_MatNumTexts}, &food.m_NGPanel);
        parts_.Fixed(food.m_Labels, "PickerCloseText", parts_.CloseBtn("PickerCloseBtn", panel, window).object(),
                     EN_STR_KEY_UI::BTN_BACK);
    }

    void BuildShip(ShipMakeWindow& ship) {
        gb::WindowControl& window = parts_.Window("ShipMakeWindow");
        ship.m_Window = &window;
        // The ship window alone has a close hook in this builder, so PUB_Close runs however the
        // window is closed, the cancel button included.
        window.on_close().add_method(ship, "PUB_Close");
        RecipeViews views = Recipe(window, "ShipPanel", ship.m_Labels, ship, "BTN_MakeShip");
        ship.m_ShipImg = &Picture("ShipImg", *views.panel);
        ship.m_ShipName = views.name;
        ship.m_ShipMes = views.mes;
        ship.m_ShipGold = views.gold;
        ship.m_MatLines = std::move(views.lines);
        // As with the rods, the recipe's make button and the confirmation's button call different
        // methods: BTN_MakeShip and BTN_ShipMakeCheckWindow.
        ship.m_CheckName = &Confirmation("ShipCheckWindow", ship.m_CheckWind, ship.m_Labels, ship,
                                         "BTN_ShipMakeCheckWindow");
    }
};

}  // namespace

void BuildCraftWindows(gb::Engine& engine, GameUiController& ui, AudioManager& audio) {
    CraftWindowsBuilder(engine, ui, audio).Build();
}

}  // namespace gb::game
