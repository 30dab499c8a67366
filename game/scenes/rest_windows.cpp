/*
 * Builds the rest window's objects from its layout file and wires the RestWindow component to
 * them. The component and the field controller are linked to each other first, then the window,
 * its panel, the header and the buttons are made from parent to child, because each step needs the
 * object made before it.
 */
#include "game/scenes/rest_windows.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/audio_manager.h"
#include "game/menus/rest_window.h"
#include "game/scenes/scene_layout.h"
#include "game/scenes/window_parts.h"

namespace gb::game {
RestWindow& BuildRestWindow(gb::Engine& engine, GameUiController& ui, AudioManager& audio) {
    const SceneLayout layout = SceneLayout::Load(engine.resources(), REST_LAYOUT_FILE);
    const WindowParts parts(engine, layout, audio, CanvasRoot(engine, "RestCanvas", TRADE_CANVAS_ORDER));
    auto& rest = WindowComponentObject(engine, "RestWindow").add_component<RestWindow>();
    rest.m_UiMng = &ui;
    ui.m_RestWindow = &rest;
    gb::WindowControl& window = parts.Window("RestWindow");
    rest.m_Window = &window;
    gb::Object& panel = layout.Panel(engine, "RestPanel", &window.object()).object();
    parts.Fixed(rest.m_Labels, "RestTitle", layout.Panel(engine, "RestHeader", &panel).object(),
                EN_STR_KEY_UI::LBL_INN);
    gb::Button& morning = parts.Btn("RestMorningBtn", panel, rest, "BTN_Morning");
    parts.Fixed(rest.m_Labels, "RestMorningText", morning.object(), EN_STR_KEY_UI::LBL_INN_MORNING);
    // Kept as a pointer on the component, since no text identifier is given for it here; the
    // captions passed to Fixed each come with one.
    rest.m_01_Morning_GoldText = &parts.PlateLabel("RestMorningGold", morning.object());
    gb::Button& night = parts.Btn("RestNightBtn", panel, rest, "BTN_Night");
    parts.Fixed(rest.m_Labels, "RestNightText", night.object(), EN_STR_KEY_UI::LBL_INN_NIGHT);
    rest.m_02_Night_GoldText = &parts.PlateLabel("RestNightGold", night.object());
    // This button is handed the window itself, whereas the morning and night buttons are handed
    // the rest component.
    parts.Fixed(rest.m_Labels, "RestCloseText", parts.CloseBtn("RestCloseBtn", panel, window).object(),
                EN_STR_KEY_UI::BTN_BACK);
    return rest;
}

}  // namespace gb::game
