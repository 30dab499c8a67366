/*
 * Builds the lock pad under the HUD as a hidden panel carrying the MainLockChestCross component,
 * and returns that component. Each numbered button passes its index, counted from 0, to
 * BTN_UnLock, while the face shows the index plus one.
 */
#include "game/scenes/lock_pad_scene.h"

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/scenes/scene_layout.h"
#include "game/world/main_lock_chest_cross.h"

namespace gb::game {
namespace {

constexpr float BUTTON_SPACING = 300.0f;  // canvas pixels between button centres
constexpr float PAD_CENTRE_Y = 150.0f;

}  // namespace

MainLockChestCross& BuildLockPad(gb::Engine& engine, const SceneLayout& layout, gb::Object& hud) {
    gb::Object& root = layout.Panel(engine, "LockWindow", &hud).object();
    auto& pad = root.add_component<MainLockChestCross>();
    pad.m_ThisWind = &root;
    // The click handlers hold the pad weakly: a click after the pad is gone does nothing, and the
    // handlers do not keep it alive.
    std::weak_ptr<gb::Component> weak = pad.weak_from_this();
    for (int i = 0; i < MainLockChestCross::LOCK_BUTTONS; ++i) {
        gb::Button& button = layout.ButtonNode(engine, "LockBtn", &root);
        button.object().set_name("LockBtn" + std::to_string(i));
        // Buttons 0 1 over 2 3, numbered from 1 on their faces.
        const float column = static_cast<float>(i % 2) - 0.5f;
        // Button 1 gets column 0.5 and row -0.5, so it sits at (150, 300); button 2 gets -0.5 and
        // 0.5, so it sits at (-150, 0).
        const float row = static_cast<float>(i / 2) - 0.5f;
        button.object().rect()->anchored_position = {column * BUTTON_SPACING, PAD_CENTRE_Y - row * BUTTON_SPACING};
        layout.Label(engine, "LockBtnText", &button.object()).set_text(std::to_string(i + 1));
        button.on_click().add(
            [weak, i] {
                if (auto locked = weak.lock()) locked->call_method("BTN_UnLock", i);
            },
            "MainLockChestCross.BTN_UnLock(" + std::to_string(i) + ")");
    }
    gb::Button& close = layout.ButtonNode(engine, "LockCloseBtn", &root);
    close.bind_click(pad, "BTN_Close");
    pad.m_ClosebtnText = &layout.Label(engine, "LockCloseText", &close.object());
    root.set_active(false);
    return pad;
}

}  // namespace gb::game
