/*
 * Builds the menu: the list components, the hub window whose panels show them, the bag's own
 * windows, the rod setting, the new-item notice and the tutorials. The logic components sit on
 * objects under MenuWindows, while what the player sees hangs from a separate canvas, and the
 * components are given pointers into it. The field controller carries the list pointers between
 * the steps, so the steps have to run in the order Build gives. Clicks reach the components by
 * method name, and captions with a fixed text key are mostly gathered in the hub's m_Labels.
 */
#include "game/scenes/menu_windows.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/common_enums.h"
#include "game/menus/item_pictures.h"
#include "game/menus/main_config_window.h"
#include "game/menus/main_dress_window.h"
#include "game/menus/main_fish_list_window.h"
#include "game/menus/main_food_list_window.h"
#include "game/menus/main_item_list_window.h"
#include "game/menus/main_lod_list_window.h"
#include "game/menus/main_lod_setting_window.h"
#include "game/menus/main_nife_list_window.h"
#include "game/menus/main_rady_window.h"
#include "game/menus/new_item_window.h"
#include "game/menus/window_lookup.h"
#include "game/scenes/indexed_click.h"
#include "game/scenes/scene_layout.h"
#include "game/scenes/settings_rows.h"
#include "game/scenes/tutorial_windows.h"
#include "game/ui_anim/multi_outline.h"

namespace gb::game {
namespace {

using EN_PANEL_TYPE = MainRadyWindow::EN_PANEL_TYPE;

// Over the field and the catch display, under the loading covers.
constexpr int MENU_CANVAS_ORDER = 10;
constexpr int EQUIP_OUTLINE_AMOUNT = 8;
constexpr float EQUIP_OUTLINE_OFFSET = 2.0f;
constexpr float EQUIP_PADDING = 30.0f;
constexpr float EQUIP_SPACING = 12.0f;
constexpr gb::Color EQUIP_OUTLINE_COLOR{0.87f, 0.44f, 0.15f, 1.0f};

// The buttons of the main panel, in their grid order, with the panel each shows.
struct MenuEntry {
    const char* handler_name;  // the method on the hub, or on the field controller for the title
    int panel;                 // the EN_PANEL_TYPE shown; TITLE goes back to the title
    EN_STR_KEY_UI label;
    const char* picture;
};
// The panel number is what the button hands to BTN_PanelOpen. Number 0 is missing on purpose: it
// is the panel these buttons themselves sit on. An entry's place in the table sets its grid cell
// and its object name, so the first entry is RadyMenuBtn0 and opens panel 1.
constexpr std::array<MenuEntry, 9> MENU_ENTRIES = {{
    {"BTN_PanelOpen", 1, EN_STR_KEY_UI::LBL_RADY_LIST, "fish/n007_maguroider/swim_0"},
    {"BTN_PanelOpen", 2, EN_STR_KEY_UI::LBL_RADY_ITEM, "items/materials/n01_maticon_uroko"},
    {"BTN_PanelOpen", 3, EN_STR_KEY_UI::LBL_RADY_ROD, "items/rods/r02_normal"},
    {"BTN_PanelOpen", 4, EN_STR_KEY_UI::LBL_RADY_FOOD, "items/foods/f01_himomusi"},
    {"BTN_PanelOpen", 5, EN_STR_KEY_UI::LBL_RADY_NIFE, "items/knives/n01_normal"},
    {"BTN_PanelOpen", 6, EN_STR_KEY_UI::LBL_RADY_DRESS, "items/dresses/d01_angel"},
    {"BTN_PanelOpen", 7, EN_STR_KEY_UI::LBL_RADY_TUTORIAL, "ui/hud_icons/check"},
    {"BTN_PanelOpen", 8, EN_STR_KEY_UI::LBL_RADY_CONFIG, "ui/icons/gear"},
    {"BTN_Title", 9, EN_STR_KEY_UI::LBL_RADY_TITLE, "ui/hud_icons/exit"},
}};

// The order is binding: the panels are created in this order and then picked by EN_PANEL_TYPE as
// an index. FishListPanel stands at index 1, the number the first menu entry passes. Swapping two
// names would put a list's contents on the wrong panel.
constexpr std::array<const char*, MainRadyWindow::PANEL_NUM> PANEL_NAMES = {
    "RadyPanel",     "FishListPanel",  "ItemListPanel", "LodListPanel",  "FoodListPanel",
    "NifeListPanel", "DressListPanel", "TutoListPanel", "ConfListPanel",
};

// Pictures of the important items, by EN_IMP_ITEM; the ship's comes with the ship held.
constexpr std::array<const char*, 7> IMPORTANT_PICTURES = {
    "items/important/submarin_memo", "",
    "items/important/golden_flog",   "items/important/ground_gem",
    "items/important/fire_gem",      "items/important/ice_gem",
    "items/important/bell",
};

class MenuWindowsBuilder {
public:
    MenuWindowsBuilder(gb::Engine& engine, GameUiController& ui, AudioManager& audio)
        : engine_(engine),
          layout_(SceneLayout::Load(engine.resources(), MENU_LAYOUT_FILE)),
          ui_(ui),
          audio_(audio),
          windows_(engine.create_object("MenuWindows")) {}

