#pragma once
// The in-game menu: a main panel of menu buttons and one sub-panel per list (fish book, bag,
// rods, bait, knives, dresses, tutorials, settings). Showing a list slides its panel in over
// the main panel; the close button goes back, then closes. The fishing controls open the
// window straight on the rod or bait list. While the window is open the field's buttons are
// away and the one close button stands in their place.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_event.h"
#include "game/foundation/text_keys.h"
#include "game/title/window_slide.h"

namespace gb {
class Button;
class CanvasGroup;
class Object;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class EquipmentListWindow;
class MainFishListWindow;
class MainItemListWindow;

class MainRadyWindow : public gb::Component, public WindowSlide {
public:
    enum class EN_PANEL_TYPE : int32_t {
        RADY = 0,
        FISH_LIST = 1,
        ITEM_LIST = 2,
        LOD_LIST = 3,
        FOOD_LIST = 4,
        NIFE_LIST = 5,
        ARMER_LIST = 6,
        TUTO_LIST = 7,
        CONF_LIST = 8,
        TITLE = 9,
    };
    static constexpr int32_t PANEL_NUM = 9;  // RADY .. CONF_LIST
    static constexpr float PANEL_OUT_X = 1500.0f;
    static constexpr float MAIN_OUT_X = -1500.0f;
    static constexpr float PANEL_TIME = 0.2f;
    static constexpr float BTNS_TIME = 0.5f;
    static constexpr float BTNS_HIDDEN_Y = -500.0f;
    static constexpr float TITLE_FADE_TIME = 0.3f;
    static constexpr gb::Color LBL_COLOR{1.0f, 0.5f, 0.0f, 1.0f};
    static constexpr std::array<EN_STR_KEY_UI, PANEL_NUM> LBL_TITLE = {
        EN_STR_KEY_UI::LBL_MAIN_RADY,   EN_STR_KEY_UI::LBL_MAIN_FISH,      EN_STR_KEY_UI::LBL_MAIN_ITEM,
        EN_STR_KEY_UI::LBL_MAIN_LOD,    EN_STR_KEY_UI::LBL_MAIN_FOOD,      EN_STR_KEY_UI::LBL_MAIN_NIFE,
        EN_STR_KEY_UI::LBL_MAIN_SPITEM, EN_STR_KEY_UI::LBL_MAIN_TYUTORIAL, EN_STR_KEY_UI::LBL_MAIN_CONF,
    };

    // A fixed label and the text key it shows.
    struct ST_LABEL {
        gb::Text* m_Text = nullptr;
        EN_STR_KEY_UI m_Key = EN_STR_KEY_UI::BTN_CLOSE;
    };

    MainRadyWindow();

    void Start() override;

    void BTN_Rady_Open();
    void BTN_Lod_Open();
    void BTN_Food_Open();
    void BTN_PanelOpen(int32_t id);
    void BTN_Close();
    void BTN_LodClose();
    void BTN_FoodClose();
    // The field's buttons come back and the close button leaves.
    void PUB_Close();

    // Scene links; each may be missing.
    std::vector<gb::Object*> m_SubPanels;  // by EN_PANEL_TYPE, RADY first
    gb::Text* m_TitleText = nullptr;
    gb::Object* m_MoveBtnsRect = nullptr;
    gb::Object* m_FishBtnsRect = nullptr;
    gb::Object* m_CloseBtnRect = nullptr;
    gb::Button* m_CloseBtn = nullptr;
    // The close button's binding for each panel, made once and swapped into the button, so an
    // opening allocates nothing; m_CloseShown is the one the button holds, -1 for none yet.
    struct CloseEvent {
        const char* m_Method;
        gb::UiEvent m_Event;
    };
    std::vector<CloseEvent> m_CloseEvents;
    int m_CloseShown = -1;
    // What runs once the main panel's slide, or the window's slide out, has ended.
    std::function<void()> m_MainSlid;
    std::function<void()> m_Shut;
    // A list slides a panel's width in a fifth of a second, so a tap on it would lose its
    // release to the motion: the panels take no taps while a list slides.
    gb::CanvasGroup* m_PanelsGroup = nullptr;
    gb::WindowControl* m_Window = nullptr;
    MainFishListWindow* m_FishListWind = nullptr;
    MainItemListWindow* m_ItemListWind = nullptr;
    EquipmentListWindow* m_LodListWind = nullptr;
    EquipmentListWindow* m_FoodListWind = nullptr;
    EquipmentListWindow* m_NifeListWind = nullptr;
    EquipmentListWindow* m_DressListWind = nullptr;
    std::vector<ST_LABEL> m_Labels;

    EN_PANEL_TYPE m_PanelIdx = EN_PANEL_TYPE::RADY;
    bool m_open = false;
    bool m_CloseWaite = false;

private:
    gb::Object* Panel(EN_PANEL_TYPE type) const;
    void ShowTitle(EN_PANEL_TYPE type);
    // The field's bar away, the close button in, and the close button doing `close` only.
    void OpenWith(gb::Object* bar, const char* close);
    void ShowCloseEvent(const char* close);
    static void RunOnce(std::function<void()>& then);
    // Straight onto a list from the fishing controls.
    void OpenList(EN_PANEL_TYPE type, const char* close);
    void CloseList(EN_PANEL_TYPE type);
    // Shut after the slide out; `then` runs once the window is closed.
    void Shut(std::function<void()> then);
    void RefreshList(EN_PANEL_TYPE type);
    void SlideX(gb::Object* part, float x, float time);
    void SlideY(gb::Object* part, float y, float time);
    // The main panel to `x`; the panels take taps again, and `done` runs, when it arrives.
    void SlideMain(float x, std::function<void()> done);
    void PlaceX(gb::Object* part, float x);
    // Puts the main panel at `x` at once, taking taps.
    void PlaceMain(float x);
    void HideListsBut(EN_PANEL_TYPE shown);
};

}  // namespace gb::game
