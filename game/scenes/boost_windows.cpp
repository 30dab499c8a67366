/*
 * Makes the boost side of the UI from one layout: two boost rows, a question window, the tab for a
 * running boost, the video card and the review prompt. A component is created before its views, so
 * that buttons can be bound to its methods by name while they are laid out. The views are handed
 * to the components as plain pointers, and the field controller gets links to the power-up window,
 * the sell window and the tab. Texts with a fixed string key go through the owning component's
 * m_Labels; the others are kept as links to be written later.
 */
#include "game/scenes/boost_windows.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/audio_manager.h"
#include "game/menus/main_sell_window.h"
#include "game/menus/power_up_window.h"
#include "game/scenes/trade_windows_builder.h"
#include "game/services/admob_manager.h"
#include "game/services/main_review_window.h"
#include "game/services/video_card.h"

namespace gb::game {
namespace {

// The video card lies over everything but the loading covers.
constexpr int VIDEO_CANVAS_ORDER = 50;
// The field's boost tabs lie under every trade, workshop and service window.
constexpr int BOOST_TABS_CANVAS_ORDER = TRADE_CANVAS_ORDER - 1;

// Inherits privately, so the base's helpers (parts_, layout_, Paper) serve the methods here and
// stay hidden from whoever holds a builder.
class BoostWindowsBuilder : TradeWindowsBuilder {
public:
    BoostWindowsBuilder(gb::Engine& engine, GameUiController& ui, AudioManager& audio)
        : TradeWindowsBuilder(engine, ui, audio, BOOST_LAYOUT_FILE, "BoostCanvas") {}

    void Build() {
        auto& power = WindowComponentObject(engine_, "PowerUpWindow").add_component<PowerUpWindow>();
        auto& ads = WindowComponentObject(engine_, "AdmobManager").add_component<AdmobManager>();
        power.m_UiMng = ads.m_UiMng = &ui_;
        power.m_AdsManager = &ads;
        ui_.m_PowerUpWindow = &power;
        // The sell window comes from another builder that must have run already. If its object is
        // absent, neither its ads link nor the field controller's m_SellWindow is set here.
        if (gb::Object* sell = engine_.find("MenuWindows/MainSellWindow")) {
            ui_.m_SellWindow = sell->get_component<MainSellWindow>();
            // Tested again because the object may exist without the component; the controller's
            // link is null in that case too.
            if (auto* window = sell->get_component<MainSellWindow>()) window->m_AdsManager = &ads;
        }
        gb::Object& tabs = CanvasRoot(engine_, "BoostTabsCanvas", BOOST_TABS_CANVAS_ORDER);
        gb::Button& opener = BuildPowerUpTab(power, tabs);
        BuildPowerUp(power);
        // Has to wait for BuildPowerUp, which sets m_Window. The tab's button was made before the
        // window it opens, so the two are joined here.
        power.m_Window->add_open_button(opener);
        BuildCheck(power);
        BuildTab(tabs);
        ads.m_VideoCard = &BuildVideoCard();
        BuildReview(WindowComponentObject(engine_, "MainReviewWindow").add_component<MainReviewWindow>());
    }

private:
    // One boost's row: name, description and its button, whose label and picture are returned.
    std::pair<gb::Text*, gb::Image*> Row(const char* name, PowerUpWindow& power, const char* method, EN_STR_KEY_UI title,
                                         EN_STR_KEY_UI mes, gb::Object& panel) {
        // Both rows use the same BoostRow entries for their parts and differ in the row's own
        // entry, the string keys and the method. The method travels as a string, so the compiler
        // does not catch a misspelling: it has to match a name that PowerUpWindow binds.
        gb::Object& row = Paper(name, panel);
        parts_.Fixed(power.m_Labels, "BoostRowName", row, title);
        parts_.Fixed(power.m_Labels, "BoostRowMes", row, mes);
        gb::Button& button = parts_.Btn("BoostRowBtn", row, power, method);
        // The label lies on the button, and the picture is the button's own Image, null if its
        // object has none.
        return {&parts_.Label("BoostRowBtnText", button.object()), button.object().get_component<gb::Image>()};
    }

    // The field's way into the power-up window: a tab under the clock, below the windows' dims.
    gb::Button& BuildPowerUpTab(PowerUpWindow& power, gb::Object& tabs) {
        gb::Button& tab = layout_.ButtonNode(engine_, "PowerUpTab", &tabs);
        // This binds the click sound alone; the opening comes from add_open_button in Build.
        tab.bind_click(audio_, "BTN_Click");
        parts_.Fixed(power.m_Labels, "PowerUpTabText", tab.object(), EN_STR_KEY_UI::LBL_TAB_POWERUP);
        return tab;
    }

