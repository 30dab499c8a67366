/*
 * Builds the rows of a settings page under a given panel, with places and looks from the layout
 * and clicks bound to a target's methods by name. Volumes makes the music row and then the effect
 * row through Meters and Arrow, and leaves the labels and meters in the settings object. Carousel
 * stands apart and makes only a clipped view.
 */
#include "game/scenes/settings_rows.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/foundation/audio_manager.h"
#include "game/scenes/scene_layout.h"
#include "game/title/volume_settings.h"

namespace gb::game {

gb::Button& SettingsRows::Arrow(const std::string& name, gb::Object& panel, gb::Component& target,
                                const char* method) const {
    gb::Button& arrow = layout_.ButtonNode(engine_, name, &panel);
    // Without an audio manager the arrow is silent but still calls its method.
    if (audio_) arrow.bind_click(*audio_, "BTN_Click");
    arrow.bind_click(target, method);
    layout_.Panel(engine_, name + "Icon", &arrow.object());
    return arrow;
}

std::vector<gb::Image*> SettingsRows::Meters(const std::string& prefix, gb::Object& panel, int count) const {
    const LayoutEntry row = layout_.Entry(prefix + "Row");
    const gb::Vec2 first = row.pos.value_or(gb::Vec2{});
    // With a row at x = 20 and a width of 30, meter 2 lands at 20 + 30 * 2 = 80. A row without a
    // size steps by 100.
    const float step = row.size.value_or(gb::Vec2{100.0f, 0.0f}).x;
    std::vector<gb::Image*> meters;
    for (int i = 0; i < count; ++i) {
        gb::Image& meter = layout_.Panel(engine_, prefix + std::to_string(i), &panel);
        // Replaces the position from the meter's own layout entry, so moving a meter means
        // changing the row entry.
        meter.object().rect()->anchored_position = {first.x + step * static_cast<float>(i), first.y};
        meters.push_back(&meter);
    }
    return meters;
}

void SettingsRows::Volumes(gb::Object& panel, gb::Component& target, VolumeSettings& settings) const {
    settings.m_BGMText = &layout_.Label(engine_, "BGMText", &panel);
    settings.m_BgmMaters = Meters("BgmMeter", panel, AudioManager::VOLUME_STEPS);
    Arrow("BgmLeftBtn", panel, target, "BTN_SND_BgmLeft");
    Arrow("BgmRightBtn", panel, target, "BTN_SND_BgmRigth");
    settings.m_SEText = &layout_.Label(engine_, "SEText", &panel);
    settings.m_SeMaters = Meters("SeMeter", panel, AudioManager::VOLUME_STEPS);
    Arrow("SeLeftBtn", panel, target, "BTN_SND_SeLeft");
    Arrow("SeRightBtn", panel, target, "BTN_SND_SeRigth");
}

gb::Object& SettingsRows::Carousel(const char* name, gb::Object& panel) const {
    gb::Object& view = layout_.Node(engine_, name, &panel);
    auto& clip = view.add_component<gb::ScrollView>();
    // With both directions off the view only clips.
    clip.set_vertical(false);
    clip.set_horizontal(false);
    return view;
}

}  // namespace gb::game
