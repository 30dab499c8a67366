/*
 * Owns the textures of a frame and runs its outer sequence: clear to black, draw the world, then
 * the UI, and flush the batch. Sprites are packed and uploaded once at construction, while glyph
 * cells are uploaded as they come into use. A render scale below 1 sends the same drawing through
 * a smaller target texture that is then stretched over the game area. The light and frame targets
 * are kept between frames and remade when their size changes.
 */
#include "platform/sdl/scene_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/sdl/pixel_space.h"

namespace gb::sdl {
namespace {

// Returns null after logging when SDL cannot make the texture; the callers here carry on without
// it.
SDL_Texture* make_texture(SDL_Renderer* renderer, int width, int height, int access) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!texture) {
        log::error(std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    // Pixel art: no blur anywhere.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// The area the frame is drawn in at a render scale: at the origin of its own target.
PixelRect drawn_area(const PixelRect& area, float scale) {
    // At full scale the area keeps its offset in the window. At 0.75, an area 540 wide and 960
    // high becomes 405 x 720 at 0, 0, since the bars are not part of the small target.
    if (scale >= 1.0f) return area;
    const auto shrink = [scale](int pixels) {
        // Adding 0.5 rounds to the nearest pixel, and the minimum of 1 keeps the texture size
        // valid at tiny scales.
        return std::max(1, static_cast<int>(static_cast<float>(pixels) * scale + 0.5f));
    };
    return {0, 0, shrink(area.width), shrink(area.height)};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const SpriteLibrary& sprites, const BitmapFont& font)
    : renderer_(renderer), sprites_(sprites), glyphs_(font) {
    AtlasResult packed = pack_atlas(sprites_);
    if (packed.atlas) {
        atlas_ = std::move(*packed.atlas);
    } else if (!sprites_.sprites().empty()) {
        // An empty library is no error, so a failed packing is logged only when there were sprites
        // to pack.
        log::error("sprites cannot be packed, pictures draw as plain colour: " + packed.error);
    }
    // Without a packed atlas there is no sprite texture, and sprite() then gives an empty view for
    // every name.
    if (atlas_.width > 0 && atlas_.height > 0) {
        sprite_texture_ = make_texture(renderer_, atlas_.width, atlas_.height, SDL_TEXTUREACCESS_STATIC);
        if (sprite_texture_)
            SDL_UpdateTexture(sprite_texture_, nullptr, atlas_.pixels.data(), atlas_.width * 4);
    }
    glyph_texture_ = make_texture(renderer_, kGlyphTextureSize, kGlyphTextureSize, SDL_TEXTUREACCESS_STATIC);
}

// The SDL renderer must still be alive here, because destroying it also frees its textures.
SceneRenderer::~SceneRenderer() {
    for (SDL_Texture* texture : {sprite_texture_, glyph_texture_, light_texture_, frame_texture_}) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

// Gives a view only when the atlas place, the frame and the texture all exist, so callers never
// get half of one. Each missing name is logged once rather than every frame; an empty name is not
// logged.
SceneRenderer::SpriteView SceneRenderer::sprite(std::string_view name) {
    SpriteView view{atlas_.find(name), sprites_.sprite(name)};
    if (view.rect && view.frame && sprite_texture_) return view;
    if (!name.empty() && !reported_missing_.contains(name)) {
        reported_missing_.emplace(name);
        log::warning("no sprite named " + std::string(name) + ", drawn as plain colour");
    }
    return {};
}

void SceneRenderer::upload_glyphs() {
    // Returning before take_uploads leaves the waiting cells untouched.
    if (!glyph_texture_) return;
    for (const GlyphCache::Upload& upload : glyphs_.take_uploads()) {
        const SDL_Rect cell{upload.cell.x, upload.cell.y, kGlyphCell, kGlyphCell};
        // The last argument is the length of a pixel row in bytes: 16 pixels of 4 bytes, 64.
        SDL_UpdateTexture(glyph_texture_, &cell, upload.pixels.data(), kGlyphCell * 4);
    }
}

// The returned texture stays owned by the renderer and is valid until a call with another size.
// After a failed creation the pointer is null, so the next call tries again.
SDL_Texture* SceneRenderer::light_target(const PixelRect& area) {
    if (light_texture_ && light_width_ == area.width && light_height_ == area.height) return light_texture_;
    if (light_texture_) SDL_DestroyTexture(light_texture_);
    light_texture_ = make_texture(renderer_, area.width, area.height, SDL_TEXTUREACCESS_TARGET);
    light_width_ = area.width;
    light_height_ = area.height;
    return light_texture_;
}

SDL_Texture* SceneRenderer::frame_target(const PixelRect& drawn) {
    if (frame_texture_ && frame_width_ == drawn.width && frame_height_ == drawn.height) return frame_texture_;
    if (frame_texture_) SDL_DestroyTexture(frame_texture_);
    frame_texture_ = make_texture(renderer_, drawn.width, drawn.height, SDL_TEXTUREACCESS_TARGET);
    // The finished frame must replace what lies under it; with blending, any alpha below 1 left in
    // the target would let the black clear through.
    if (frame_texture_) SDL_SetTextureBlendMode(frame_texture_, SDL_BLENDMODE_NONE);
    frame_width_ = drawn.width;
    frame_height_ = drawn.height;
    return frame_texture_;
}

void SceneRenderer::draw_game_area(Engine& engine, const PixelRect& area, GeometryBatch& batch) {
    draw_world(engine, area, batch);
    draw_ui(engine, area, batch);
    // Submits what is still batched while the current render target is set; draw_scaled relies on
    // this before it switches back.
    batch.flush();
}

// Fixed-resolution scaling: the frame is drawn small into its own target, then copied up
// over the game area pixel for pixel (nearest neighbour, as every texture here).
void SceneRenderer::draw_scaled(Engine& engine, const PixelRect& area, const PixelRect& drawn,
                                GeometryBatch& batch) {
    SDL_Texture* target = frame_target(drawn);
    // Remembered because the frame may be going to a target of the caller's, not to the window.
    SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
    if (!target || SDL_SetRenderTarget(renderer_, target) != 0) {
        // Without a usable small target the frame is drawn directly at full size instead of being
        // lost.
        draw_game_area(engine, area, batch);
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The target is reused, so it still holds the previous frame.
    SDL_RenderClear(renderer_);
    // Drawn with the small rectangle, whose origin is 0, 0; the window offset comes in only with
    // the copy below.
    draw_game_area(engine, drawn, batch);
    SDL_SetRenderTarget(renderer_, screen);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect dest{area.x, area.y, area.width, area.height};
    SDL_RenderCopy(renderer_, target, nullptr, &dest);
    // The copy bypasses the batch, so it is added to the draw call count by hand.
    batch.count_other_call();
}

FrameStats SceneRenderer::draw(Engine& engine, const PixelRect& area) {
    const Uint64 start = SDL_GetPerformanceCounter();
    GeometryBatch batch(renderer_);
    // A clip left set by earlier drawing must not limit this frame.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    batch.count_other_call();
    const PixelRect drawn = drawn_area(area, engine.device().render_scale());
    // With no game area the frame is just the black clear.
    if (!area.empty()) {
        if (drawn == area)
            draw_game_area(engine, area, batch);
        else
            draw_scaled(engine, area, drawn, batch);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    const double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    return {batch.draw_calls(), drawn.width, drawn.height, ms};
}

}  // namespace gb::sdl
