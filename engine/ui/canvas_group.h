#pragma once
// Fades a whole UI subtree: its alpha multiplies everything below it; a group that does not
// block input lets presses pass through its subtree to what lies beneath.
#include "engine/core/component.h"

namespace gb {

class CanvasGroup : public Component {
public:
    explicit CanvasGroup(float alpha = 1.0f) : Component("CanvasGroup") { set_alpha(alpha); }

    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void set_alpha(float alpha);
    bool blocks_input() const { return blocks_input_; }
    void set_blocks_input(bool on) { blocks_input_ = on; }

private:
    float alpha_ = 1.0f;
    bool blocks_input_ = true;
};

}  // namespace gb
