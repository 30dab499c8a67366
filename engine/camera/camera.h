#pragma once
// The orthographic camera that frames the world. Its size is half the view height in
// world units; the view is centred on the camera's position. Screen coordinates are
// pixels from the bottom-left corner of a screen of the given size, y up.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb {

class Camera : public Component {
public:
    Camera() : Component("Camera") {}

    float ortho_size() const { return ortho_size_; }
    // Sizes of 0 or less are ignored: the view would collapse.
    void set_ortho_size(float size);

    // What the view shows where the world draws nothing; black by default.
    Color background() const { return background_; }
    void set_background(Color color) { background_ = color; }

    // Both give the view centre for a screen without area.
    Vec2 world_to_screen(Vec3 world, Vec2 screen_size) const;
    Vec3 screen_to_world(Vec2 screen, Vec2 screen_size) const;

    void Awake() override;
    void OnDestroy() override;

private:
    float ortho_size_ = 5.0f;
    Color background_{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace gb
