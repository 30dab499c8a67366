#include "platform/sdl/scene_renderer.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/sdl/pixel_space.h"

namespace gb::sdl {
namespace {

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

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const SpriteLibrary& sprites, const BitmapFont& font)
    : renderer_(renderer), sprites_(sprites), glyphs_(font) {
    AtlasResult packed = pack_atlas(sprites_);
    if (packed.atlas) {
        atlas_ = std::move(*packed.atlas);
    } else if (!sprites_.sprites().empty()) {
        log::error("sprites cannot be packed, pictures draw as plain colour: " + packed.error);
    }
    if (atlas_.width > 0 && atlas_.height > 0) {
        sprite_texture_ = make_texture(renderer_, atlas_.width, atlas_.height, SDL_TEXTUREACCESS_STATIC);
        if (sprite_texture_)
            SDL_UpdateTexture(sprite_texture_, nullptr, atlas_.pixels.data(), atlas_.width * 4);
    }
    glyph_texture_ = make_texture(renderer_, kGlyphTextureSize, kGlyphTextureSize, SDL_TEXTUREACCESS_STATIC);
}

SceneRenderer::~SceneRenderer() {
    for (SDL_Texture* texture : {sprite_texture_, glyph_texture_, light_texture_}) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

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
    if (!glyph_texture_) return;
    for (const GlyphCache::Upload& upload : glyphs_.take_uploads()) {
        const SDL_Rect cell{upload.cell.x, upload.cell.y, kGlyphCell, kGlyphCell};
        SDL_UpdateTexture(glyph_texture_, &cell, upload.pixels.data(), kGlyphCell * 4);
    }
}

SDL_Texture* SceneRenderer::light_target(const PixelRect& area) {
    if (light_texture_ && light_width_ == area.width && light_height_ == area.height) return light_texture_;
    if (light_texture_) SDL_DestroyTexture(light_texture_);
    light_texture_ = make_texture(renderer_, area.width, area.height, SDL_TEXTUREACCESS_TARGET);
    light_width_ = area.width;
    light_height_ = area.height;
    return light_texture_;
}

FrameStats SceneRenderer::draw(Engine& engine, const PixelRect& area) {
    const Uint64 start = SDL_GetPerformanceCounter();
    GeometryBatch batch(renderer_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    batch.count_other_call();
    if (!area.empty()) {
        draw_world(engine, area, batch);
        draw_ui(engine, area, batch);
        batch.flush();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    const double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    return {batch.draw_calls(), ms};
}

}  // namespace gb::sdl