    // The canvas comes first because the windows are parented to it. The lists come before the
    // hub, which copies their pointers, and the hub before the rod setting, which borrows its
    // close button. The field tabs come last, since they need both the hub and the rod setting's
    // control.
    void Build(MainPlayerController& hero) {
        canvas_ = &CanvasRoot(engine_, "MenuCanvas", MENU_CANVAS_ORDER);
        BuildLists();
        BuildHub();
        BuildLodSetting(hero);
        // The bag's own windows open over the hub and its close button.
        BuildTrashWindows(*ui_.m_ItemList);
        BuildImpItemWindow(*ui_.m_ItemList);
        BuildNewItemWindow();
        BuildTutorialWindows(engine_, ui_, audio_);
        BindFieldTabs();
    }

private:
    template <class Window>
    Window& AddWindow(const char* name) {
        // The component's object lies outside the canvas, so hiding a window does not deactivate
        // the component that drives it.
        return engine_.create_object(name, &windows_).add_component<Window>();
    }

    template <class List>
    List& AddList(const char* name) {
        // For the lists whose link to the field controller is called m_UiMng; the others are added
        // with AddWindow and linked by hand where needed.
        List& list = AddWindow<List>(name);
        list.m_UiMng = &ui_;
        return list;
    }

    // The components first, so the field controller finds them at its start.
    void BuildLists() {
        ui_.m_FishList = &AddWindow<MainFishListWindow>("MainFishListWindow");
        MainItemListWindow& bag = AddWindow<MainItemListWindow>("MainItemListWindow");
        // The bag keeps its link to the field controller under another field name, so AddList
        // cannot be used for it.
        bag.m_GameUiController = &ui_;
        ui_.m_ItemList = &bag;
        ui_.m_LodList = &AddList<MainLodListWindow>("MainLodListWindow");
        ui_.m_NifeList = &AddList<MainNifeListWindow>("MainNifeListWindow");
        ui_.m_FoodList = &AddList<MainFoodListWindow>("MainFoodListWindow");
        ui_.m_DressList = &AddList<MainDressWindow>("MainDressWindow");
        MainConfigWindow& config = AddWindow<MainConfigWindow>("MainConfigWindow");
        config.m_AudioMng = &audio_;
        ui_.m_ConfigWindow = &config;
    }

    // A button that clicks, then calls `method` of `target`.
    gb::Button& Btn(std::string_view name, gb::Object& parent, gb::Component& target, const char* method,
                    const char* sound = "BTN_Click") {
        gb::Button& button = layout_.ButtonNode(engine_, name, &parent);
        button.bind_click(audio_, sound);
        button.bind_click(target, method);
        return button;
    }

    // A button calling an int-argument method, named "Type.Method(i)" so each can be told apart.
    gb::Button& IndexBtn(std::string_view name, gb::Object& parent, gb::Component& target, const char* method,
                         int i) {
        // No click sound is bound here. Callers that want one add it themselves, as the menu and
        // equipment entries do; the fish lines and bag slots do not.
        gb::Button& button = layout_.ButtonNode(engine_, name, &parent);
        BindIndexedClick(button, target, method, i);
        return button;
    }

