/*
 * Builds the item box component with its windows and stores the pointers to their images, texts
 * and buttons in it, so the component can fill them later. The field controller and the bag each
 * get a pointer to the box. The bag has to be complete beforehand, as the picker takes its slot
 * count from it. The buttons reach the box through method names, and the fixed captions are
 * collected in m_Labels with their text keys.
 */
#include "game/scenes/item_box_windows.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/audio_manager.h"
#include "game/menus/item_box_window.h"
#include "game/menus/main_item_list_window.h"
#include "game/scenes/trade_windows_builder.h"

namespace gb::game {
namespace {

constexpr int BOX_SLOT_NUM = 30;

// The base is inherited privately, so code outside can only construct the builder and call Build;
// engine_, ui_, parts_ and rows_ come from that base.
class ItemBoxWindowsBuilder : TradeWindowsBuilder {
public:
    ItemBoxWindowsBuilder(gb::Engine& engine, GameUiController& ui, AudioManager& audio)
        : TradeWindowsBuilder(engine, ui, audio, ITEM_BOX_LAYOUT_FILE, "ItemBoxCanvas") {}

    void Build() {
        auto& box = WindowComponentObject(engine_, "ItemBoxWindow").add_component<ItemBoxWindow>();
        box.m_UiMng = &ui_;
        ui_.m_ItemBoxWindow = &box;
        // Without a bag the box is still built, but nothing links back to it from there.
        if (ui_.m_ItemList) ui_.m_ItemList->m_ItemBoxWindow = &box;
        BuildBox(box);
        BuildChoice(box);
        BuildPicker(box);
        // One routine builds both quantity windows: true gives the store window, false the take
        // window.
        BuildQuantity(box, true);
        BuildQuantity(box, false);
    }

private:
    void BuildBox(ItemBoxWindow& box) {
        gb::WindowControl& window = parts_.Window("ItemBoxWindow");
        box.m_BoxWindow = &window;
        gb::Object& panel = Paper("BoxPanel", window.object());
        parts_.Fixed(box.m_Labels, "BoxTitle", Paper("BoxHeader", panel), EN_STR_KEY_UI::LBL_BOX_TITLE);
        parts_.SlotGrid("BoxSlot", "BoxSlot", BOX_SLOT_NUM, panel, box, "BTN_SelectBoxMat",
                        {box.m_BoxMatIcons, box.m_BoxFishIcons, box.m_BoxMatNumTexts});
        parts_.Fixed(box.m_Labels, "BoxCloseText", parts_.CloseBtn("BoxCloseBtn", panel, window).object(),
                     EN_STR_KEY_UI::BTN_BACK);
    }

    void BuildChoice(ItemBoxWindow& box) {
        gb::WindowControl& window = parts_.Window("BoxCheckWindow");
        box.m_BoxCheckWindow = &window;
        gb::Object& panel = Paper("BoxCheckPanel", window.object());
        gb::Button& in = parts_.Btn("BoxCheckInBtn", panel, box, "BTN_Input");
        // This is the button's own image, not an extra picture, so a change the box makes to it
        // shows on the button itself.
        box.m_BoxCheckInBtnAlp = in.object().get_component<gb::Image>();
        parts_.Fixed(box.m_Labels, "BoxCheckInText", in.object(), EN_STR_KEY_UI::BTN_IN);
        gb::Button& out = parts_.Btn("BoxCheckOutBtn", panel, box, "BTN_Output");
        box.m_BoxCheckOutBtnAlp = out.object().get_component<gb::Image>();
        parts_.Fixed(box.m_Labels, "BoxCheckOutText", out.object(), EN_STR_KEY_UI::BTN_OUT);
        parts_.Fixed(box.m_Labels, "BoxCheckCancelText",
                     parts_.CloseBtn("BoxCheckCancelBtn", panel, window).object(), EN_STR_KEY_UI::BTN_CANCEL);
    }

    void BuildPicker(ItemBoxWindow& box) {
        gb::WindowControl& window = parts_.Window("BoxBugWindow");
        box.m_BugWindow = &window;
        gb::Object& panel = Paper("BoxPanel", window.object());
        // The panel comes from the same layout entry as the main box's, so it is renamed to keep
        // the two apart when searched by name.
        panel.set_name("BoxBugPanel");
        parts_.Fixed(box.m_Labels, "BoxTitle", Paper("BoxHeader", panel), EN_STR_KEY_UI::LBL_BOX_TITLE2);
        // The picker mirrors the bag slot for slot, so its size is the number of icons the bag has
        // already been given. With no bag, or one not yet filled, the count is 0 and the grid is
        // empty.
        const int slots = ui_.m_ItemList ? static_cast<int>(ui_.m_ItemList->m_MatIcons.size()) : 0;
        // Unlike the main box's grid, this one also fills m_BugMatNGs.
        parts_.SlotGrid("BoxSlot", "BoxBugSlot", slots, panel, box, "BTN_SelectBugMat",
                        {box.m_BugMatIcons, box.m_BugFishIcons, box.m_BugMatNumTexts}, &box.m_BugMatNGs);
        parts_.Fixed(box.m_Labels, "BoxCloseText", parts_.CloseBtn("BoxCloseBtn", panel, window).object(),
                     EN_STR_KEY_UI::BTN_BACK);
    }

    // The store (`in`) or take quantity window.
    void BuildQuantity(ItemBoxWindow& box, bool in) {
        // Both windows take their inner parts from the same BoxQty layout entries; they differ in
        // window name, handler names, the fields filled and the caption of the main button.
        gb::WindowControl& window = parts_.Window(in ? "BoxInputWindow" : "BoxOutputWindow");
        (in ? box.m_InputWindow : box.m_OutputWindow) = &window;
        gb::Object& panel = Paper("BoxQtyPanel", window.object());
        (in ? box.m_InMatImg : box.m_OutMatImg) = &Picture("BoxQtyImg", panel);
        (in ? box.m_InMatName : box.m_OutMatName) = &parts_.Label("BoxQtyName", panel);
        (in ? box.m_InHaveText : box.m_OutHaveText) = &parts_.Label("BoxQtyHave", panel);
        rows_.Arrow("BoxQtyLeftBtn", panel, box, in ? "BTN_InputLeft" : "BTN_OutputLeft");
        rows_.Arrow("BoxQtyRightBtn", panel, box, in ? "BTN_InputRight" : "BTN_OutputRight");
        (in ? box.m_InNumText : box.m_OutNumText) = &parts_.PlateLabel("BoxQtyNum", panel);
        gb::Button& go = parts_.Btn("BoxQtyBtn", panel, box, in ? "BTN_BoxInput" : "BTN_BoxOutput");
        (in ? box.m_InputBtnAlp : box.m_OutputBtnAlp) = go.object().get_component<gb::Image>();
        parts_.Fixed(box.m_Labels, "BoxQtyBtnText", go.object(), in ? EN_STR_KEY_UI::BTN_IN : EN_STR_KEY_UI::BTN_OUT);
        parts_.Fixed(box.m_Labels, "BoxQtyCloseText", parts_.CloseBtn("BoxQtyCloseBtn", panel, window).object(),
                     EN_STR_KEY_UI::BTN_CLOSE);
    }
};

}  // namespace

// The builder lives only for this call; afterwards the box is reached through the pointers left in
// the field controller and the bag.
void BuildItemBoxWindows(gb::Engine& engine, GameUiController& ui, AudioManager& audio) {
    ItemBoxWindowsBuilder(engine, ui, audio).Build();
}

}  // namespace gb::game
