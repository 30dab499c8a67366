#pragma once
// Draws the scene model through SDL_Renderer, so the software renderer works with no GPU:
// black bars, the world through the main camera (sprites by sorting layer and order, then
// lines and particles), its lights and colour looks, then the UI draw list on top. One
// texture holds every sprite and one every glyph, so a frame takes few draw calls.
#include <SDL.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/sprite_library.h"
#include "engine/world/tile_layer.h"
#include "platform/sdl/geometry_batch.h"
#include "platform/sdl/glyph_cache.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/world_parts.h"

namespace gb {
class Camera;
class ColorLook;
class Engine;
class Light2D;
class SpriteRenderer;
class TileLayer;
}  // namespace gb

namespace gb::sdl {

struct WorldView;

// UI art is drawn at six canvas units per art pixel (180 art pixels across the canvas).
inline constexpr float kUiUnitsPerArtPixel = 6.0f;
// World art: sixteen art pixels per world unit.
inline constexpr float kWorldPixelsPerUnit = 16.0f;

struct FrameStats {
    int draw_calls = 0;
    // The size the frame was drawn at before it was scaled up to the game area.
    int drawn_width = 0;
    int drawn_height = 0;
    double render_ms = 0.0;  // building and submitting the frame, not waiting for the display
};

class SceneRenderer {
public:
    // The sprites and the font outlive the renderer.
    SceneRenderer(SDL_Renderer* renderer, const SpriteLibrary& sprites, const BitmapFont& font);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the whole frame into the renderer's current target; the game fills `area`. Below
    // a render scale of 1 the frame is drawn at that fraction of the area and scaled up.
    FrameStats draw(Engine& engine, const PixelRect& area);

    // A picture by sprite name: its place in the sprite texture and its frame; null when unknown.
    struct SpriteView {
        const AtlasRect* rect = nullptr;
        const SpriteFrame* frame = nullptr;
    };
    SpriteView sprite(std::string_view name);

private:
    // Sprites, lines and particles, then the light map and the colour looks over them.
    void draw_world(Engine& engine, const PixelRect& area, GeometryBatch& batch);
    void fill_background(Color color, const PixelRect& area, GeometryBatch& batch);
    void draw_sprite(const SpriteRenderer& renderer, const WorldView& view, GeometryBatch& batch);
    void draw_tiles(const TileLayer& layer, const WorldView& view, GeometryBatch& batch);
    void add_picture(const SpriteView& picture, const std::array<SDL_FPoint, 4>& corners, TileCell flips,
                     SDL_Color color, GeometryBatch& batch) const;
    void draw_light_map(const Camera& camera, const PixelRect& area, GeometryBatch& batch,
                        const std::vector<Light2D*>& lights);
    void draw_looks(const PixelRect& area, GeometryBatch& batch, const std::vector<ColorLook*>& looks);
    void draw_ui(Engine& engine, const PixelRect& area, GeometryBatch& batch);
    void upload_glyphs();
    SDL_Texture* light_target(const PixelRect& area);
    void draw_game_area(Engine& engine, const PixelRect& area, GeometryBatch& batch);
    void draw_scaled(Engine& engine, const PixelRect& area, const PixelRect& drawn, GeometryBatch& batch);
    SDL_Texture* frame_target(const PixelRect& drawn);

    SDL_Renderer* renderer_;
    const SpriteLibrary& sprites_;
    GlyphCache glyphs_;
    Atlas atlas_;
    SDL_Texture* sprite_texture_ = nullptr;
    SDL_Texture* glyph_texture_ = nullptr;
    SDL_Texture* light_texture_ = nullptr;
    int light_width_ = 0;
    int light_height_ = 0;
    SDL_Texture* frame_texture_ = nullptr;
    int frame_width_ = 0;
    int frame_height_ = 0;
    WorldParts world_;
    std::set<std::string, std::less<>> reported_missing_;
};

}  // namespace gb::sdl