    // A button that opens the window control of that name once one exists; until then a tap
    // does nothing. Bound as "NAME.Open", as the window's own open buttons are.
    void OpenByName(gb::Button& button, const std::string& window) {
        // The handler runs long after this builder is gone, so it captures the engine's address
        // and a copy of the name, not the builder itself. The window is looked up at the click,
        // which lets a button be made before its window.
        gb::Engine* engine = &engine_;
        button.on_click().add([engine, window] { OpenWindow(*engine, window); }, window + ".Open");
    }

    template <class Part>
    static Part& Renamed(Part& part, const std::string& name) {
        // Many parts are made from one layout entry and would share its name; this gives each its
        // own. The same part is returned, so the call can be nested inside another.
        part.object().set_name(name);
        return part;
    }

    gb::Text& Label(std::string_view name, gb::Object& parent) {
        return layout_.Label(engine_, name, &parent);
    }

    gb::Object& Place(gb::Object& object, std::string_view grid, int index) {
        // Replaces the position from the part's own layout entry with that of the numbered grid
        // cell, counted from 0.
        object.rect()->anchored_position = layout_.GridCell(grid, index);
        return object;
    }

    // On a desktop, Escape presses a close button wherever one can be pressed.
    static void EscapeCloses(gb::Button& close) {
        close.object().add_component<gb::KeyShortcut>(gb::Key::Escape);
    }

    // A button that closes `window` with the back sound, and its caption.
    gb::Text& CloseButton(gb::WindowControl& window, const char* name, const char* caption,
                          gb::Object& panel) {
        // The caption is returned without text being set, so the caller can store it in a
        // component or register it with a text key.
        gb::Button& close = layout_.ButtonNode(engine_, name, &panel);
        close.bind_click(audio_, "BTN_Back");
        window.add_close_button(close);
        EscapeCloses(close);
        return Label(caption, close.object());
    }

    // A closed window on the menu canvas with a backdrop that keeps presses off what lies under it.
    gb::WindowControl& Window(const char* node, const char* name) {
        // `node` is the layout entry and `name` is what the control is known by; they may differ,
        // as with RadyWindow and MainRadyWindow. The backdrop's entry is the node name plus Dim,
        // such as RadyWindowDim, and must exist in the layout. It is added before any other
        // content so that the content lies above it.
        gb::Object& window = layout_.Node(engine_, node, canvas_);
        layout_.Panel(engine_, std::string(node) + "Dim", &window);
        auto& control = window.add_component<gb::WindowControl>(name);
        window.set_active(false);
        return control;
    }

    void BuildHub() {
        auto& rady = AddWindow<MainRadyWindow>("MainRadyWindow");
        // Set before anything else is built, because Panel and the settings step reach the hub
        // through this member.
        rady_ = &rady;
        gb::WindowControl& window = Window("RadyWindow", "MainRadyWindow");
        rady.m_Window = &window;
        gb::Object& header = layout_.Panel(engine_, "RadyHeader", &window.object()).object();
        rady.m_Header = &header;
        rady.m_TitleText = &Label("RadyTitleText", header);
        gb::Object& panels = layout_.Node(engine_, "RadyPanels", &window.object());
        rady.m_MainPanel = &panels;
        rady.m_PanelsGroup = &panels.add_component<gb::CanvasGroup>();
        for (const char* name : PANEL_NAMES)
            rady.m_SubPanels.push_back(&layout_.Panel(engine_, name, &panels).object());
        // The first panel holds the menu buttons; the remaining ones are filled below through
        // Panel.
        BuildMenuButtons(rady, *rady.m_SubPanels[0]);

        // These copies are taken once, so BuildLists must have set the field controller's pointers
        // by now.
        rady.m_FishListWind = ui_.m_FishList;
        rady.m_ItemListWind = ui_.m_ItemList;
        rady.m_LodListWind = ui_.m_LodList;
        rady.m_FoodListWind = ui_.m_FoodList;
        rady.m_NifeListWind = ui_.m_NifeList;
        rady.m_DressListWind = ui_.m_DressList;
        BuildFishBook(*ui_.m_FishList, Panel(EN_PANEL_TYPE::FISH_LIST));
        BuildBag(*ui_.m_ItemList, Panel(EN_PANEL_TYPE::ITEM_LIST));
        BuildEquipList(*ui_.m_LodList, ItemPara::EN_ITEM::ROD, Panel(EN_PANEL_TYPE::LOD_LIST));
        BuildEquipList(*ui_.m_FoodList, ItemPara::EN_ITEM::FISHFOOD, Panel(EN_PANEL_TYPE::FOOD_LIST));
        BuildEquipList(*ui_.m_NifeList, ItemPara::EN_ITEM::KNIFE, Panel(EN_PANEL_TYPE::NIFE_LIST));
        BuildEquipList(*ui_.m_DressList, ItemPara::EN_ITEM::DRESS, Panel(EN_PANEL_TYPE::ARMER_LIST));
        BuildTutorials(rady, Panel(EN_PANEL_TYPE::TUTO_LIST));
        BuildSettings(*ui_.m_ConfigWindow, Panel(EN_PANEL_TYPE::CONF_LIST));
        BuildHubCloseButton(rady);
    }

