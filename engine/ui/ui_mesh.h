#pragma once
// The geometry of a text: one quad per visible glyph, as two triangles of vertices in the
// text's local units (relative to its pivot). Every kVerticesPerGlyph vertices are one
// glyph, corners in the order top-left, top-right, bottom-right, bottom-right, bottom-left,
// top-left; the renderer draws the glyph's bitmap over the quad in the vertex colour.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace gb {

struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    friend bool operator==(Color32, Color32) = default;
};

// Each channel to 8 bits, rounding to nearest with halves to even.
Color32 to_color32(Color color);

struct UiVertex {
    Vec2 position;
    char32_t glyph = 0;
    Color32 color;
};

constexpr size_t kVerticesPerGlyph = 6;

// A component on a text's object that rewrites the text's vertices whenever they are
// rebuilt (an outline, a shadow). Active modifiers run in component order.
class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    virtual void modify_mesh(std::vector<UiVertex>& vertices) = 0;
};

}  // namespace gb
