#pragma once
// The pieces the trade and workshop windows are built of, placed and dressed by a layout: closed
// full-screen windows with a backdrop, buttons that click and call a method (with or without a
// number), close buttons, fixed labels and labels on a dark plate.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/foundation/text_keys.h"
#include "game/menus/bag_slot_views.h"
#include "game/menus/fixed_labels.h"

namespace gb {
class Button;
class Component;
class Engine;
class Object;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class AudioManager;
class SceneLayout;

// The canvases of the trade, workshop and rest windows: over the field, under the menu and its
// new-item notice.
inline constexpr int TRADE_CANVAS_ORDER = 9;

// A new object for a window's component, beside the menu's under "MenuWindows".
gb::Object& WindowComponentObject(gb::Engine& engine, const char* name);

class WindowParts {
public:
    WindowParts(gb::Engine& engine, const SceneLayout& layout, AudioManager& audio, gb::Object& canvas)
        : engine_(engine), layout_(layout), audio_(audio), canvas_(canvas) {}

    // A closed window control NAME on the canvas, over a backdrop "NAMEDim" that keeps presses
    // off what lies under it.
    gb::WindowControl& Window(const char* name) const;
    gb::Text& Label(std::string_view name, gb::Object& parent) const;
    // A label on a dark plate "NAMEPlate", for white and gold figures.
    gb::Text& PlateLabel(const std::string& name, gb::Object& parent) const;
    // A label whose text is the fixed key.
    void Fixed(FixedLabels& labels, std::string_view name, gb::Object& parent, EN_STR_KEY_UI key) const;
    // A button that clicks, then calls `method` of `target`.
    gb::Button& Btn(std::string_view name, gb::Object& parent, gb::Component& target, const char* method) const;
    // The same with a number, named `object_name` and bound as "Type.Method(argument)".
    gb::Button& IndexBtn(std::string_view name, gb::Object& parent, gb::Component& target, const char* method,
                         int argument, const std::string& object_name) const;
    // A button that closes `window`, bound as "WINDOW.Close".
    gb::Button& CloseBtn(std::string_view name, gb::Object& parent, gb::WindowControl& window) const;
    // Element `name` placed at cell `index` of the grid element `grid`.
    void PlaceInGrid(gb::Object& object, std::string_view grid, int index) const;
    // `count` slot buttons like the bag's: element `slot` at cell N of "<slot>Grid", named
    // `object_prefix` N and calling `method`(N), each with a material picture "<slot>Icon", a fish
    // picture "<slot>Fish" and a count "<slot>Num"; with `not_allowed`, a hidden panel "<slot>NG"
    // over each.
    void SlotGrid(const std::string& slot, const std::string& object_prefix, int count, gb::Object& panel,
                  gb::Component& target, const char* method, const BagSlotViews& views,
                  std::vector<gb::Object*>* not_allowed = nullptr) const;

private:
    gb::Engine& engine_;
    const SceneLayout& layout_;
    AudioManager& audio_;
    gb::Object& canvas_;
};

}  // namespace gb::game