    // Usable only after BuildHub has filled m_SubPanels, since the enum value is taken directly as
    // an index.
    gb::Object& Panel(EN_PANEL_TYPE type) { return *rady_->m_SubPanels[static_cast<size_t>(type)]; }

    void BuildMenuButtons(MainRadyWindow& rady, gb::Object& panel) {
        for (size_t i = 0; i < MENU_ENTRIES.size(); ++i) {
            const MenuEntry& entry = MENU_ENTRIES[i];
            // The title entry is the one that leaves the menu: its method belongs to the field
            // controller and takes no argument, while the others call the hub with their panel
            // number.
            const bool title = entry.panel == static_cast<int>(EN_PANEL_TYPE::TITLE);
            gb::Button& button = title
                                     ? layout_.ButtonNode(engine_, "RadyMenuBtn", &panel)
                                     : IndexBtn("RadyMenuBtn", panel, rady, entry.handler_name, entry.panel);
            button.bind_click(audio_, "BTN_Click");
            // Bound after the sound, so the click sound is requested before the title handler
            // runs.
            if (title) button.bind_click(ui_, entry.handler_name);
            Place(Renamed(button, std::string("RadyMenuBtn") + std::to_string(i)).object(), "RadyMenuGrid",
                  static_cast<int>(i));
            layout_.Panel(engine_, "RadyMenuIcon", &button.object()).set_sprite(entry.picture);
            // The hub gets the text together with its key, so the captions can be written in one
            // pass instead of here.
            rady.m_Labels.push_back({&Label("RadyMenuName", button.object()), entry.label});
        }
    }

    void BuildHubCloseButton(MainRadyWindow& rady) {
        // The close button hangs from the canvas and not from the hub's window, so it does not
        // vanish with that window and the rod setting can use it as well.
        gb::Object& rect = layout_.Node(engine_, "RadyCloseBtnRect", canvas_);
        rady.m_CloseBtnRect = &rect;
        gb::Button& close = layout_.ButtonNode(engine_, "RadyCloseBtn", &rect);
        rady.m_CloseBtn = &close;
        EscapeCloses(close);
        rady.m_Labels.push_back({&Label("RadyCloseText", close.object()), EN_STR_KEY_UI::BTN_CLOSE});
        // The hub gets the parent of the button group, not the group itself; if the field
        // controller has no such group, the pointer is null. The same holds for the fishing
        // buttons below.
        rady.m_MoveBtnsRect = ui_.m_MoveModeBtns.m_Root ? ui_.m_MoveModeBtns.m_Root->parent() : nullptr;
        rady.m_FishBtnsRect = ui_.m_FishModeBtns.m_Root ? ui_.m_FishModeBtns.m_Root->parent() : nullptr;
    }

    // The book: the detail of the fish tapped above, the 31 lines below in a list that scrolls.
    void BuildFishBook(MainFishListWindow& book, gb::Object& panel) {
        gb::Object& info = layout_.Panel(engine_, "FishInfo", &panel).object();
        book.m_InfoAni = &layout_.Panel(engine_, "FishInfoPicture", &info);
        // Both fields point at one image, so a sprite set through either shows in the same place.
        book.m_Img = book.m_InfoAni;
        book.m_InfoNomber = &Label("FishInfoNomber", info);
        book.m_InfoName = &Label("FishInfoName", info);
        book.m_LblLive = &Label("FishLblLive", info);
        book.m_Live = &Label("FishLive", info);
        book.m_LblMat = &Label("FishLblMat", info);
        book.m_Mat = &Label("FishMat", info);
        book.m_LblNum = &Label("FishLblNum", info);
        book.m_Num = &Label("FishNum", info);
        book.m_LblSize = &Label("FishLblSize", info);
        book.m_Size = &Label("FishSize", info);
        book.m_LblMes = &Label("FishLblMes", info);
        book.m_Mes = &Label("FishMes", info);

        gb::Object& content = ScrollList("FishListView", "FishListContent", panel);
        // The index serves four ends at once: the handler's argument, the object's name, the grid
        // cell and the position in m_ListNames. They have to stay in step for a tap on a line to
        // show the fish named on it.
        for (int i = 0; i < static_cast<int>(MainFishListWindow::FISH_NUM); ++i) {
            gb::Button& line = IndexBtn("FishLine", content, book, "BTN_SelectFishInfo", i);
            Place(Renamed(line, "FishLine" + std::to_string(i)).object(), "FishLineGrid", i);
            book.m_ListNames.push_back(&Label("FishLineText", line.object()));
        }
    }

