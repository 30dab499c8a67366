/*
 * Turns a JSON layout file into placed UI objects. Load reads the file and Parse sorts it into
 * styles and elements, keeping each field optional so that what the file left out stays
 * distinguishable. When a scene asks for a node, panel, label or button by name, Entry lays the
 * element's fields over its style's, and Place makes the object and fills the gaps with defaults.
 * Bad input is logged and skipped instead of stopping the build, so a scene still gets its objects
 * when the file is missing or broken.
 */
#include "game/scenes/scene_layout.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gb::game {
namespace {

using nlohmann::json;

// Names are matched exactly, and only the upper and middle rows exist: "lower_left" would be
// reported and ignored.
constexpr std::pair<std::string_view, gb::TextAlign> ALIGNS[] = {
    {"upper_left", gb::TextAlign::UpperLeft},       {"upper_center", gb::TextAlign::UpperCenter},
    {"upper_right", gb::TextAlign::UpperRight},     {"middle_left", gb::TextAlign::MiddleLeft},
    {"middle_center", gb::TextAlign::MiddleCenter}, {"middle_right", gb::TextAlign::MiddleRight},
};

// Reads one field; a field of the wrong shape is reported and ignored.
class EntryReader {
public:
    EntryReader(const json& node, std::string where) : node_(node), where_(std::move(where)) {}

    // A field that is absent or malformed stays empty, which Merge relies on to let the style's
    // value through. "style" is not read here; Parse takes it from the node itself.
    LayoutEntry Read() {
        LayoutEntry e;
        e.anchor = Pair("anchor");
        e.fill = Bool("fill");
        e.pos = Pair("pos");
        e.size = Pair("size");
        e.pivot = Pair("pivot");
        e.sprite = String("sprite");
        e.slice = Bool("slice");
        e.text = String("text");
        if (const auto* v = Find("color")) e.color = ColorOf(*v);
        e.font_scale = Count("font_scale", 16);
        e.columns = Count("columns", 32);
        if (const auto* v = Find("align")) e.align = AlignOf(*v);
        return e;
    }

private:
    // The pointer leads into the parsed document and is null when the field is absent, which
    // callers treat as normal and don't report.
    const json* Find(const char* field) const {
        const auto it = node_.find(field);
        return it == node_.end() ? nullptr : &*it;
    }
    void Bad(const char* field, const char* expected) const {
        log::error(where_ + ": \"" + field + "\" should be " + expected + "; ignored");
    }
    std::optional<gb::Vec2> Pair(const char* field) const {
        const json* v = Find(field);
        if (!v) return std::nullopt;
        if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
            return gb::Vec2{(*v)[0].get<float>(), (*v)[1].get<float>()};
        }
        Bad(field, "two numbers");
        return std::nullopt;
    }
    // The range is checked in 64 bits before narrowing, so 4294967297 is refused instead of
    // wrapping to 1. A value written as 2.0 is refused too, because JSON parsing makes it a float.
    std::optional<int> Count(const char* field, int64_t most) const {
        const json* v = Find(field);
        if (!v) return std::nullopt;
        if (v->is_number_integer() && v->get<int64_t>() >= 1 && v->get<int64_t>() <= most)
            return v->get<int>();
        log::error(where_ + ": \"" + field + "\" should be a whole number from 1 to " + std::to_string(most) +
                   "; ignored");
        return std::nullopt;
    }
    std::optional<bool> Bool(const char* field) const {
        const json* v = Find(field);
        if (!v) return std::nullopt;
        if (v->is_boolean()) return v->get<bool>();
        Bad(field, "true or false");
        return std::nullopt;
    }
    std::optional<std::string> String(const char* field) const {
        const json* v = Find(field);
        if (!v) return std::nullopt;
        if (v->is_string()) return v->get<std::string>();
        Bad(field, "a string");
        return std::nullopt;
    }
    // For example, "#ff8000" has 7 characters, so the pairs at 1, 3 and 5 give 255, 128 and 0, or
    // about 1.0, 0.5 and 0.0, with alpha 1. The 9-character form takes alpha from the pair at 7.
    std::optional<gb::Color> ColorOf(const json& v) const {
        const std::string hex = v.is_string() ? v.get<std::string>() : std::string();
        // A value that isn't a string arrives here empty and fails the length test. Checking every
        // digit first matters because std::stoi throws on text it cannot convert.
        const bool shaped = (hex.size() == 7 || hex.size() == 9) && hex[0] == '#' &&
                            hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!shaped) {
            Bad("color", "\"#rrggbb\" or \"#rrggbbaa\"");
            return std::nullopt;
        }
        const auto channel = [&](size_t at) {
            return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        return gb::Color{channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1.0f};
    }
    std::optional<gb::TextAlign> AlignOf(const json& v) const {
        if (v.is_string()) {
            for (const auto& [name, align] : ALIGNS) {
                if (name == v.get<std::string>()) return align;
            }
        }
        Bad("align", "an alignment such as \"middle_center\"");
        return std::nullopt;
    }

