/*
 * Builds the stage name banner under the HUD as a tag that carries the view component, with the
 * clipped name and the line as its children, and links the view and the UI controller to each
 * other.
 */
#include "game/scenes/stage_name_banner.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/field/game_ui_controller.h"
#include "game/scenes/scene_layout.h"
#include "game/world/stage_name_view.h"

namespace gb::game {

StageNameView& BuildStageNameView(gb::Engine& engine, const SceneLayout& layout, gb::Object& hud,
                                  GameUiController& ui) {
    gb::Object& tag = layout.Node(engine, std::string(StageNameView::OBJECT_NAME), &hud);
    auto& view = tag.add_component<StageNameView>();
    gb::Object& clip = layout.Node(engine, "StageNameClip", &tag);
    // The strip hides the name until it slides up into it.
    auto& window = clip.add_component<gb::ScrollView>();
    window.set_vertical(false);
    window.set_horizontal(false);
    view.m_NameRect = &layout.Panel(engine, "StageNameRect", &clip).object();
    // The label is a child of the name panel, so m_NameRect must be set first, and moving it
    // carries the text along.
    view.m_STName = &layout.Label(engine, "StageNameText", view.m_NameRect);
    // Hangs on the tag and not on the clip, so the strip does not cut it.
    view.m_Line = &layout.Panel(engine, "StageNameLine", &tag);
    view.m_GameUiController = &ui;
    ui.m_StageNameView = &view;
    return view;
}

}  // namespace gb::game
