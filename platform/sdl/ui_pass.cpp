// The UI half of a frame: the canvas draw list back to front, images from the sprite
// texture (stretched, nine-sliced, filled from the left) and texts from the glyph texture.
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/sdl/pixel_space.h"
#include "platform/sdl/scene_renderer.h"

namespace gb::sdl {
namespace {

// A piece of an image in the object's local units with the texture rectangle it shows.
struct Piece {
    UiRect rect;
    UiRect uv;  // normalised; y_min is the top of the picture
};

float mix(float a, float b, float t) {
    return a + (b - a) * t;
}

// The image as pieces: one, or nine keeping the sprite's borders at their art size.
std::vector<Piece> image_pieces(const UiRect& rect, const UiRect& uv, const SpriteFrame* frame,
                                bool nine_slice) {
    if (!nine_slice || !frame || !frame->slice) return {{rect, uv}};
    const NineSlice& s = *frame->slice;
    const float w = static_cast<float>(frame->width);
    const float h = static_cast<float>(frame->height);
    // Borders shrink together when the rectangle is smaller than both of them.
    const float sx =
        std::min(1.0f, rect.width() / (static_cast<float>(s.left + s.right) * kUiUnitsPerArtPixel + 1e-6f));
    const float sy =
        std::min(1.0f, rect.height() / (static_cast<float>(s.top + s.bottom) * kUiUnitsPerArtPixel + 1e-6f));
    const float xs[4] = {rect.x_min, rect.x_min + static_cast<float>(s.left) * kUiUnitsPerArtPixel * sx,
                         rect.x_max - static_cast<float>(s.right) * kUiUnitsPerArtPixel * sx, rect.x_max};
    const float ys[4] = {rect.y_max, rect.y_max - static_cast<float>(s.top) * kUiUnitsPerArtPixel * sy,
                         rect.y_min + static_cast<float>(s.bottom) * kUiUnitsPerArtPixel * sy, rect.y_min};
    const float us[4] = {uv.x_min, mix(uv.x_min, uv.x_max, static_cast<float>(s.left) / w),
                         mix(uv.x_min, uv.x_max, 1.0f - static_cast<float>(s.right) / w), uv.x_max};
    const float vs[4] = {uv.y_min, mix(uv.y_min, uv.y_max, static_cast<float>(s.top) / h),
                         mix(uv.y_min, uv.y_max, 1.0f - static_cast<float>(s.bottom) / h), uv.y_max};
    std::vector<Piece> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Piece p{{xs[col], ys[row + 1], xs[col + 1], ys[row]},
                          {us[col], vs[row], us[col + 1], vs[row + 1]}};
            if (p.rect.width() > 0.0f && p.rect.height() > 0.0f) pieces.push_back(p);
        }
    }
    return pieces;
}

// Cuts a piece at a vertical line, keeping what lies left of it (a bar filling from the left).
bool cut_right(Piece& piece, float x) {
    if (piece.rect.x_min >= x) return false;
    if (piece.rect.x_max > x) {
        const float t = (x - piece.rect.x_min) / piece.rect.width();
        piece.uv.x_max = mix(piece.uv.x_min, piece.uv.x_max, t);
        piece.rect.x_max = x;
    }
    return true;
}

}  // namespace

void SceneRenderer::draw_ui(Engine& engine, const PixelRect& area, GeometryBatch& batch) {
    const PixelSpace space{area};
    for (const UiDrawItem& item : engine.ui().draw_list()) {
        const SDL_Rect clip = space.clip(item.clip);
        if (clip.w <= 0 || clip.h <= 0) continue;
        auto corner = [&](Vec2 local) { return space.from_canvas(item.frame.to_canvas.apply(local)); };
        // Image pieces meet on whole pixels: at a scale that puts a shared edge between pixels,
        // the rasteriser leaves a one-pixel seam of what lies below.
        auto pixel_corner = [&](Vec2 local) {
            const SDL_FPoint p = corner(local);
            return SDL_FPoint{std::round(p.x), std::round(p.y)};
        };
        if (item.image) {
            const SpriteView picture = sprite(item.image->sprite());
            UiRect uv{0.5f / kGlyphTextureSize, 0.5f / kGlyphTextureSize, 0.5f / kGlyphTextureSize,
                      0.5f / kGlyphTextureSize};
            if (picture.rect) {
                const auto aw = static_cast<float>(atlas_.width);
                const auto ah = static_cast<float>(atlas_.height);
                uv = {static_cast<float>(picture.rect->x) / aw, static_cast<float>(picture.rect->y) / ah,
                      static_cast<float>(picture.rect->x + picture.rect->width) / aw,
                      static_cast<float>(picture.rect->y + picture.rect->height) / ah};
            }
            batch.use(picture.rect ? sprite_texture_ : glyph_texture_, SDL_BLENDMODE_BLEND, clip);
            const float fill_edge = item.image->filled_rect(item.frame.local).x_max;
            for (Piece piece : image_pieces(item.frame.local, uv, picture.frame, item.image->nine_slice())) {
                if (!cut_right(piece, fill_edge)) continue;
                const UiRect& r = piece.rect;
                const UiRect& t = piece.uv;
                batch.add({{pixel_corner({r.x_min, r.y_max}), pixel_corner({r.x_max, r.y_max}),
                            pixel_corner({r.x_max, r.y_min}), pixel_corner({r.x_min, r.y_min})},
                           {{{t.x_min, t.y_min}, {t.x_max, t.y_min}, {t.x_max, t.y_max}, {t.x_min, t.y_max}}},
                           to_sdl(item.color)});
            }
        } else if (item.text) {
            const std::vector<UiVertex>& mesh = item.text->mesh();
            batch.use(glyph_texture_, SDL_BLENDMODE_BLEND, clip);
            for (size_t i = 0; i + kVerticesPerGlyph <= mesh.size(); i += kVerticesPerGlyph) {
                const GlyphCell cell = glyphs_.cell(mesh[i].glyph);
                const float u0 = static_cast<float>(cell.x) / kGlyphTextureSize;
                const float v0 = static_cast<float>(cell.y) / kGlyphTextureSize;
                const float u1 = static_cast<float>(cell.x + cell.width) / kGlyphTextureSize;
                const float v1 = static_cast<float>(cell.y + kGlyphCell) / kGlyphTextureSize;
                SDL_Color color = to_sdl(mesh[i].color);
                color.a = to_channel(static_cast<float>(color.a) / 255.0f * item.alpha);
                // Corners in the mesh's order: top-left, top-right, bottom-right, (again), bottom-left.
                batch.add({{corner(mesh[i].position), corner(mesh[i + 1].position),
                            corner(mesh[i + 2].position), corner(mesh[i + 4].position)},
                           {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}},
                           color});
            }
            // Before the batch goes out: glyphs seen for the first time need their pixels.
            upload_glyphs();
        }
    }
}

}  // namespace gb::sdl
