/*
 * Shows a place name as a timed banner. The entry points turn an island or an area into a name,
 * PUB_Show drops a repeat of the last one and waits out a loading cover, and Banner then restarts
 * the line and label animation from its resting state. Battle titles go straight to Banner, so
 * they neither wait nor change the remembered name.
 */
#include "game/world/stage_name_view.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/localize.h"

namespace gb::game {

StageNameView::StageNameView() : Component("StageNameView") {
    bind_method_int("PUB_AreaSenser", [this](int name) { PUB_AreaSenser(static_cast<EN_STAGE_NAME>(name)); });
    bind_method("PUB_ClearAreaidx", [this] { PUB_ClearAreaidx(); });
    bind_method_int("PUB_IslandShow",
                    [this](int island) { PUB_IslandShow(static_cast<EN_ISLANDNUM>(island), false, false); });
}

void StageNameView::Start() {
    if (m_Line) m_Line->set_fill_amount(0.0f);
    if (m_STName) m_STName->set_text({});
    if (m_NameRect && m_NameRect->rect()) m_NameRect->rect()->anchored_position = m_InitPos;
}

void StageNameView::PUB_IslandShow(EN_ISLANDNUM island, bool FlagLoad, bool APPWake) {
    m_FlagLoad = FlagLoad;
    m_APPWake = APPWake;
    // The first hole is part of the first island.
    if (island == EN_ISLANDNUM::AREA_G_DOUKUTU_FIRST) island = EN_ISLANDNUM::FIRSTISLAND;
    // A negative value becomes a huge index in this cast, so the single bound test below rejects
    // both ends of the range.
    const auto index = static_cast<size_t>(island);
    if (index >= String_EN_ISLANDNUM.size()) return;  // no island, no name
    PUB_Show(String_EN_ISLANDNUM[index]);
}

void StageNameView::PUB_Show(EN_STAGE_NAME name) {
    if (name == m_OLD_DispName) return;  // the same name never shows twice in a row
    m_OLD_DispName = name;
    const float wait = WaitingTime();
    engine().tweens().wait(*this, wait).on_complete([this, name] { Banner(Localize::Get(name)); });
}

void StageNameView::PUB_OtherShow(EN_STAGE_NAME name, bool FlagLoad) {
    m_FlagLoad = FlagLoad;
    PUB_Show(name);
}

void StageNameView::PUB_AreaSenser(EN_STAGE_NAME name) {
    // Clearing the index lets the same area pass this test again, but PUB_Show still drops its
    // name if it was the last one shown.
    if (static_cast<int32_t>(name) == m_AreaIdx) return;
    m_AreaIdx = static_cast<int32_t>(name);
    PUB_Show(name);
}

void StageNameView::PUB_VSShow(EN_VS_NAME name) {
    Banner(Localize::Get(name));
}

float StageNameView::WaitingTime() {
    float wait = 0.0f;
    if (!m_FlagLoad || !m_GameUiController) return wait;
    m_FlagLoad = false;
    wait = m_GameUiController->PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_FIN);
    if (m_APPWake) {
        m_APPWake = false;
        wait -= m_GameUiController->PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_APPWAKE);
    }
    // A finish time of 2 with a wake time of 3 would give -1; it is held at 0 so the banner starts
    // at once.
    return wait > 0.0f ? wait : 0.0f;
}

void StageNameView::Banner(const std::string& text) {
    if (!m_Line || !m_STName || !m_NameRect) return;
    gb::TweenSystem& tweens = engine().tweens();
    // Tweens left from an earlier banner would go on writing over the values reset below, so they
    // are stopped first.
    tweens.kill(m_Line);
    tweens.kill_all_of(*m_NameRect);
    m_NameRect->rect()->anchored_position = m_InitPos;
    m_Line->set_fill_amount(0.0f);
    m_STName->set_text(text);
    gb::Image* line = m_Line;
    auto fill = [&tweens, this, line](float to, float seconds, float delay) {
        tweens
            .to_float(
                *this, line, [line] { return line->fill_amount(); },
                [line](float f) { line->set_fill_amount(f); }, to, seconds)
            .delay(delay);
    };
    // Timeline in seconds: the line fills from 0 to 0.5, the name slides in from 0.5 to 0.8 and
    // out from 1.5 to 1.8, then the line empties until 2.1.
    fill(1.0f, LINE_FILL_TIME, 0.0f);
    tweens.anchor_move_y(*m_NameRect, 0.0f, SLIDE_TIME).delay(NAME_IN_AT);
    tweens.anchor_move_y(*m_NameRect, m_InitPos.y, SLIDE_TIME).delay(NAME_OUT_AT);
    fill(0.0f, SLIDE_TIME, LINE_EMPTY_AT);
}

}  // namespace gb::game