    // A clipped view whose content the finger drags up and down; returns the content.
    gb::Object& ScrollList(const char* view_name, const char* content_name, gb::Object& panel) {
        // The panel acts as the clipping view and the content is its child; lines must be added to
        // the returned content, as parts put on the view itself would not scroll.
        gb::Object& view = layout_.Panel(engine_, view_name, &panel).object();
        gb::Object& content = layout_.Node(engine_, content_name, &view);
        auto& scroll = view.add_component<gb::ScrollView>();
        scroll.set_content(&content);
        return content;
    }

    // The bag has two pages on one panel, materials and important items. Each lives under its own
    // node, so a whole page can be shown or hidden at once, and the page button calls
    // BTN_RightLeft.
    void BuildBag(MainItemListWindow& bag, gb::Object& panel) {
        gb::Button& page = Btn("ItemPageBtn", panel, bag, "BTN_RightLeft");
        bag.m_PageTabText = &Label("ItemPageText", page.object());
        gb::Object& mats = layout_.Node(engine_, "ItemMatList", &panel);
        bag.m_MatList = &mats;
        // Slot i has its material icon, fish icon and count at position i of three parallel lists.
        // The item box later takes its picker's slot count from m_MatIcons, so these must be
        // filled before BuildItemBoxWindows runs.
        for (int i = 0; i < MainItemListWindow::SLOT_NUM; ++i) {
            gb::Button& slot = IndexBtn("MatSlot", mats, bag, "BTN_MatSelect", i);
            Place(Renamed(slot, "MatSlot" + std::to_string(i)).object(), "MatSlotGrid", i);
            bag.m_MatIcons.push_back(&layout_.Panel(engine_, "MatSlotIcon", &slot.object()));
            bag.m_FishIcons.push_back(&layout_.Panel(engine_, "MatSlotFish", &slot.object()));
            bag.m_MatNumTexts.push_back(&Label("MatSlotNum", slot.object()));
        }
        gb::Object& important = layout_.Node(engine_, "ItemImpList", &panel);
        bag.m_ItmList = &important;
        // The table's length decides how many items there are; an item's position is both its
        // EN_IMP_ITEM value and the argument of its handler.
        for (int i = 0; i < static_cast<int>(IMPORTANT_PICTURES.size()); ++i) {
            gb::Button& item = IndexBtn("ImpItemPanel", important, bag, "BTN_ImpItemSelect", i);
            Place(Renamed(item, "ImpItemPanel" + std::to_string(i)).object(), "ImpItemGrid", i);
            bag.m_ItmPanels.push_back(&item.object());
            gb::Image& picture = layout_.Panel(engine_, "ImpItemPicture", &item.object());
            picture.set_sprite(IMPORTANT_PICTURES[static_cast<size_t>(i)]);
            bag.m_ImpItmImgs.push_back(&picture);
            // Only this item gets a count text; the other important items are shown by picture
            // alone.
            if (i == static_cast<int>(EN_IMP_ITEM::GOLDEN_FLOG))
                bag.m_GoldeFlogNumText = &Label("GoldenFlogNum", item.object());
        }
    }

