#pragma once
// Collects textured, vertex-coloured triangles and hands them to SDL in as few calls as
// possible: quads that share a texture, a blend mode and a clip rectangle go out together.
// Everything sits in drawable pixels (top-left origin, y down).
#include <SDL.h>

#include <array>
#include <optional>
#include <vector>

namespace gb::sdl {

struct Quad {
    std::array<SDL_FPoint, 4> corners;  // around the quad, either way round
    std::array<SDL_FPoint, 4> uv;       // normalised texture coordinates of the same corners
    SDL_Color color{255, 255, 255, 255};
};

class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Switching texture, blend or clip sends what was collected first.
    void use(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& clip);
    void add(const Quad& quad);
    // A triangle with its own corner colours (lights fade across them).
    void add_triangle(const std::array<SDL_Vertex, 3>& corners);
    void flush();

    int draw_calls() const { return draw_calls_; }
    // Draw calls made outside the batch (clears, copies, fills), for the frame's count.
    void count_other_call() { ++draw_calls_; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    SDL_Rect clip_{};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int draw_calls_ = 0;
};

}  // namespace gb::sdl
