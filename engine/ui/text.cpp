/*
 * Keeps a label's characters, lines and preferred size in step with its settings, and builds its
 * glyph quads only on demand. Setters that affect line breaking go through reparse() at once, so
 * measurements are current before anything is drawn; those that affect only placement or the shown
 * count just mark the mesh dirty. mesh() rebuilds when that mark is set, or when the rectangle or
 * the active modifiers differ from the last build.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/utf8.h"
#include "engine/ui/rect_math.h"

namespace gb {

// Labels do not take presses unless asked to: a caption must not hide the button under it.
Text::Text(std::string text) : Graphic("Text", false), text_(std::move(text)) {
    reparse();
}

void Text::set_text(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    reparse();
}

void Text::set_font_scale(int scale) {
    font_scale_ = std::max(scale, 1);
    reparse();
}

void Text::set_alignment(TextAlign align) {
    align_ = align;
    dirty_ = true;
}

void Text::set_rich_text(bool on) {
    if (on == rich_text_) return;
    rich_text_ = on;
    reparse();
}

void Text::set_wrap_width(float width) {
    const float normalised = std::max(width, 0.0f);
    if (normalised == wrap_width_) return;
    wrap_width_ = normalised;
    reparse();
}

// Every negative count is stored as -1, so going from -2 to -5 rebuilds nothing. The lines stay
// those of the whole text, so words do not jump to another line as more is shown.
void Text::set_max_visible_characters(int count) {
    const int normalised = count < 0 ? -1 : count;
    if (normalised == max_visible_) return;
    max_visible_ = normalised;
    dirty_ = true;
}

void Text::reparse() {
    if (rich_text_)
        parse_rich_text(text_, chars_);
    else
        plain_text(text_, chars_);
    // The lines hold indices into chars_ and the size is read from the lines, so these steps must
    // keep this order.
    break_lines(chars_, font_scale_, wrap_width_, lines_);
    preferred_ = measure_text(lines_, font_scale_);
    dirty_ = true;
}

std::string Text::visible_text() const {
    const size_t shown =
        max_visible_ < 0 ? chars_.size() : std::min(chars_.size(), static_cast<size_t>(max_visible_));
    std::string out;
    for (size_t i = 0; i < shown; ++i)
        append_utf8(out, chars_[i].code);
    return out;
}

std::vector<MeshModifier*> Text::active_modifiers() const {
    std::vector<MeshModifier*> out;
    for (const auto& c : object().components()) {
        auto* modifier = dynamic_cast<MeshModifier*>(c.get());
        if (modifier && c->is_active_and_enabled()) out.push_back(modifier);
    }
    return out;
}

const std::vector<UiVertex>& Text::mesh() {
    const UiRect rect = rect_frame(object()).local;
    std::vector<MeshModifier*> modifiers = active_modifiers();
    // Modifiers are compared by address and order, so switching one on or off is noticed here,
    // while a changed setting inside one is not.
    if (!dirty_ && rect == built_rect_ && modifiers == built_modifiers_) return mesh_;
    mesh_.clear();
    // This may exceed the character count: the quad loop also stops at each line's end.
    const size_t visible = max_visible_ < 0 ? chars_.size() : static_cast<size_t>(max_visible_);
    build_glyph_quads(chars_, lines_, rect, {color(), font_scale_, align_, visible}, mesh_);
    for (MeshModifier* modifier : modifiers)
        modifier->modify_mesh(mesh_);
    built_rect_ = rect;
    built_modifiers_ = std::move(modifiers);
    dirty_ = false;
    return mesh_;
}

}  // namespace gb
