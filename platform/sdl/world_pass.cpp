// The world half of a frame: sprites, lines and particles through the main camera, then
// the light map and the colour looks over them.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/render/color_look.h"
#include "engine/render/light_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world/tile_layer.h"
#include "platform/sdl/pixel_space.h"
#include "platform/sdl/scene_renderer.h"

namespace gb::sdl {
namespace {

constexpr int kLightSegments = 32;

// The cells of a layer the camera can see, as first and last column and row (inclusive).
struct CellRange {
    int first_column, last_column, first_row, last_row;
};

// Takes the four screen corners into the layer's own space and bounds them with a box, so a
// rotated layer still covers the whole view, at the price of some cells outside it.
CellRange visible_cells(const TileLayer& layer, const Camera& camera, Vec2 screen) {
    const Object& o = layer.object();
    float min_x = 1e30f, max_x = -1e30f, min_y = 1e30f, max_y = -1e30f;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{screen.x, 0}, Vec2{0, screen.y}, screen}) {
        const Vec3 local = o.inverse_transform_point(camera.screen_to_world(corner, screen));
        min_x = std::min(min_x, local.x);
        max_x = std::max(max_x, local.x);
        min_y = std::min(min_y, local.y);
        max_y = std::max(max_y, local.y);
    }
    const Vec2 size = layer.tile_size();
    const Vec2 origin = layer.origin();
    auto column = [&](float x) {
        // Clamping one step past either end keeps "outside the map" distinct from "in the edge
        // column".
        return std::clamp(static_cast<int>(std::floor((x - origin.x) / size.x)), -1, layer.columns());
    };
    auto row = [&](float y) {
        // Rows count downward from the origin while y grows upward, so the largest y gives the
        // first row.
        return std::clamp(static_cast<int>(std::floor((origin.y - y) / size.y)), -1, layer.rows());
    };
    // A view wholly beside the map yields an empty range. With 10 columns and the view to the
    // right, both ends clamp to 10, giving first 10 and last 9; to the left both clamp to -1,
    // giving first 0 and last -1. The drawing loops then do not run.
    return {std::max(column(min_x), 0), std::min(column(max_x), layer.columns() - 1), std::max(row(max_y), 0),
            std::min(row(min_y), layer.rows() - 1)};
}

SDL_Color faded(Color c, float alpha) {
    return to_sdl(Color{c.r, c.g, c.b, c.a * alpha});
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

// The strength goes into the colour channels and alpha stays 1, because additive blending would
// multiply by alpha a second time.
Color scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, 1.0f};
}

// The middle of the white cell is the point furthest from its neighbours, so texture filtering
// does not mix in another glyph's pixels.
SDL_FPoint white_uv() {
    const GlyphCell w = GlyphCache::white();
    return {(static_cast<float>(w.x) + 0.5f * kGlyphCell) / kGlyphTextureSize,
            (static_cast<float>(w.y) + 0.5f * kGlyphCell) / kGlyphTextureSize};
}

// All four corners sample the same white point, so the texture leaves the colour unchanged and
// plain shapes can share a batch with the glyph texture.
Quad solid_quad(const std::array<SDL_FPoint, 4>& corners, SDL_Color color) {
    const SDL_FPoint uv = white_uv();
    return {corners, {{uv, uv, uv, uv}}, color};
}

// A light as a fan: full colour out to the inner radius, fading to nothing at the outer one.
void add_light(GeometryBatch& batch, SDL_FPoint centre, float inner, float outer, SDL_Color full) {
    // Black adds nothing under additive blending, so the fade runs through the colour while alpha
    // stays full.
    const SDL_Color none{0, 0, 0, 255};
    const SDL_FPoint uv = white_uv();
    auto ring = [&](float radius, int step) {
        // Step 8 of 32 is a quarter turn, and step 32 comes back round to step 0, which closes the
        // fan.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(step) / kLightSegments;
        return SDL_FPoint{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
    };
    for (int i = 0; i < kLightSegments; ++i) {
        const SDL_Vertex in0{ring(inner, i), full, uv};
        const SDL_Vertex in1{ring(inner, i + 1), full, uv};
        const SDL_Vertex out0{ring(outer, i), none, uv};
        const SDL_Vertex out1{ring(outer, i + 1), none, uv};
        // One triangle fills the slice from the centre to the inner ring, and the next two form
        // the fading band between the rings.
        batch.add_triangle({{{centre, full, uv}, in0, in1}});
        batch.add_triangle({{in0, out0, out1}});
        batch.add_triangle({{in0, out1, in1}});
    }
}

}  // namespace

