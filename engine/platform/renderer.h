#pragma once
// What a back end implements to show a frame of the scene.
namespace gb {

class Engine;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(Engine& engine) = 0;
};

}  // namespace gb
