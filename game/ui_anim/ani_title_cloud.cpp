#include "game/ui_anim/ani_title_cloud.h"

#include "engine/engine.h"

namespace gb::game {
namespace {

// A cloud on the canvas is placed by its anchored position, one in the world by its transform.
gb::Vec2 PlaceOf(const gb::Object& cloud) {
    if (const gb::RectTransform* rect = cloud.rect()) return rect->anchored_position;
    return cloud.local_position().xy();
}

void Place(gb::Object& cloud, gb::Vec2 at) {
    if (gb::RectTransform* rect = cloud.rect()) {
        rect->anchored_position = at;
        return;
    }
    cloud.set_local_position({at.x, at.y, cloud.local_position().z});
}

}  // namespace

void AniTitleCloud::Start() {
    if (!m_Cloud1 || !m_Cloud2) {
        gb::log::warning("AniTitleCloud on " + object().name() + " is missing a cloud");
        return;
    }
    m_InitPos = PlaceOf(*m_Cloud2);
    gb::Object* cloud1 = m_Cloud1;
    const gb::Vec2 from = PlaceOf(*cloud1);
    engine()
        .tweens()
        .to_float(
            *cloud1, cloud1, [from] { return from.x; },
            [cloud1, from](float x) {
                Place(*cloud1, {x, from.y});
            },
            m_MoveX, m_Speed)
        .ease(gb::Ease::Linear);
    DriftFromStart(*m_Cloud1, m_Speed);
    DriftFromStart(*m_Cloud2, 0.0f);
}

// Each pass begins at the start itself, so arriving and starting over is one step with no pause.
void AniTitleCloud::DriftFromStart(gb::Object& cloud, float delay) {
    gb::Object* c = &cloud;
    const gb::Vec2 start = m_InitPos;
    engine()
        .tweens()
        .to_float(
            cloud, c, [start] { return start.x; },
            [c, start](float x) {
                Place(*c, {x, start.y});
            },
            m_MoveX, 2.0f * m_Speed)
        .delay(delay)
        .ease(gb::Ease::Linear)
        .loops(gb::kEndless, gb::LoopType::Restart);
}

}  // namespace gb::game