    void BuildTrashWindows(MainItemListWindow& bag) {
        // Two windows work in sequence: the first picks how many to throw away, the second asks
        // for confirmation. The second is created later on the same canvas, so it lies over the
        // first.
        gb::WindowControl& trash = Window("TrashWindow", "TrashWindow");
        bag.m_TrashWind = &trash;
        gb::Object& panel = layout_.Panel(engine_, "TrashPanel", &trash.object()).object();
        bag.m_TrashMatImg = &layout_.Panel(engine_, "TrashMatImg", &panel);
        bag.m_TrashMatName = &Label("TrashMatName", panel);
        bag.m_TrashHaveNumText = &Label("TrashHaveNum", panel);
        bag.m_TrashNumText = &Label("TrashNum", panel);
        SettingsRows rows(engine_, layout_, &audio_);
        rows.Arrow("TrashLeftBtn", panel, bag, "BTN_TrashLeft");
        rows.Arrow("TrashRightBtn", panel, bag, "BTN_TrashRight");
        bag.m_TrashBtnText = &Label("TrashBtnText", Btn("TrashBtn", panel, bag, "BTN_Trash").object());
        bag.m_TrashCloseText = &CloseButton(trash, "TrashCloseBtn", "TrashCloseText", panel);

        gb::WindowControl& check = Window("TrashCheckWindow", "TrashCheckWindow");
        bag.m_TrashCheckWind = &check;
        gb::Object& ask = layout_.Panel(engine_, "TrashCheckPanel", &check.object()).object();
        bag.m_TrashCheckText = &Label("TrashCheckText", ask);
        // Made without Btn, so only the bag's handler is bound and no click sound is added here.
        gb::Button& ok = layout_.ButtonNode(engine_, "TrashCheckOkBtn", &ask);
        ok.bind_click(bag, "BTN_TrashTrue");
        bag.m_TrashCheckOkText = &Label("TrashCheckOkText", ok.object());
        bag.m_TrashCheckCancelText = &CloseButton(check, "TrashCheckCancelBtn", "TrashCheckCancelText", ask);
    }

    void BuildImpItemWindow(MainItemListWindow& bag) {
        // One detail window serves all the important items; its picture, name and message are left
        // for the bag to fill.
        gb::WindowControl& window = Window("ImpItemWindow", "ImpItemWindow");
        bag.m_ImpItemWind = &window;
        gb::Object& panel = layout_.Panel(engine_, "ImpItemDetail", &window.object()).object();
        bag.m_ImpItemImg = &layout_.Panel(engine_, "ImpItemImg", &panel);
        bag.m_ImpItemName = &Label("ImpItemName", panel);
        bag.m_ImpItemMes = &Label("ImpItemMes", panel);
        bag.m_ImpItemCloseText = &CloseButton(window, "ImpItemCloseBtn", "ImpItemCloseText", panel);
    }

    // The notice of something new lies over every other window of the menu.
    void BuildNewItemWindow() {
        auto& notice = AddWindow<NewItemWindow>("NewItemWindow");
        notice.m_UiMng = &ui_;
        gb::WindowControl& window = Window("NewItemWindow", "NewItemWindow");
        notice.m_Window = &window;
        // Bound to the window's close event and not to the button, so the notice is told however
        // the window gets closed.
        window.on_close().add_method(notice, "PUB_Close");
        gb::Object& panel = layout_.Panel(engine_, "NewItemPanel", &window.object()).object();
        notice.m_Mes = &Label("NewItemMes", panel);
        notice.m_ItemImg = &layout_.Panel(engine_, "NewItemImg", &panel);
        notice.m_Name_1 = &Label("NewItemName", panel);
        // The close caption joins the hub's labels, which is why the hub must exist before this
        // step.
        rady_->m_Labels.push_back(
            {&CloseButton(window, "NewItemCloseBtn", "NewItemCloseText", panel), EN_STR_KEY_UI::BTN_CLOSE});
    }

