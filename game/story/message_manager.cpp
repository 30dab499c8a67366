#include "game/story/message_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/engine.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/localize.h"

namespace gb::game {
namespace {

constexpr const char* BLANK = " ";

}  // namespace

MessageManager::MessageManager() : Component("MessageManager") {
    bind_method("PUB_MessageOff", [this] { PUB_MessageOff(); });
    bind_method("PUB_NameOff", [this] { PUB_NameOff(); });
}

void MessageManager::Start() {
    if (m_Text && !m_TextAnimatorPlayer) m_TextAnimatorPlayer = m_Text->object().get_component<gb::Typewriter>();
    if (m_MesWind) {
        if (const gb::RectTransform* rect = m_MesWind->rect()) m_Originpivot = rect->pivot;
        m_OriginScale = m_MesWind->local_scale();
    }
    if (m_Layout) m_Layout->set_preferred_size({0.0f, 0.0f});
    // Closed, the bubble is put away whole: its tail would show even at size 0.
    if (m_MesWind) m_MesWind->set_active(false);
    if (m_NameWind) m_NameWind->set_active(false);
}

void MessageManager::PUB_MessageOn(const gb::Object* tra, std::string_view key, bool FlagMiller,
                                   bool FlagChangePos, std::string_view addText) {
    if (m_Text) m_Text->set_text(BLANK);
    KillSizeTweens();
    line_ = Localize::GetMes(key);
    line_ += addText;
    m_Tra = tra;
    m_size = BUBBLE_SIZE;
    m_FlagMiller = FlagMiller;
    m_FlagChangePos = FlagChangePos;
    m_MessageOn = true;
    if (m_MesWind) m_MesWind->set_active(true);
    Follow();
    TweenSize(BUBBLE_SIZE, OPEN_TIME, [this] {
        if (m_TextAnimatorPlayer) m_TextAnimatorPlayer->show_text(line_);
    });
}

bool MessageManager::PUB_IsTyped() const {
    if (!m_MessageOn || line_.empty() || !m_Text || m_Text->text() != line_) return false;
    return !m_TextAnimatorPlayer || !m_TextAnimatorPlayer->is_typing();
}

void MessageManager::PUB_MessageOff() {
    KillSizeTweens();
    m_MessageOn = false;
    if (m_Text) m_Text->set_text(BLANK);
    line_.clear();
    TweenSize({0.0f, 0.0f}, CLOSE_TIME, [this] {
        if (m_MesWind) m_MesWind->set_active(false);
    });
    m_FlagMiller = false;
}

void MessageManager::PUB_NameOn(const gb::Object* tra, std::string_view name_key) {
    if (!tra || !m_NameWind) return;
    m_NamePos = tra->position() + gb::Vec3{0.0f, NAME_RAISE, 0.0f};
    PlaceAt(*m_NameWind, m_NamePos);
    if (m_NameText) m_NameText->set_text(Localize::Get(name_key));
    m_NameWind->set_active(true);
    m_NameOn = true;
}

void MessageManager::PUB_NameOff() {
    m_NameOn = false;
    if (m_NameWind) m_NameWind->set_active(false);
}

// The bubble keeps to its speaker; the label stays where it was opened and only moves with
// the camera while no bubble is open.
void MessageManager::FixedUpdate() {
    if (m_MessageOn) {
        Follow();
    } else if (m_NameOn && m_NameWind) {
        PlaceAt(*m_NameWind, m_NamePos);
    }
}

void MessageManager::Follow() {
    if (!m_MesWind || !m_Tra) return;
    PlaceAt(*m_MesWind, m_Tra->position());
    gb::RectTransform* rect = m_MesWind->rect();
    if (!rect) return;
    rect->anchored_position.y += m_size.y * 0.5f;
    const float speaker_x = rect->anchored_position.x;
    // A speaker near the screen's edge would push the bubble's far side off it: the bubble
    // opens on his other side when it fits there, and slides back inside when it fits nowhere.
    bool mirrored = m_FlagMiller;
    if (Overhang(*rect, speaker_x, mirrored) != 0.0f && Overhang(*rect, speaker_x, !mirrored) == 0.0f)
        mirrored = !mirrored;
    rect->anchored_position.x = SideOf(speaker_x, mirrored) - Overhang(*rect, speaker_x, mirrored);
    gb::Vec3 scale = m_MesWind->local_scale();
    scale.x = mirrored ? -std::fabs(scale.x) : std::fabs(scale.x);
    m_MesWind->set_local_scale(scale);
    if (m_Text) m_Text->object().set_local_scale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
}

float MessageManager::SideOf(float speaker_x, bool mirrored) const {
    const float shift = m_size.x / (m_FlagChangePos ? 3.0f : 2.0f);
    return speaker_x + (mirrored ? -shift : shift);
}

// How far the opened bubble on that side would reach past the screen's left edge (negative) or
// right edge (positive); zero when it stays whole on screen. A mirrored bubble is flipped about
// its pivot.
float MessageManager::Overhang(const gb::RectTransform& rect, float speaker_x, bool mirrored) const {
    const float width = m_size.x * std::fabs(m_MesWind->local_scale().x);
    const float before_pivot = (mirrored ? 1.0f - rect.pivot.x : rect.pivot.x) * width;
    const float to_canvas = gb::canvas_position(*m_MesWind).x - rect.anchored_position.x;
    const float left = SideOf(speaker_x, mirrored) + to_canvas - before_pivot;
    const float screen = engine().ui().canvas_size().x;
    if (left < 0.0f) return left;
    return std::max(left + width - screen, 0.0f);
}

void MessageManager::PlaceAt(gb::Object& ui, gb::Vec3 world) const {
    const gb::Camera* camera = engine().cameras().main_camera();
    if (!camera) return;
    const gb::UiSystem& system = engine().ui();
    gb::set_canvas_position(ui, system.screen_to_canvas(camera->world_to_screen(world, system.screen_size())));
}

void MessageManager::KillSizeTweens() {
    if (m_Layout) engine().tweens().kill(m_Layout);
}

void MessageManager::TweenSize(gb::Vec2 size, float seconds, std::function<void()> done) {
    if (!m_Layout) {
        if (done) done();
        return;
    }
    gb::LayoutElement* layout = m_Layout;
    gb::TweenHandle tween = engine().tweens().to_vec2(
        *this, layout, [layout] { return layout->preferred_size(); },
        [layout](gb::Vec2 v) { layout->set_preferred_size(v); }, size, seconds);
    if (done) tween.on_complete(std::move(done));
}

// Close-ups enlarge the bubble and lift it over the speaker's head; wide shots shrink it.
void MessageManager::PUB_ChangeMessageSize(bool flag, float orthographicSize, bool flagUpTimeChange) {
    if (!m_MesWind) return;
    float factor = 1.0f;
    float pivot_y = m_Originpivot.y;
    if (flag) {
        pivot_y = 0.0f;
        if (orthographicSize == UP_OrthographicSize) {
            factor = 1.5f;
            pivot_y = -0.2f;
        } else if (orthographicSize == UP_L_OrthographicSize) {
            factor = 1.5f;
            pivot_y = -1.0f;
        } else if (orthographicSize == OUT_SS_OrthographicSize) {
            factor = 0.9f;
        }
    }
    const float seconds = flagUpTimeChange ? ZOOM_TIME_SLOW : ZOOM_TIME;
    gb::TweenSystem& tweens = engine().tweens();
    // The x scale's sign belongs to the mirroring, which Follow keeps.
    const float sign = m_MesWind->local_scale().x < 0.0f ? -1.0f : 1.0f;
    tweens.scale(*m_MesWind, {sign * m_OriginScale.x * factor, m_OriginScale.y * factor, m_OriginScale.z}, seconds);
    tweens.pivot(*m_MesWind, {m_Originpivot.x, pivot_y}, seconds);
}

}  // namespace gb::game
