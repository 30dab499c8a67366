#include "game/scenes/menu_windows.h"

#include "engine/engine.h"
#include "game/field/game_ui_controller.h"
#include "game/menus/main_config_window.h"
#include "game/menus/main_dress_window.h"
#include "game/menus/main_fish_list_window.h"
#include "game/menus/main_food_list_window.h"
#include "game/menus/main_item_list_window.h"
#include "game/menus/main_lod_list_window.h"
#include "game/menus/main_lod_setting_window.h"
#include "game/menus/main_nife_list_window.h"

namespace gb::game {
namespace {

// Each window on its own object, named after it.
template <class Window>
Window& AddWindow(gb::Engine& engine, gb::Object& parent, const char* name) {
    return engine.create_object(name, &parent).add_component<Window>();
}

template <class List>
List& AddList(gb::Engine& engine, gb::Object& parent, const char* name, GameUiController& ui) {
    List& list = AddWindow<List>(engine, parent, name);
    list.m_UiMng = &ui;
    return list;
}

}  // namespace

void BuildMenuWindows(gb::Engine& engine, GameUiController& ui, MainPlayerController& hero,
                      AudioManager& audio) {
    gb::Object& windows = engine.create_object("MenuWindows");
    ui.m_FishList = &AddWindow<MainFishListWindow>(engine, windows, "MainFishListWindow");
    MainItemListWindow& bag = AddWindow<MainItemListWindow>(engine, windows, "MainItemListWindow");
    bag.m_GameUiController = &ui;
    ui.m_ItemList = &bag;
    ui.m_LodList = &AddList<MainLodListWindow>(engine, windows, "MainLodListWindow", ui);
    ui.m_NifeList = &AddList<MainNifeListWindow>(engine, windows, "MainNifeListWindow", ui);
    ui.m_FoodList = &AddList<MainFoodListWindow>(engine, windows, "MainFoodListWindow", ui);
    ui.m_DressList = &AddList<MainDressWindow>(engine, windows, "MainDressWindow", ui);
    AddWindow<MainLodSettingWindow>(engine, windows, "MainLodSettingWindow").m_Player = &hero;
    MainConfigWindow& config = AddWindow<MainConfigWindow>(engine, windows, "MainConfigWindow");
    config.m_AudioMng = &audio;
    ui.m_ConfigWindow = &config;
}

}  // namespace gb::game