    // One entry per piece of the kind: picture, name, effect, the equipped mark and outline.
    void BuildEquipList(EquipmentListWindow& list, ItemPara::EN_ITEM kind, gb::Object& panel) {
        gb::Object& content = ScrollList("EquipView", "EquipContent", panel);
        // The kind tells which class the list really is, and the casts rely on it: FISHFOOD must
        // come with the food list, and any kind but ROD with a list that can be unequipped.
        // BuildHub passes matching pairs; a new kind has to keep to this, as a wrong cast is
        // undefined behaviour.
        auto* food = kind == ItemPara::EN_ITEM::FISHFOOD ? static_cast<MainFoodListWindow*>(&list) : nullptr;
        auto* none = kind == ItemPara::EN_ITEM::ROD ? nullptr : static_cast<UnequippableListWindow*>(&list);
        // The group stacks the entries by itself, which is why they are not positioned with Place.
        // The content's height follows the number of entries, so the view knows how far it can
        // scroll.
        auto& stack = content.add_component<gb::VerticalLayoutGroup>();
        stack.set_padding({EQUIP_PADDING, EQUIP_PADDING, EQUIP_PADDING, EQUIP_PADDING});
        stack.set_spacing(EQUIP_SPACING);
        stack.set_stretch_child_width(false);
        stack.set_fit_height(true);
        // The entry for wearing nothing stands first in the stack but goes into its own fields,
        // not into m_Panels and its fellows. This keeps index 0 of those lists for the first real
        // piece. Rods have no such entry.
        if (none) {
            gb::Button& entry = layout_.ButtonNode(engine_, "EquipEntry", &content);
            entry.bind_click(audio_, "BTN_Click");
            entry.bind_click(list, "BTN_NotEpiq");
            Renamed(entry, "EquipEntryNone");
            // Only bait has a picture of nothing: the bare hook.
            if (kind == ItemPara::EN_ITEM::FISHFOOD)
                layout_.Panel(engine_, "EquipPicture", &entry.object()).set_sprite(ItemPicture(kind, -1));
            none->m_NotName = &Label("EquipName", entry.object());
            none->m_NotMes = &Label("EquipMes", entry.object());
            none->m_NotEpic = &Label("EquipMark", entry.object());
            none->m_NotOutline = &Outline(*none->m_NotName);
        }
        // One entry per key, so the list's keys must be filled by the time it is built. The id is
        // the handler's argument and the index into m_Panels, m_Names, m_Mess, m_Epics and
        // m_Outlines, and for bait m_Nums too.
        for (int id = 0; id < static_cast<int>(list.m_key.size()); ++id) {
            // The same handler name is used for all four kinds, not just the knives; which list
            // answers depends on the object passed.
            gb::Button& entry = IndexBtn("EquipEntry", content, list, "BTN_EpiqNife", id);
            entry.bind_click(audio_, "BTN_Click");
            Renamed(entry, "EquipEntry" + std::to_string(id));
            list.m_Panels.push_back(&entry.object());
            layout_.Panel(engine_, "EquipPicture", &entry.object()).set_sprite(ItemPicture(kind, id));
            gb::Text& name = Label("EquipName", entry.object());
            list.m_Names.push_back(&name);
            list.m_Mess.push_back(&Label("EquipMes", entry.object()));
            list.m_Epics.push_back(&Label("EquipMark", entry.object()));
            list.m_Outlines.push_back(&Outline(name));
            // The bait's count is drawn white, so it stands on a dark tag.
            if (food)
                food->m_Nums.push_back(
                    &Label("EquipCount", layout_.Panel(engine_, "EquipCountTag", &entry.object()).object()));
        }
    }

    // The outline drawn around the name of the equipped piece.
    MultiOutline& Outline(gb::Text& name) {
        auto& outline = name.object().add_component<MultiOutline>();
        outline._amount = EQUIP_OUTLINE_AMOUNT;
        outline._offset = EQUIP_OUTLINE_OFFSET;
        outline._color = EQUIP_OUTLINE_COLOR;
        // Starts switched off; the list holds the pointer and turns the outline on for the piece
        // in use.
        outline.set_enabled(false);
        return outline;
    }

    void BuildTutorials(MainRadyWindow& rady, gb::Object& panel) {
        for (int i = 0; i < static_cast<int>(TUTORIALS.size()); ++i) {
            gb::Button& button = layout_.ButtonNode(engine_, "TutoBtn", &panel);
            button.bind_click(audio_, "BTN_Click");
            // Opened by name because the tutorial windows are built only after the hub, so there
            // is no control to link to yet.
            OpenByName(button, TUTORIALS[static_cast<size_t>(i)].window);
            Place(Renamed(button, "TutoBtn" + std::to_string(i)).object(), "TutoGrid", i);
            rady.m_Labels.push_back(
                {&Label("TutoBtnText", button.object()), TUTORIALS[static_cast<size_t>(i)].title});
        }
    }

