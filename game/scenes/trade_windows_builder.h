#pragma once
// What the builders of the trade, workshop and service windows start from: the engine, the
// layout of their file, the field controller, the quantity arrows of the settings rows, and
// the window parts on a canvas of their own over the field.
#include <string_view>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "game/scenes/scene_layout.h"
#include "game/scenes/settings_rows.h"
#include "game/scenes/window_parts.h"

namespace gb::game {

class AudioManager;
class GameUiController;

class TradeWindowsBuilder {
protected:
    TradeWindowsBuilder(gb::Engine& engine, GameUiController& ui, AudioManager& audio, std::string_view layout_file,
                        std::string_view canvas)
        : engine_(engine),
          layout_(SceneLayout::Load(engine.resources(), layout_file)),
          ui_(ui),
          audio_(audio),
          rows_(engine, layout_, &audio),
          parts_(engine, layout_, audio, CanvasRoot(engine, canvas, TRADE_CANVAS_ORDER)) {}

    gb::Image& Picture(std::string_view name, gb::Object& parent) { return layout_.Panel(engine_, name, &parent); }
    gb::Object& Paper(std::string_view name, gb::Object& parent) { return Picture(name, parent).object(); }
    gb::Text& Label(std::string_view name, gb::Object& parent) { return parts_.Label(name, parent); }

    gb::Engine& engine_;
    SceneLayout layout_;
    GameUiController& ui_;
    AudioManager& audio_;
    SettingsRows rows_;
    WindowParts parts_;
};

}  // namespace gb::game