    // Held by reference, so a reader must not outlive the parsed document; Parse uses each one as
    // a temporary.
    const json& node_;
    std::string where_;
};

template <class T>
void Take(std::optional<T>& into, const std::optional<T>& from) {
    if (from) into = from;
}

}  // namespace

// Fields set in `over` win and the rest keep their value. An explicit false or empty string counts
// as set, so an element can switch off a fill that its style turns on.
void LayoutEntry::Merge(const LayoutEntry& over) {
    Take(anchor, over.anchor);
    Take(fill, over.fill);
    Take(pos, over.pos);
    Take(size, over.size);
    Take(pivot, over.pivot);
    Take(sprite, over.sprite);
    Take(slice, over.slice);
    Take(color, over.color);
    Take(font_scale, over.font_scale);
    Take(align, over.align);
    Take(text, over.text);
    Take(columns, over.columns);
}

SceneLayout SceneLayout::Parse(std::string_view text, std::string_view source) {
    SceneLayout layout;
    layout.source_ = source;
    // The false argument makes a syntax error yield a discarded value instead of an exception;
    // that value is not an object, so the check below catches it.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        log::error(std::string(source) + " is not a JSON object; the scene is built with default placements");
        return layout;
    }
    layout.readable_ = true;
    // Walks one top-level section. A missing section is accepted silently, a section of the wrong
    // shape is logged and dropped, and a bad entry costs only itself.
    const auto read_map = [&](const char* field, auto&& each) {
        const auto it = root.find(field);
        if (it == root.end()) return;
        if (!it->is_object()) {
            log::error(std::string(source) + ": \"" + field + "\" should be an object; ignored");
            return;
        }
        for (const auto& [name, node] : it->items()) {
            const std::string where = std::string(source) + " " + field + "." + name;
            if (!node.is_object()) {
                log::error(where + " should be an object; ignored");
                continue;
            }
            each(name, node, where);
        }
    };
    read_map("styles", [&](const std::string& name, const json& node, const std::string& where) {
        layout.styles_[name] = EntryReader(node, where).Read();
    });
    read_map("elements", [&](const std::string& name, const json& node, const std::string& where) {
        layout.elements_[name] = EntryReader(node, where).Read();
        // Only the style's name is kept; Entry resolves it at lookup, so an unknown style is
        // reported when the element is used.
        const auto style = node.find("style");
        if (style != node.end() && style->is_string())
            layout.element_styles_[name] = style->get<std::string>();
    });
    return layout;
}

SceneLayout SceneLayout::Load(const gb::Resources& resources, std::string_view relative_path) {
    const auto text = resources.load_file(std::string(relative_path));
    if (!text) {
        log::error(std::string(relative_path) +
                   " cannot be read; the scene is built with default placements");
        SceneLayout layout;
        layout.source_ = relative_path;
        return layout;
    }
    return Parse(*text, relative_path);
}

// For a grid, "pos" is the first cell and "size" is the step between cells. With 4 columns, pos
// (10, 200) and size (100, 50), index 6 falls in column 2 of row 1, giving (210, 150); rows run
// downwards because y is subtracted.
gb::Vec2 SceneLayout::GridCell(std::string_view grid, int index) const {
    const LayoutEntry entry = Entry(grid);
    const gb::Vec2 first = entry.pos.value_or(gb::Vec2{});
    const gb::Vec2 step = entry.size.value_or(gb::Vec2{100.0f, 100.0f});
    // Keeps the divisor at 1 or more when the entry gives no column count.
    const int columns = std::max(1, entry.columns.value_or(1));
    return {first.x + step.x * static_cast<float>(index % columns),
            first.y - step.y * static_cast<float>(index / columns)};
}