    void BuildSettings(MainConfigWindow& config, gb::Object& panel) {
        SettingsRows rows(engine_, layout_, &audio_);
        rows.Volumes(panel, config, config);
        config.m_VibeText = &Label("VibeText", panel);
        // The text is stored twice: the settings window keeps its own pointer, while the hub's
        // labels supply the wording.
        rady_->m_Labels.push_back({config.m_VibeText, EN_STR_KEY_UI::LBL_CONF_VIBE});
        gb::Object& carousel = rows.Carousel("VibeCarousel", panel);
        // The order matters to whoever indexes this pair: the On text is element 0 and the Off
        // text element 1. Both sit in the same carousel.
        config.m_VibeRect = {&Label("VibeOnText", carousel).object(),
                             &Label("VibeOffText", carousel).object()};
        // Despite their names, these handlers are what the vibration row's arrows call.
        rows.Arrow("VibeLeftBtn", panel, config, "BTN_LNG_Left");
        rows.Arrow("VibeRightBtn", panel, config, "BTN_LNG_Right");
    }

    // The rod setting stands over the fishing buttons and shares the hub's close button.
    void BuildLodSetting(MainPlayerController& hero) {
        auto& setting = AddWindow<MainLodSettingWindow>("MainLodSettingWindow");
        setting.m_Player = &hero;
        // Not made with Window, so it gets no backdrop and the field beneath stays visible and
        // open to presses.
        gb::Object& window = layout_.Node(engine_, "LodSettingWindow", canvas_);
        auto& control = window.add_component<gb::WindowControl>("MainLodSettingWindow");
        setting.m_Window = &control;
        control.on_open().add_method(setting, "PUB_Open");
        control.on_close().add_method(setting, "PUB_Close");
        gb::Object& panel = layout_.Panel(engine_, "LodSettingPanel", &window).object();
        setting.m_SpeedText = &Label("LodSpeedText", panel);
        SettingsRows rows(engine_, layout_, &audio_);
        // The meter has one cell for each of SPEED_CELLS, and the component keeps them.
        setting.m_Maters = rows.Meters("LodMeter", panel, MainLodSettingWindow::SPEED_CELLS);
        rows.Arrow("LodLeftBtn", panel, setting, "BTN_Left");
        rows.Arrow("LodRightBtn", panel, setting, "BTN_Right");
        // These three are copied from the hub, so BuildHub must have set them; run earlier, this
        // step would have no hub to read from.
        setting.m_FishBtnsRect = rady_->m_FishBtnsRect;
        setting.m_CloseBtnRect = rady_->m_CloseBtnRect;
        setting.m_CloseBtn = rady_->m_CloseBtn;
        window.set_active(false);
        // Kept so that BindFieldTabs can attach the button that opens this window.
        lod_window_ = &control;
    }

    void BindFieldTabs() {
        // The HUD buttons are optional, and a missing one is passed over. The first three call
        // methods of the hub, while the last opens the rod setting's window directly through its
        // control.
        if (ui_.m_MenuBtn.m_Button) ui_.m_MenuBtn.m_Button->bind_click(*rady_, "BTN_Rady_Open");
        if (ui_.m_LodBtn.m_Button) ui_.m_LodBtn.m_Button->bind_click(*rady_, "BTN_Lod_Open");
        if (ui_.m_EsaBtn.m_Button) ui_.m_EsaBtn.m_Button->bind_click(*rady_, "BTN_Food_Open");
        if (ui_.m_FixBtn.m_Button) lod_window_->add_open_button(*ui_.m_FixBtn.m_Button);
    }

    gb::Engine& engine_;
    // Held by value and read once, so all the windows built here share one copy of the layout.
    SceneLayout layout_;
    GameUiController& ui_;
    AudioManager& audio_;
    gb::Object& windows_;
    // This pointer and the two after it stay null until their steps in Build have run.
    gb::Object* canvas_ = nullptr;
    MainRadyWindow* rady_ = nullptr;
    gb::WindowControl* lod_window_ = nullptr;
};

}  // namespace

void BuildMenuWindows(gb::Engine& engine, GameUiController& ui, MainPlayerController& hero,
                      AudioManager& audio) {
    // The builder is a temporary and ends with this statement. What it made belongs to the scene,
    // and no handler bound above refers back to the builder.
    MenuWindowsBuilder(engine, ui, audio).Build(hero);
}

}  // namespace gb::game
