#pragma once
// One of the field's two button bars (move mode, fish mode). Switching modes folds one bar's
// side columns toward the middle and unfolds the other's: the left column slides by a
// distance in x, the right column by the same distance the other way.
#include <functional>
#include <vector>

namespace gb {
class Object;
}

namespace gb::game {

struct FieldButtonBar {
    static constexpr float SLIDE_X = 230.0f;
    static constexpr float SLIDE_TIME = 0.3f;

    gb::Object* m_Root = nullptr;
    // Top first, then bottom.
    std::vector<gb::Object*> m_Left;
    std::vector<gb::Object*> m_Right;

    void SetShown(bool shown) const;
    // Left buttons by +dx, right ones by -dx, over SLIDE_TIME; `done` runs when the
    // right-bottom slide completes (at once when the bar has no right column).
    void Slide(float dx, std::function<void()> done) const;
    // The same without animation, for placing a bar folded at start.
    void Shift(float dx) const;
};

}  // namespace gb::game