// World points to drawable pixels through the main camera.
struct WorldView {
    // Held by reference, so a view must not outlive its camera.
    const Camera& camera;
    PixelSpace space;

    SDL_FPoint at(Vec3 world) const { return space.from_screen(camera.world_to_screen(world, space.size())); }
    // The ortho size is half the height in view: 1080 pixels at size 5 make 108 pixels a unit.
    float pixels_per_unit() const { return space.size().y / (2.0f * camera.ortho_size()); }
};

// The camera's background under the world, where no map reaches; the frame is cleared black
// already.
void SceneRenderer::fill_background(Color color, const PixelRect& area, GeometryBatch& batch) {
    const SDL_Color c = to_sdl(color);
    if (c.r == 0 && c.g == 0 && c.b == 0) return;
    // The fill goes straight to SDL, so quads still waiting in the batch have to go out first or
    // they would land on top of it.
    batch.flush();
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &rect);
    batch.count_other_call();
}

// Lines and particles come after all sprites and tiles, whatever the sorting layers say, and the
// light map and looks then cover the whole area. Without a main camera nothing is drawn, not even
// the background.
void SceneRenderer::draw_world(Engine& engine, const PixelRect& area, GeometryBatch& batch) {
    const Camera* camera = engine.cameras().main_camera();
    if (!camera) return;
    const WorldView view{*camera, {area}};
    world_.refresh(engine);
    fill_background(camera->background(), area, batch);
    // Sprites and tiles share one atlas texture, so the sorted list can mix them without a change
    // of texture.
    batch.use(sprite_texture_, SDL_BLENDMODE_BLEND, view.space.whole());
    for (const WorldPicture& picture : world_.pictures_in_order()) {
        if (picture.sprite) {
            draw_sprite(*picture.sprite, view, batch);
        } else {
            draw_tiles(*picture.tiles, view, batch);
        }
    }

    // Lines, particles and lights all sample the white cell of the glyph texture, so the upload
    // comes before its first use here.
    upload_glyphs();
    batch.use(glyph_texture_, SDL_BLENDMODE_BLEND, view.space.whole());
    for (LineRenderer* line : world_.lines()) {
        if (!line->visible()) continue;
        const float half = line->width() * view.pixels_per_unit() * 0.5f;
        const SDL_Color color = to_sdl(line->color());
        // Each neighbouring pair of points makes its own quad; with fewer than two points the loop
        // does not run.
        for (size_t i = 1; i < line->points().size(); ++i) {
            const SDL_FPoint a = view.at(line->points()[i - 1]);
            const SDL_FPoint b = view.at(line->points()[i]);
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            // Points that meet on screen give no direction, and dividing by their zero length
            // would give corners that are not numbers.
            if (length <= 0.0f) continue;
            // The segment's normal, scaled to half the width. From (0,0) to (10,0) with half 2 it
            // is (0,2), so the quad spans y from -2 to 2.
            const float nx = -(b.y - a.y) / length * half;
            const float ny = (b.x - a.x) / length * half;
            batch.add(solid_quad(
                {{{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}},
                color));
        }
    }
    for (ParticleEmitter* emitter : world_.particles()) {
        // The squares are built in pixels around the projected centre, so they stay upright when
        // the camera turns.
        const float half = emitter->size() * view.pixels_per_unit() * 0.5f;
        for (const Particle& p : emitter->particles()) {
            const SDL_FPoint c = view.at({p.position.x, p.position.y, 0.0f});
            batch.add(solid_quad({{{c.x - half, c.y - half},
                                   {c.x + half, c.y - half},
                                   {c.x + half, c.y + half},
                                   {c.x - half, c.y + half}}},
                                 faded(emitter->color(), p.remaining())));
        }
    }
    // Both change the pixels already in the frame, so they follow the last world quads. Each
    // flushes the batch itself once it knows it has something to draw.
    draw_light_map(*camera, area, batch, world_.lights());
    draw_looks(area, batch, world_.looks());
}

void SceneRenderer::add_picture(const SpriteView& picture, const std::array<SDL_FPoint, 4>& corners,
                                TileCell flips, SDL_Color color, GeometryBatch& batch) const {
    // Atlas pixels become fractions of the atlas: x 256 and width 64 in a 1024-pixel atlas give u
    // from 0.25 to 0.3125.
    const float u0 = static_cast<float>(picture.rect->x) / static_cast<float>(atlas_.width);
    const float v0 = static_cast<float>(picture.rect->y) / static_cast<float>(atlas_.height);
    const float u1 =
        static_cast<float>(picture.rect->x + picture.rect->width) / static_cast<float>(atlas_.width);
    const float v1 =
        static_cast<float>(picture.rect->y + picture.rect->height) / static_cast<float>(atlas_.height);
    // The texture corners in the order top left, top right, bottom right, bottom left.
    std::array<SDL_FPoint, 4> uv{{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
    // The diagonal flip swaps top right with bottom left and has to come before the other two.
    // Diagonal then flip_x puts the picture's bottom left at the top left, a clockwise quarter
    // turn; the other order would turn it the other way.
    if (flips.diagonal) std::swap(uv[1], uv[3]);
    if (flips.flip_x) uv = {uv[1], uv[0], uv[3], uv[2]};
    if (flips.flip_y) uv = {uv[3], uv[2], uv[1], uv[0]};
    batch.add({corners, uv, color});
}

void SceneRenderer::draw_sprite(const SpriteRenderer& renderer, const WorldView& view, GeometryBatch& batch) {
    const SpriteView picture = sprite(renderer.sprite());
    // A picture without an atlas rectangle is skipped, before its frame is read.
    if (!picture.rect) return;
    const SpriteFrame& frame = *picture.frame;
    // Corners around the pivot in world units (the pivot is measured from the top left, y down).
    const float left = -frame.pivot.x / kWorldPixelsPerUnit;
    // A frame 32 pixels wide with its pivot at x 8 reaches 8 pixels left and 24 right of the
    // pivot, before the division into units.
    const float right = (static_cast<float>(frame.width) - frame.pivot.x) / kWorldPixelsPerUnit;
    const float top = frame.pivot.y / kWorldPixelsPerUnit;
    const float bottom = (frame.pivot.y - static_cast<float>(frame.height)) / kWorldPixelsPerUnit;
    // The sign and scale apply to offsets from the pivot, so a flipped sprite mirrors about its
    // pivot and not about the middle of its frame. The texture corners therefore need no flips
    // below.
    const float fx = (renderer.flip_x() ? -1.0f : 1.0f) * renderer.draw_scale();
    const float fy = (renderer.flip_y() ? -1.0f : 1.0f) * renderer.draw_scale();
    const Object& o = renderer.object();
    auto corner = [&](float x, float y) { return view.at(o.transform_point({x * fx, y * fy, 0.0f})); };
    add_picture(picture, {corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)},
                {}, to_sdl(renderer.color()), batch);
}

// Only the cells on screen are drawn, so a large map costs what the view shows.
void SceneRenderer::draw_tiles(const TileLayer& layer, const WorldView& view, GeometryBatch& batch) {
    const CellRange cells = visible_cells(layer, view.camera, view.space.size());
    const Object& o = layer.object();
    const Vec2 half{layer.tile_size().x * 0.5f, layer.tile_size().y * 0.5f};
    const SDL_Color color = to_sdl(Color{1.0f, 1.0f, 1.0f, layer.opacity()});
    for (int row = cells.first_row; row <= cells.last_row; ++row) {
        for (int column = cells.first_column; column <= cells.last_column; ++column) {
            const std::string* name = layer.sprite_at(column, row);
            // A null name marks a cell with nothing to draw.
            if (!name) continue;
            const SpriteView picture = sprite(*name);
            if (!picture.rect) continue;
            const Vec2 c = layer.cell_center(column, row);
            // Cells meet on whole pixels: at a render scale that puts a shared edge between
            // pixels, the rasteriser leaves a one-pixel seam of what lies below.
            auto corner = [&](float dx, float dy) {
                const SDL_FPoint p = view.at(o.transform_point({c.x + dx, c.y + dy, 0.0f}));
                // Two neighbours round the same edge alike: one at 100.4 becomes 100 for both.
                return SDL_FPoint{std::round(p.x), std::round(p.y)};
            };
            add_picture(picture,
                        {corner(-half.x, half.y), corner(half.x, half.y), corner(half.x, -half.y),
                         corner(-half.x, -half.y)},
                        layer.cell(column, row), color, batch);
        }
    }
}

void SceneRenderer::draw_light_map(const Camera& camera, const PixelRect& area, GeometryBatch& batch,
                                   const std::vector<Light2D*>& lights) {
    const Light2D* global = nullptr;
    std::vector<const Light2D*> points;
    for (const Light2D* light : lights) {
        // The first global light in tree order sets the ambient colour and later ones are ignored.
        if (light->kind() == LightKind::Global && !global) global = light;
        if (light->kind() == LightKind::Point && light->intensity() > 0.0f) points.push_back(light);
    }
    // Without a global light the ambient is white, which leaves the world as it is when
    // multiplied.
    const SDL_Color ambient = global ? to_sdl(scaled(global->color(), global->intensity())) : kWhite;
    // Tested on the converted bytes: a map that is white throughout would change no pixel, so the
    // whole pass is skipped.
    const bool unlit = points.empty() && ambient.r == 255 && ambient.g == 255 && ambient.b == 255;
    if (unlit) return;
    SDL_Texture* target = light_target(area);
    if (!target) return;
    // Waiting world quads belong to the frame; flushed after the switch of target, they would be
    // drawn into the light map.
    batch.flush();
    // The light map: the ambient colour with every point light added, multiplied over the world.
    SDL_Texture* frame = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ambient.r, ambient.g, ambient.b, 255);
    SDL_RenderClear(renderer_);
    batch.count_other_call();
    // The map is as large as the area but starts at 0,0, so lights keep their scale and lose only
    // the area's offset. The copy to dest puts that offset back.
    const WorldView view{camera, {{0, 0, area.width, area.height}}};
    // Overlapping lights add up, each channel stopping at 255.
    batch.use(glyph_texture_, SDL_BLENDMODE_ADD, view.space.whole());
    for (const Light2D* light : points) {
        add_light(batch, view.at(light->object().position()), light->inner_radius() * view.pixels_per_unit(),
                  light->outer_radius() * view.pixels_per_unit(),
                  to_sdl(scaled(light->color(), light->intensity())));
    }
    // The fans must reach the map before the target goes back to the frame.
    batch.flush();
    SDL_SetRenderTarget(renderer_, frame);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Multiplying scales each channel by the map: a world value of 200 under a map value of 128
    // becomes about 100.
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_MOD);
    const SDL_Rect dest{area.x, area.y, area.width, area.height};
    SDL_RenderCopy(renderer_, target, nullptr, &dest);
    batch.count_other_call();
}

