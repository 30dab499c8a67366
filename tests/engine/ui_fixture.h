#pragma once
// A scene with one canvas and helpers to place boxes and buttons on it and to touch it
// through the real pointer path.
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_math.h"

namespace gb::test {

class UiFixture {
public:
    UiFixture() {
        engine.build_scene("Ui", [this](Engine& e) {
            canvas = &e.create_object("Canvas");
            canvas->add_component<Canvas>();
        });
    }

    // A box whose centre sits at the given point of its parent's rectangle, measured from
    // the parent's bottom-left corner.
    Object& box(const std::string& name, Vec2 centre, Vec2 size, Object* parent = nullptr) {
        Object& o = engine.create_object(name, parent ? parent : canvas);
        RectTransform& r = o.make_rect();
        r.anchor_min = r.anchor_max = {0.0f, 0.0f};
        r.anchored_position = centre;
        r.size_delta = size;
        return o;
    }

    Object& panel(const std::string& name, Vec2 centre, Vec2 size, Object* parent = nullptr) {
        Object& o = box(name, centre, size, parent);
        o.add_component<Image>();
        return o;
    }

    Button& button(const std::string& name, Vec2 centre, Vec2 size, Object* parent = nullptr) {
        return panel(name, centre, size, parent).add_component<Button>();
    }

    void pointer(int id, PointerPhase phase, Vec2 canvas_point) {
        engine.ui().push_pointer({id, phase, engine.ui().canvas_to_screen(canvas_point)});
    }
    void down(Vec2 p, int id = 0) { pointer(id, PointerPhase::Down, p); }
    void move(Vec2 p, int id = 0) { pointer(id, PointerPhase::Move, p); }
    void up(Vec2 p, int id = 0) { pointer(id, PointerPhase::Up, p); }
    void tap(Vec2 p, int id = 0) {
        down(p, id);
        up(p, id);
        engine.run_frame();
    }

    Engine engine;
    Object* canvas = nullptr;
};

}  // namespace gb::test
