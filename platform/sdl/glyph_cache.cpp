/*
 * Gives each glyph a cell in a fixed grid on first use and queues its pixels. The caller must
 * upload what take_uploads returns before drawing with new cells. Cells are never freed.
 */
#include "platform/sdl/glyph_cache.h"

namespace gb::sdl {
namespace {

constexpr Rgba kInk{255, 255, 255, 255};
constexpr int kCellCount = kGlyphCellsPerRow * kGlyphCellsPerRow;

}  // namespace

GlyphCache::GlyphCache(const BitmapFont& font) : font_(font) {
    Upload white{GlyphCache::white(), {}};
    white.pixels.fill(kInk);
    pending_.push_back(white);
    used_ = 1;
    // Placed before any lookup, as it stands in for code points the font lacks and for glyphs that
    // come once the grid is full.
    missing_ = place(font_.glyph(0xFFFF'FFFF));
}

GlyphCell GlyphCache::place(const Glyph& glyph) {
    if (used_ >= kCellCount) return missing_;
    const GlyphCell cell{(used_ % kGlyphCellsPerRow) * kGlyphCell, (used_ / kGlyphCellsPerRow) * kGlyphCell,
                         glyph.width};
    ++used_;
    Upload upload{cell, {}};
    for (int y = 0; y < BitmapFont::kHeight; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (glyph.pixel(x, y)) upload.pixels[static_cast<size_t>(y * kGlyphCell + x)] = kInk;
        }
    }
    pending_.push_back(upload);
    return cell;
}

GlyphCell GlyphCache::cell(char32_t codepoint) {
    if (auto it = cells_.find(codepoint); it != cells_.end()) return it->second;
    const Glyph* glyph = font_.find(codepoint);
    const GlyphCell cell = glyph ? place(*glyph) : missing_;
    // Fallback results are stored too, so the font is searched once per code point.
    cells_.emplace(codepoint, cell);
    return cell;
}

std::vector<GlyphCache::Upload> GlyphCache::take_uploads() {
    std::vector<Upload> out;
    // The swap empties the queue, so each upload is handed out once.
    out.swap(pending_);
    return out;
}

}  // namespace gb::sdl
