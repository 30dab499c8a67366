#pragma once
// The UI canvas: a portrait canvas 1080 units wide, scaled to the screen's width, that
// routes pointer input to buttons, scroll views and the joystick (frame step 2), lays out
// rect transforms (frame step 9), and tells the renderer and automation what is on it.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/ui_tree.h"

namespace gb {

class Button;
class Canvas;
class Engine;
class Graphic;
class Image;
class Object;
class Text;
class WindowControl;

// One graphic to draw, back to front. Text glyph vertices are in the text's local units:
// map them with frame.to_canvas, and multiply their colours by alpha.
struct UiDrawItem {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    Image* image = nullptr;  // exactly one of image and text is set
    Text* text = nullptr;
    RectFrame frame;
    std::optional<UiRect> clip;  // canvas units
    float alpha = 1.0f;          // canvas groups and a dimmed button's tint
    Color color;                 // the graphic's colour with alpha and tint applied
};

// Sliding: the button's window is moving and takes no press until it rests.
enum class PressStatus { Reachable, NotVisible, NotInteractable, Covered, Sliding };

// A button bound to a handler, and whether a tap at its centre would click it.
struct PressCandidate {
    Button* button = nullptr;
    Vec2 canvas_point;
    PressStatus status = PressStatus::Reachable;
    Object* blocker = nullptr;  // Covered: what takes the press there (nothing: no raycast target)
};

class UiSystem {
public:
    static constexpr Vec2 kReferenceSize{1080.0f, 1920.0f};

    explicit UiSystem(Engine& engine);
    void dispatch_input();
    void layout();

    // The screen in pixels; sizes that are not positive are ignored.
    void set_screen_size(Vec2 pixels);
    Vec2 screen_size() const { return screen_; }
    // Screen pixels per canvas unit.
    float canvas_scale() const { return screen_.x / kReferenceSize.x; }
    Vec2 canvas_size() const { return {kReferenceSize.x, screen_.y / canvas_scale()}; }
    Vec2 screen_to_canvas(Vec2 screen) const { return screen * (1.0f / canvas_scale()); }
    Vec2 canvas_to_screen(Vec2 canvas) const { return canvas * canvas_scale(); }
    // A screen point in the object's local units (relative to its pivot).
    std::optional<Vec2> screen_to_local(const Object& object, Vec2 screen) const;

    // Queued by the platform; routed at the next dispatch.
    void push_pointer(PointerEvent event) { pointers_.push(event); }
    bool primary_pressed_this_frame() const { return pointers_.primary_pressed_this_frame(); }
    Vec2 primary_press_point() const { return pointers_.primary_press_point(); }
    bool pointer_held(int id) const { return pointers_.held(id); }

    // The active UI objects in draw order, placed as of now; valid until the next call.
    const std::vector<UiNode>& nodes() const;
    // The object whose graphic would take a press at the canvas point.
    Object* hit_test(Vec2 canvas_point) const;
    // Valid until the next call.
    const std::vector<UiDrawItem>& draw_list() const;

    // Every visible button bound to the handler ("Component.Method"), in draw order.
    std::vector<PressCandidate> press_candidates(std::string_view handler) const;
    // Every visible button the filter picks, in draw order.
    std::vector<PressCandidate> press_candidates_where(
        const std::function<bool(const Button&)>& wanted) const;
    // Whether a press at the button's centre would reach it now; NotVisible when it is not drawn.
    PressCandidate press_status(const Button& button) const;
    // The same, judged among nodes already listed (one of them is the button's).
    PressCandidate press_status(const std::vector<UiNode>& nodes, const UiNode& node, Button& button) const {
        return judge_press(nodes, node, button);
    }
    KeyShortcutRouter& shortcuts() { return shortcuts_; }
    std::vector<Button*> visible_buttons() const;
    std::vector<Text*> visible_texts() const;
    // Every window control of the scene, open or not.
    std::vector<WindowControl*> windows() const;

    // Called by canvases as they join and leave the scene.
    void add_canvas(Canvas& canvas) { canvases_.push_back(&canvas); }
    void remove_canvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

private:
    PressCandidate judge_press(const std::vector<UiNode>& nodes, const UiNode& node, Button& button) const;

    Engine& engine_;
    Vec2 screen_ = kReferenceSize;
    PointerRouter pointers_;
    KeyShortcutRouter shortcuts_;
    std::vector<Canvas*> canvases_;  // in the order they joined
    mutable UiNodeList nodes_;
    mutable std::vector<UiDrawItem> draw_list_;
};

}  // namespace gb