    void BuildPowerUp(PowerUpWindow& power) {
        gb::WindowControl& window = parts_.Window("PowerUpWindow");
        power.m_Window = &window;
        gb::Object& panel = Paper("PowerUpPanel", window.object());
        parts_.Fixed(power.m_Labels, "PowerUpTitle", Paper("PowerUpHeader", panel), EN_STR_KEY_UI::LBL_BOOST_TAG);
        // std::tie takes the pair in Row's order: the text first, the picture second.
        std::tie(power.m_ItemBtn, power.m_ItemBtnImg) = Row("BoostItemRow", power, "BTN_CheckItem",
                                                            EN_STR_KEY_UI::LBL_BOOST_ITEM,
                                                            EN_STR_KEY_UI::LBL_BOOST_ITEM_MES2, panel);
        std::tie(power.m_GageBtn, power.m_GageBtnImg) = Row("BoostGageRow", power, "BTN_CheckGage",
                                                            EN_STR_KEY_UI::LBL_BOOST_GAGE,
                                                            EN_STR_KEY_UI::LBL_BOOST_GAGE_MES, panel);
        parts_.Fixed(power.m_Labels, "PowerUpCloseText", parts_.CloseBtn("PowerUpCloseBtn", panel, window).object(),
                     EN_STR_KEY_UI::BTN_CLOSE);
    }

    // One question window serves both boosts. Its title, message and OK text therefore get no
    // string key here and are linked for PowerUpWindow to write, while the cancel text is the same
    // for both and has a fixed key.
    void BuildCheck(PowerUpWindow& power) {
        gb::WindowControl& window = parts_.Window("PowerUpCheckWindow");
        power.m_CheckWind = &window;
        gb::Object& panel = Paper("PowerUpCheckPanel", window.object());
        power.m_CheckTitle = &parts_.Label("PowerUpCheckTitle", panel);
        power.m_CheckMes = &parts_.Label("PowerUpCheckMes", panel);
        power.m_CheckOk = &parts_.Label("PowerUpCheckOkText", parts_.Btn("PowerUpCheckOkBtn", panel, power, "BTN_CheckOk").object());
        parts_.Fixed(power.m_Labels, "PowerUpCheckCancelText",
                     parts_.CloseBtn("PowerUpCheckCancelBtn", panel, window).object(), EN_STR_KEY_UI::BTN_CANCEL);
    }

    void BuildTab(gb::Object& tabs) {
        gb::Object& tab = Paper("BoostTab", tabs);
        ui_.m_BoostTab = &tab;
        ui_.m_BoostTimeText = &parts_.Label("BoostTabTime", tab);
        gb::Object& effect = Paper("BoostTabEffect", tab);
        // The effect starts hidden, while the tab itself stays active; the field controller holds
        // a link to both.
        effect.set_active(false);
        ui_.m_BoostEffect = &effect;
    }

    // The story opens it by name; every answer closes it.
    void BuildReview(MainReviewWindow& review) {
        review.m_UiMng = &ui_;
        gb::WindowControl& window = parts_.Window("MainReviewWindow");
        review.m_Window = &window;
        // Hooked to the window's close and not to a button, so the normal and bad answers, which
        // are plain close buttons, reach PUB_Close without methods of their own.
        window.on_close().add_method(review, "PUB_Close");
        gb::Object& panel = Paper("ReviewPanel", window.object());
        parts_.Fixed(review.m_Labels, "ReviewTitle", panel, EN_STR_KEY_UI::LBL_REVEIW_TAG);
        parts_.Fixed(review.m_Labels, "ReviewMes", panel, EN_STR_KEY_UI::LBL_REVEIW_MES);
        parts_.Fixed(review.m_Labels, "ReviewGoodText", parts_.Btn("ReviewGoodBtn", panel, review, "BTN_ReviewOn").object(),
                     EN_STR_KEY_UI::LBL_REVEIW_GOOD);
        parts_.Fixed(review.m_Labels, "ReviewNormalText", parts_.CloseBtn("ReviewNormalBtn", panel, window).object(),
                     EN_STR_KEY_UI::LBL_REVEIW_NORMAL);
        parts_.Fixed(review.m_Labels, "ReviewBadText", parts_.CloseBtn("ReviewBadBtn", panel, window).object(),
                     EN_STR_KEY_UI::LBL_REVEIW_BAD);
    }

    VideoCard& BuildVideoCard() {
        // A canvas of its own lets the card keep its order of 50 apart from that of the boost
        // canvas.
        gb::Object& canvas = CanvasRoot(engine_, "VideoCanvas", VIDEO_CANVAS_ORDER);
        gb::Object& card_object = Paper("VideoCard", canvas);
        auto& card = card_object.add_component<VideoCard>();
        gb::Object& panel = Paper("VideoPanel", card_object);
        parts_.Fixed(card.m_Labels, "VideoTitle", panel, EN_STR_KEY_UI::LBL_BOOST_OK);
        layout_.Panel(engine_, "VideoPicture", &panel);
        card.m_CountText = &parts_.PlateLabel("VideoCount", panel);
        // The card has no WindowControl, so there is no window to give to CloseBtn. The button is
        // made directly and gets two bindings: the back sound and the card's own BTN_Close.
        gb::Button& close = layout_.ButtonNode(engine_, "VideoCloseBtn", &panel);
        close.bind_click(audio_, "BTN_Back");
        close.bind_click(card, "BTN_Close");
        parts_.Fixed(card.m_Labels, "VideoCloseText", close.object(), EN_STR_KEY_UI::BTN_CLOSE);
        // Hidden once its parts are in place. Build hands the card to the ads component, whose
        // m_VideoCard is the way to reach it.
        card_object.set_active(false);
        return card;
    }
};

}  // namespace

void BuildBoostWindows(gb::Engine& engine, GameUiController& ui, AudioManager& audio) {
    BoostWindowsBuilder(engine, ui, audio).Build();
}

}  // namespace gb::game