// Load and Parse only log a failure; this passes it on to the resources, so it has to be called
// separately.
void SceneLayout::ReportIfUnreadable(gb::Resources& resources) const {
    if (!readable_) resources.report_unusable(source_ + ": cannot be read as a scene layout (missing, or not a JSON object)");
}

LayoutEntry SceneLayout::Entry(std::string_view name) const {
    LayoutEntry entry;
    const auto found = elements_.find(name);
    if (found == elements_.end()) {
        // Without a readable file every element is missing; that was said once already.
        if (readable_)
            log::warning(source_ + " places no element " + std::string(name) + "; it gets defaults");
        return entry;
    }
    if (const auto style = element_styles_.find(name); style != element_styles_.end()) {
        const auto s = styles_.find(style->second);
        if (s != styles_.end()) {
            // The style goes in first so that the merge below can put the element's own fields on
            // top.
            entry = s->second;
        } else {
            log::warning(source_ + ": element " + std::string(name) + " names an unknown style " +
                         style->second);
        }
    }
    entry.Merge(found->second);
    return entry;
}

gb::Object& SceneLayout::Node(gb::Engine& engine, std::string_view name, gb::Object* parent) const {
    return Place(engine, name, parent, Entry(name));
}

// Takes an entry already looked up, so Panel and Label can use its other fields without a second
// lookup and a repeated warning.
gb::Object& SceneLayout::Place(gb::Engine& engine, std::string_view name, gb::Object* parent,
                               const LayoutEntry& e) const {
    gb::Object& object = engine.create_object(std::string(name), parent);
    gb::RectTransform& rect = object.make_rect();
    // A filling element spans its parent through the anchors, so its own "anchor" and "size" are
    // ignored, while "pos" and "pivot" still apply.
    if (e.fill.value_or(false)) {
        rect.anchor_min = {0.0f, 0.0f};
        rect.anchor_max = {1.0f, 1.0f};
        rect.size_delta = {0.0f, 0.0f};
    } else {
        rect.anchor_min = rect.anchor_max = e.anchor.value_or(gb::Vec2{0.5f, 0.5f});
        rect.size_delta = e.size.value_or(gb::Vec2{100.0f, 100.0f});
    }
    rect.anchored_position = e.pos.value_or(gb::Vec2{});
    rect.pivot = e.pivot.value_or(gb::Vec2{0.5f, 0.5f});
    return object;
}

gb::Image& SceneLayout::Panel(gb::Engine& engine, std::string_view name, gb::Object* parent) const {
    const LayoutEntry e = Entry(name);
    gb::Object& object = Place(engine, name, parent, e);
    auto& image = object.add_component<gb::Image>(e.sprite.value_or(std::string()));
    image.set_nine_slice(e.slice.value_or(false));
    image.set_color(e.color.value_or(gb::Color{}));
    return image;
}

gb::Text& SceneLayout::Label(gb::Engine& engine, std::string_view name, gb::Object* parent) const {
    const LayoutEntry e = Entry(name);
    gb::Object& object = Place(engine, name, parent, e);
    auto& text = object.add_component<gb::Text>(e.text.value_or(std::string()));
    text.set_font_scale(e.font_scale.value_or(1));
    text.set_alignment(e.align.value_or(gb::TextAlign::MiddleCenter));
    text.set_color(e.color.value_or(gb::Color{}));
    return text;
}

// The button shares its object with the panel's image, so sprite, slice and colour apply to it as
// to a panel.
gb::Button& SceneLayout::ButtonNode(gb::Engine& engine, std::string_view name, gb::Object* parent) const {
    return Panel(engine, name, parent).object().add_component<gb::Button>();
}

// Created without a parent, so the canvas is a root under which a scene hangs its nodes.
gb::Object& CanvasRoot(gb::Engine& engine, std::string_view name, int order) {
    gb::Object& canvas = engine.create_object(std::string(name));
    canvas.add_component<gb::Canvas>(order);
    return canvas;
}

}  // namespace gb::game
