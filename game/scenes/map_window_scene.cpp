/*
 * Builds the map window under the HUD: one hidden object carries both the window control and the
 * MainMapWindow component. The control's open and close events call the component, which holds
 * pointers to the picture, name texts and buttons it works with. The field controller supplies the
 * map button that opens the window and the move buttons' root, so its HUD fields must be set
 * before this runs.
 */
#include "game/scenes/map_window_scene.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/text_keys.h"
#include "game/scenes/scene_layout.h"
#include "game/world/main_map_window.h"

namespace gb::game {
namespace {

constexpr std::string_view WINDOW_NAME = "MapWindow";

// Where each name sits on the map picture, in its art pixels from the top-left corner.
struct MapLabel {
    EN_STAGE_NAME name;
    float x, y;
};

constexpr MapLabel MAP_LABELS[] = {
    {EN_STAGE_NAME::LAND_201_FIRSTLAND, 42, 64},   {EN_STAGE_NAME::LAND_102_COSAK, 104, 24},
    {EN_STAGE_NAME::LAND_303_DADAN, 172, 63},      {EN_STAGE_NAME::LAND_404_PADOK, 252, 17},
    {EN_STAGE_NAME::LAND_202_HUTAGOLAND, 132, 92}, {EN_STAGE_NAME::LAND_203_OASIS, 296, 55},
    {EN_STAGE_NAME::LAND_405_UNDER_SEA, 282, 92},
};

class MapWindowBuilder {
public:
    MapWindowBuilder(gb::Engine& engine, const SceneLayout& layout) : engine_(engine), layout_(layout) {}

    MainMapWindow& Build(gb::Object& hud, GameUiController& ui) {
        gb::Object& root = layout_.Panel(engine_, WINDOW_NAME, &hud).object();
        auto& window = root.add_component<gb::WindowControl>(std::string(WINDOW_NAME));
        auto& map = root.add_component<MainMapWindow>();
        map.m_Window = &window;
        map.m_TagText = &layout_.Label(engine_, "MapTag", &root);
        BuildView(root, map);
        map.m_MoveBtnsRect = ui.m_MoveModeBtns.m_Root;
        ScrollButton("MapLeftBtn", root, map, "BTN_LeftDown", "BTN_LeftUp");
        ScrollButton("MapRightBtn", root, map, "BTN_RightDown", "BTN_RightUp");
        map.m_CloseBtn = &layout_.ButtonNode(engine_, "MapCloseBtn", &root);
        layout_.Panel(engine_, "MapCloseIcon", &map.m_CloseBtn->object());
        map.m_CloseBtnRect = &map.m_CloseBtn->object();
        window.on_open().add_method(map, "PUB_Open");
        window.on_close().add_method(map, "PUB_Close");
        // The open button is optional; without it the window is still built and can be opened
        // through its control.
        if (ui.m_MapBtn.m_Button) window.add_open_button(*ui.m_MapBtn.m_Button);
        root.set_active(false);
        return map;
    }

private:
    // The picture scrolls inside a view that clips it; the names ride on the picture.
    void BuildView(gb::Object& root, MainMapWindow& map) {
        gb::Object& view = layout_.Node(engine_, "MapView", &root);
        auto& clip = view.add_component<gb::ScrollView>();
        // Dragging is switched off on both axes, so the view serves only to clip; the picture is
        // handed to the component, and the two scroll buttons call that.
        clip.set_vertical(false);
        clip.set_horizontal(false);
        gb::Image& picture = layout_.Panel(engine_, "MapPicture", &view);
        map.m_MAPRect = &picture.object();
        const gb::Vec2 shown = view.rect()->size_delta;
        const gb::Vec2 whole = picture.object().rect()->size_delta;
        // The part of the picture that does not fit in the view, which is how far it can slide
        // sideways: a picture 1500 wide in a view of 900 leaves 600.
        map.m_MAPWidth = whole.x - shown.x;
        // Turns art pixels into canvas units. A picture 600 high gives a scale of 5, so the first
        // label, at (42, 64) in the art, lands at (210, -320); y is negated because the table
        // counts downwards and the canvas upwards.
        const float scale = whole.y / MAP_ART_HEIGHT;
        for (const MapLabel& label : MAP_LABELS) {
            gb::Text& text = layout_.Label(engine_, "MapLabel", &picture.object());
            // The labels share one layout entry, so each takes its stage's name to be told apart.
            text.object().set_name(std::string(NameOf(label.name)));
            map.m_PlaceNames.emplace_back(&text, label.name);
            text.object().rect()->anchored_position = {label.x * scale, -label.y * scale};
        }
    }

    void ScrollButton(const char* name, gb::Object& root, MainMapWindow& map, const char* down,
                      const char* up) {
        gb::Button& button = layout_.ButtonNode(engine_, name, &root);
        layout_.Panel(engine_, std::string(name) + "Icon", &button.object());
        // Press and release are bound separately instead of as one click, so the component learns
        // how long the button is held.
        button.on_pointer_down().add_method(map, down);
        button.on_pointer_up().add_method(map, up);
    }

    static constexpr float MAP_ART_HEIGHT = 120.0f;  // the picture's sprite, in art pixels

    gb::Engine& engine_;
    const SceneLayout& layout_;
};

}  // namespace

MainMapWindow& BuildMapWindow(gb::Engine& engine, const SceneLayout& layout, gb::Object& hud,
                              GameUiController& ui) {
    return MapWindowBuilder(engine, layout).Build(hud, ui);
}

}  // namespace gb::game
