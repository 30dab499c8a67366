/*
 * Creates window pieces from named layout elements and wires them on the spot: buttons get their
 * sound and their action, windows start hidden, and slot pieces are appended to lists the caller
 * owns. Related elements are found by suffix, so a layout name such as "Foo" also implies "FooDim"
 * or "FooPlate", depending on the method.
 */
#include "game/scenes/window_parts.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/audio_manager.h"
#include "game/scenes/indexed_click.h"
#include "game/scenes/scene_layout.h"

namespace gb::game {

// The first call creates the shared MenuWindows parent; later ones find it by name and add to it.
gb::Object& WindowComponentObject(gb::Engine& engine, const char* name) {
    gb::Object* windows = engine.find("MenuWindows");
    return engine.create_object(name, windows ? windows : &engine.create_object("MenuWindows"));
}

// Returns the control of a window that is already inactive; the caller fills it afterwards.
gb::WindowControl& WindowParts::Window(const char* name) const {
    gb::Object& window = layout_.Node(engine_, name, &canvas_);
    layout_.Panel(engine_, std::string(name) + "Dim", &window);
    auto& control = window.add_component<gb::WindowControl>(name);
    window.set_active(false);
    return control;
}

gb::Text& WindowParts::Label(std::string_view name, gb::Object& parent) const {
    return layout_.Label(engine_, name, &parent);
}

// The label becomes a child of the plate, not of `parent`, so it is placed relative to the plate.
gb::Text& WindowParts::PlateLabel(const std::string& name, gb::Object& parent) const {
    return Label(name, layout_.Panel(engine_, name + "Plate", &parent).object());
}

// Only records the label with its key; no text is set here.
void WindowParts::Fixed(FixedLabels& labels, std::string_view name, gb::Object& parent, EN_STR_KEY_UI key) const {
    labels.push_back({&Label(name, parent), key});
}

gb::Button& WindowParts::Btn(std::string_view name, gb::Object& parent, gb::Component& target,
                             const char* method) const {
    gb::Button& button = layout_.ButtonNode(engine_, name, &parent);
    button.bind_click(audio_, "BTN_Click");
    button.bind_click(target, method);
    return button;
}

// Lets one layout element serve many buttons: `argument` tells the target which was clicked, and
// `object_name` keeps the objects apart.
gb::Button& WindowParts::IndexBtn(std::string_view name, gb::Object& parent, gb::Component& target,
                                  const char* method, int argument, const std::string& object_name) const {
    gb::Button& button = layout_.ButtonNode(engine_, name, &parent);
    button.bind_click(audio_, "BTN_Click");
    BindIndexedClick(button, target, method, argument);
    button.object().set_name(object_name);
    return button;
}

// Plays the back sound, and leaves the closing to the window control instead of a target method.
gb::Button& WindowParts::CloseBtn(std::string_view name, gb::Object& parent, gb::WindowControl& window) const {
    gb::Button& button = layout_.ButtonNode(engine_, name, &parent);
    button.bind_click(audio_, "BTN_Back");
    window.add_close_button(button);
    return button;
}

void WindowParts::PlaceInGrid(gb::Object& object, std::string_view grid, int index) const {
    object.rect()->anchored_position = layout_.GridCell(grid, index);
}

// Slot i is named prefix + i, sits in cell i and sends i on a click. Its views are appended, so
// position i in the lists matches the clicked index only if the lists were empty before.
void WindowParts::SlotGrid(const std::string& slot, const std::string& object_prefix, int count, gb::Object& panel,
                           gb::Component& target, const char* method, const BagSlotViews& views,
                           std::vector<gb::Object*>* not_allowed) const {
    for (int i = 0; i < count; ++i) {
        gb::Object& button = IndexBtn(slot, panel, target, method, i, object_prefix + std::to_string(i)).object();
        PlaceInGrid(button, slot + "Grid", i);
        views.mats.push_back(&layout_.Panel(engine_, slot + "Icon", &button));
        views.fish.push_back(&layout_.Panel(engine_, slot + "Fish", &button));
        views.nums.push_back(&Label(slot + "Num", button));
        // Without a list the mark is not built, so such a layout needs no NG element.
        if (!not_allowed) continue;
        gb::Object& ng = layout_.Panel(engine_, slot + "NG", &button).object();
        ng.set_active(false);
        not_allowed->push_back(&ng);
    }
}

}  // namespace gb::game