// Each look is two fills of the world's area, drawn with the renderer's own blend modes: the
// software renderer used for screenshots blends plain fills, where it copies textured geometry.
void SceneRenderer::draw_looks(const PixelRect& area, GeometryBatch& batch,
                               const std::vector<ColorLook*>& looks) {
    if (looks.empty()) return;
    // The fills bypass the batch, so the world has to be in the frame before they tint it.
    batch.flush();
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    for (const ColorLook* look : looks) {
        // Multiply comes before add, and several looks stack in list order. A pixel of 200 with
        // multiply 128 and an opaque add of 20 goes to about 100, then 120; adding first would
        // give about 110.
        const SDL_Color m = to_sdl(look->multiply());
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
        SDL_SetRenderDrawColor(renderer_, m.r, m.g, m.b, 255);
        SDL_RenderFillRect(renderer_, &rect);
        const SDL_Color a = to_sdl(look->add());
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
        // Alpha is passed on here because additive blending uses it to weigh the added colour.
        SDL_SetRenderDrawColor(renderer_, a.r, a.g, a.b, a.a);
        SDL_RenderFillRect(renderer_, &rect);
        batch.count_other_call();
        batch.count_other_call();
    }
    // Fills made later without setting a mode would otherwise still be added to the frame.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

}  // namespace gb::sdl
