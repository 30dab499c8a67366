#pragma once
// A label in the game's bitmap font: line breaks, colour mark-up, a whole-number font scale
// and an alignment inside the object's rectangle. Its glyph quads pass through the mesh
// modifiers on its object before they are drawn.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_mesh.h"

namespace gb {

class Text : public Graphic {
public:
    explicit Text(std::string text = {});

    const std::string& text() const { return text_; }
    // Copied into the label's own storage, which a caption no longer than before reuses.
    void set_text(std::string_view text);
    int font_scale() const { return font_scale_; }
    // Whole numbers from 1 up; anything smaller draws at 1.
    void set_font_scale(int scale);
    TextAlign alignment() const { return align_; }
    void set_alignment(TextAlign align);
    bool rich_text() const { return rich_text_; }
    void set_rich_text(bool on);
    // Lines wider than this (canvas units) wrap; 0, the default, never wraps.
    float wrap_width() const { return wrap_width_; }
    void set_wrap_width(float width);

    // Characters are the code points a reader sees (mark-up excluded, line breaks included).
    size_t character_count() const { return chars_.size(); }
    // How many characters are shown from the start; a negative count shows them all.
    int max_visible_characters() const { return max_visible_; }
    void set_max_visible_characters(int count);
    // The text as a reader sees it now: mark-up removed, cut to the shown characters.
    std::string visible_text() const;

    // The size the whole text needs, whatever is shown of it.
    Vec2 preferred_size() const { return preferred_; }

    // The glyph quads inside the object's rectangle, after the active mesh modifiers.
    const std::vector<UiVertex>& mesh();
    // For modifiers whose settings changed: the next mesh() rebuilds.
    void set_mesh_dirty() { dirty_ = true; }

private:
    void on_color_changed() override { dirty_ = true; }
    void reparse();
    std::vector<MeshModifier*> active_modifiers() const;

    std::string text_;
    int font_scale_ = 1;
    TextAlign align_ = TextAlign::UpperLeft;
    bool rich_text_ = true;
    float wrap_width_ = 0.0f;
    int max_visible_ = -1;
    std::vector<StyledChar> chars_;
    std::vector<TextLine> lines_;
    Vec2 preferred_;

    std::vector<UiVertex> mesh_;
    bool dirty_ = true;
    UiRect built_rect_;
    std::vector<MeshModifier*> built_modifiers_;
};

}  // namespace gb
