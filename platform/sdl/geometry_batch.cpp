/*
 * Queues triangles under one texture, blend mode and clip, and draws them in one SDL call when
 * that state changes or flush is called. Call use before adding, and flush after the last add, or
 * the final triangles stay queued.
 */
#include "platform/sdl/geometry_batch.h"

namespace gb::sdl {
namespace {

bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

void GeometryBatch::use(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& clip) {
    if (texture == texture_ && blend == blend_ && same(clip, clip_)) return;
    // Must come before the fields change, since flush draws with the stored state.
    flush();
    texture_ = texture;
    blend_ = blend;
    clip_ = clip;
}

void GeometryBatch::add(const Quad& quad) {
    const int first = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < 4; ++i)
        vertices_.push_back({quad.corners[i], quad.color, quad.uv[i]});
    // Two triangles sharing the diagonal from corner 0 to 2; with four vertices already queued the
    // indices are 4, 5, 6, 6, 7, 4.
    for (int i : {0, 1, 2, 2, 3, 0})
        indices_.push_back(first + i);
}

void GeometryBatch::add_triangle(const std::array<SDL_Vertex, 3>& corners) {
    for (const SDL_Vertex& v : corners) {
        indices_.push_back(static_cast<int>(vertices_.size()));
        vertices_.push_back(v);
    }
}

void GeometryBatch::flush() {
    if (indices_.empty()) return;
    if (texture_) SDL_SetTextureBlendMode(texture_, blend_);
    SDL_RenderSetClipRect(renderer_, &clip_);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++draw_calls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace gb::sdl
