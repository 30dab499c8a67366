#pragma once
// Where a scene's UI elements stand and how they look, read from a layout file of the
// content folder: per element name its anchor, position, size, sprite, colour and text
// style, optionally through a named style. The scene code decides which elements exist and
// how they are wired; the layout only places and dresses them. A missing or malformed file,
// or a missing element, is reported and leaves the element at the defaults (centred,
// 100 x 100, white, no sprite), so the scene always builds.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/text_layout.h"

namespace gb {
class Button;
class Engine;
class Image;
class Object;
class Resources;
class Text;
}  // namespace gb

namespace gb::game {

struct LayoutEntry {
    std::optional<gb::Vec2> anchor;  // anchor_min = anchor_max
    std::optional<bool> fill;        // stretch over the parent
    std::optional<gb::Vec2> pos;
    std::optional<gb::Vec2> size;
    std::optional<gb::Vec2> pivot;
    std::optional<std::string> sprite;
    std::optional<bool> slice;
    std::optional<gb::Color> color;
    std::optional<int> font_scale;
    std::optional<gb::TextAlign> align;
    std::optional<std::string> text;
    std::optional<int> columns;  // cells per row, for elements laid out as a grid

    // Fields of `over` replace those here.
    void Merge(const LayoutEntry& over);
};

// A root object with a UI canvas drawn at `order` among the scene's canvases.
gb::Object& CanvasRoot(gb::Engine& engine, std::string_view name, int order);

class SceneLayout {
public:
    SceneLayout() = default;
    // `source` names the file in log lines.
    static SceneLayout Parse(std::string_view json, std::string_view source);
    static SceneLayout Load(const gb::Resources& resources, std::string_view relative_path);

    // False when the file could not be read or is not a JSON object.
    bool Readable() const { return readable_; }
    // Tells the resources when the file cannot be used, so the scene that needs it stops.
    void ReportIfUnreadable(gb::Resources& resources) const;

    // The element's fields after its style; defaults (and one log line) when it is not listed.
    LayoutEntry Entry(std::string_view name) const;

    // Cell `index` of a grid element: its pos is the first cell, its size the step right and
    // down, its columns the cells per row.
    gb::Vec2 GridCell(std::string_view grid, int index) const;

    // An object with a rect transform placed by the layout.
    gb::Object& Node(gb::Engine& engine, std::string_view name, gb::Object* parent) const;
    // A node with an image (sprite, slicing and colour from the layout).
    gb::Image& Panel(gb::Engine& engine, std::string_view name, gb::Object* parent) const;
    // A node with a text (scale, alignment, colour and literal text from the layout).
    gb::Text& Label(gb::Engine& engine, std::string_view name, gb::Object* parent) const;
    // A panel that is also a button.
    gb::Button& ButtonNode(gb::Engine& engine, std::string_view name, gb::Object* parent) const;

private:
    gb::Object& Place(gb::Engine& engine, std::string_view name, gb::Object* parent,
                      const LayoutEntry& e) const;

    std::string source_;
    bool readable_ = false;
    std::map<std::string, LayoutEntry, std::less<>> elements_;
    std::map<std::string, LayoutEntry, std::less<>> styles_;
    std::map<std::string, std::string, std::less<>> element_styles_;
};

}  // namespace gb::game
