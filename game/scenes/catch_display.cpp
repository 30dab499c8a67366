/*
 * Builds what the player sees when a fish is caught and links it into the field controller's
 * m_Catch. The fish picture hangs on the hero in the world, while the gauge, the result window,
 * the material rows and the first-catch window go under the given canvas in that order. Nothing is
 * filled in here: pictures, names and sizes are left for the code that shows a catch. Closing the
 * first-catch window calls back into the field controller, which is how control returns from it.
 */
#include "game/scenes/catch_display.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/input/keyboard.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/fish_gage_builder.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/scenes/scene_layout.h"
#include "game/ui_anim/animation_destroy.h"
#include "game/ui_anim/multi_outline.h"

namespace gb::game {
namespace {

// The caught fish pops up over the hero's head; at the hero's scale of 2 this holder brings a
// fish picture at GET_FISH_IMG_SCALE to about two and a half world units.
constexpr gb::Vec3 GET_FISH_POS{0.0f, 0.6f, 0.0f};
// With the hero's 2 this makes 0.12 x 2 = 0.24, which the picture's own scale then multiplies.
constexpr float GET_FISH_HOLDER_SCALE = 0.12f;
constexpr int GET_FISH_ORDER = 30;
// The colour 222034 in fractions: 0x22 is 34, and 34 / 255 is 0.133.
constexpr gb::Color OUTLINE_INK{0.133f, 0.125f, 0.204f, 1.0f};
constexpr int OUTLINE_AMOUNT = 8;
constexpr float OUTLINE_OFFSET = 3.0f;

// view_ refers to the field controller's own m_Catch, so a link set through it is in place there
// at once and nothing has to be copied back.
class CatchDisplayBuilder {
public:
    CatchDisplayBuilder(gb::Engine& engine, const SceneLayout& layout, GameUiController& ui)
        : engine_(engine), layout_(layout), ui_(ui), view_(ui.m_Catch) {}

    // The order of the calls is the stacking order under the canvas: the first-catch window comes
    // last, so its cover lies over the gauge, the result window and the rows.
    void Build(gb::Object& canvas, MainPlayerController& hero) {
        BuildCaughtFish(hero);
        ui_.m_FishGage = &BuildFishGage(engine_, &canvas, &ui_);
        BuildFishingBack();
        BuildResultWindow(canvas);
        BuildMaterialRows(canvas);
        BuildNewFishWindow(canvas);
    }

private:
    // The holder is the hero's child and carries the offset and the scale, which leaves the
    // picture's own transform free for the code that shows the fish. The renderer gets no picture
    // yet.
    void BuildCaughtFish(MainPlayerController& hero) {
        gb::Object& holder = engine_.create_object("GetFishPos", &hero.object());
        holder.set_local_position(GET_FISH_POS);
        holder.set_local_scale({GET_FISH_HOLDER_SCALE, GET_FISH_HOLDER_SCALE, 1.0f});
        gb::Object& fish = engine_.create_object("GetFishImg", &holder);
        view_.m_GetFishImg = &fish.add_component<gb::SpriteRenderer>();
        view_.m_GetFishImg->set_sorting_layer("Character");
        view_.m_GetFishImg->set_sorting_order(GET_FISH_ORDER);
    }

    // Shown on the fishing button while the float is out: a press now brings it back.
    void BuildFishingBack() {
        // Needs the fishing button linked beforehand. Without the button or its Body child the
        // method ends and m_FishingBackImg stays unset.
        gb::Object* body =
            ui_.m_FishingBtn.m_Button ? ui_.m_FishingBtn.m_Button->object().child("Body") : nullptr;
        if (!body) return;
        gb::Image& back = layout_.Panel(engine_, "FishingBackImg", body);
        // The picture lies on the button, so it must let taps through to it.
        back.set_raycast_target(false);
        view_.m_FishingBackImg = &back.object();
    }

    gb::Text& OutlinedLabel(const char* name, gb::Object& parent) {
        gb::Text& text = layout_.Label(engine_, name, &parent);
        auto& outline = text.object().add_component<MultiOutline>();
        outline._amount = OUTLINE_AMOUNT;
        outline._color = OUTLINE_INK;
        outline._offset = OUTLINE_OFFSET;
        return text;
    }

    // The animator gets no controller, since which fish to play depends on the catch.
    gb::Animator& FishAnimation(const char* name, gb::Object& parent) {
        gb::Image& image = layout_.Panel(engine_, name, &parent);
        image.set_raycast_target(false);
        return image.object().add_component<gb::Animator>();
    }

    void BuildResultWindow(gb::Object& canvas) {
        gb::Image& window = layout_.Panel(engine_, "GetResultWindow", &canvas);
        // Raycasts are off here and on the effect, the fish and the name tag, so these pictures do
        // not catch taps meant for what lies below.
        window.set_raycast_target(false);
        view_.m_ResultWindow = &window.object();

        gb::Image& effect = layout_.Panel(engine_, "GetEffect", &window.object());
        effect.set_raycast_target(false);
        effect.object().add_component<gb::Animator>().set_controller("catch_burst");
        effect.object().add_component<AnimationDestroy>();
        view_.m_GetEffect = &effect.object();

        view_.m_ResultFishAnim = &FishAnimation("ResultFishAnim", window.object());
        gb::Image& tag = layout_.Panel(engine_, "ResultNameTag", &window.object());
        tag.set_raycast_target(false);
        view_.m_ResultNameTag = &tag.object().add_component<gb::LayoutElement>();
        view_.m_ResultName = &layout_.Label(engine_, "ResultName", &tag.object());
        view_.m_ResultSize = &OutlinedLabel("ResultSize", window.object());
    }

    void BuildMaterialRows(gb::Object& canvas) {
        // The number of rows comes from m_MatRows. The panels have a layout entry each (MatRow0,
        // MatRow1 and so on), while the picture, name and mark inside share one entry for all
        // rows, so a larger array needs a further MatRow entry in the layout.
        for (std::size_t i = 0; i < view_.m_MatRows.size(); ++i) {
            CatchMaterialRow& row = view_.m_MatRows[i];
            gb::Image& panel = layout_.Panel(engine_, "MatRow" + std::to_string(i), &canvas);
            panel.set_raycast_target(false);
            row.m_Row = &panel.object();
            row.m_Img = &layout_.Panel(engine_, "MatRowImg", row.m_Row);
            row.m_Img->set_raycast_target(false);
            row.m_Name = &layout_.Label(engine_, "MatRowName", row.m_Row);
            gb::Image& mark = layout_.Panel(engine_, "MatRowDouble", row.m_Row);
            mark.set_raycast_target(false);
            row.m_Double = &mark.object();
        }
    }

    // A dimmed cover that takes every tap, a panel with the fish, and a close button that
    // Escape and Enter press on a desktop. Closing it runs the result presentation.
    void BuildNewFishWindow(gb::Object& canvas) {
        gb::Object& cover = layout_.Panel(engine_, "NewFishWindow", &canvas).object();
        auto& window = cover.add_component<gb::WindowControl>("NewFishWindow");
        gb::Object& panel = layout_.Panel(engine_, "NewFishPanel", &cover).object();
        // Several parts of this window are renamed after being laid out: the layout entry is
        // NewFishPanel, the object is Panel. FishImg, Name_1 and Name_2 get no link in view_
        // either, so code that fills them has to find them by these object names.
        panel.set_name("Panel");
        view_.m_NewFishTitle = &layout_.Label(engine_, "NewFishTitle", &panel);
        layout_.Panel(engine_, "NewFishStar", &panel);
        FishAnimation("NewFishImg", panel).object().set_name("FishImg");
        layout_.Label(engine_, "NewFishName1", &panel).object().set_name("Name_1");
        layout_.Label(engine_, "NewFishName2", &panel).object().set_name("Name_2");
        gb::Button& close = layout_.ButtonNode(engine_, "NewFishCloseBtn", &panel);
        layout_.Panel(engine_, "NewFishCloseIcon", &close.object()).set_raycast_target(false);
        window.add_close_button(close);
        close.object().add_component<gb::KeyShortcut>(gb::Key::Escape);
        close.object().add_component<gb::KeyShortcut>(gb::Key::Enter);
        // Hooked to the close event and not to the button, so a tap, Escape and Enter all end in
        // the same call.
        window.on_close().add_method(ui_, "PUB_GetFishResult");
        // Hidden last, when the window's parts and bindings are in place.
        cover.set_active(false);
        view_.m_NewFishWindow = &window;
    }

    gb::Engine& engine_;
    const SceneLayout& layout_;
    GameUiController& ui_;
    CatchView& view_;
};

}  // namespace

void BuildCatchDisplay(gb::Engine& engine, const SceneLayout& layout, gb::Object& canvas,
                       GameUiController& ui, MainPlayerController& hero) {
    CatchDisplayBuilder(engine, layout, ui).Build(canvas, hero);
}

}  // namespace gb::game
