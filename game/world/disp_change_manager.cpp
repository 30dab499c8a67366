/*
 * Advances the clock by a delayed call that re-arms itself, and turns hour changes into a day or
 * night look. The sixth ten-minute step rolls the hour, which passes through
 * Change_TimeANDMornigNight to be saved and to update m_FlagNIGHT. If the look must change, a
 * second delayed call applies it, so the flag runs ahead of the scene by LOOK_DELAY. Names given
 * to Invoke must match those bound in the constructor.
 */
#include "game/world/disp_change_manager.h"

#include "engine/core/object.h"
#include "engine/render/light_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/common.h"
#include "game/foundation/enum_names.h"
#include "game/title/load_manager.h"

namespace gb::game {
namespace {

std::string SubmarinKey() {
    return std::string(NameOf(Common::EN_STR_KEY_SUBEV::KEY_EVSUB_CP4_MAKESUBMARIN));
}

}  // namespace

DispChangeManager::DispChangeManager() : Component("DispChangeManager") {
    bind_method("UPD_GameTime_TENMIN", [this] { UPD_GameTime_TENMIN(); });
    bind_method("Delay_Change_TimeANDMornigNight", [this] { Delay_Change_TimeANDMornigNight(); });
    bind_method("PUB_PlayMusic", [this] { PUB_PlayMusic(); });
    bind_method("PUB_PlayStop2Play", [this] { PUB_PlayStop2Play(); });
    bind_method_int("PUB_Set_Flag_StopTime", [this](int stop) { PUB_Set_Flag_StopTime(stop != 0); });
}

void DispChangeManager::Start() {
    FindNightLights();
    m_GameTime = Common::Get_SlotIndex(Common::KEY_GAMETIME, DEFAULT_HOUR, MAXTIME);
    m_GameTime_min = Common::Get_SlotIndex(Common::KEY_GAMETIME_TENMIN, 0, TENMIN_PER_HOUR);
    // The second flag forces the look on even if the loaded hour is on the same side of the day as
    // m_FlagNIGHT's initial value; the first leaves out the black cover.
    Change_TimeANDMornigNight(true, true);
    // 60 / 6 gives 10 seconds between ticks.
    m_TIME_TENMIN = TIME_HOUR / TENMIN_PER_HOUR;
    UpdTimeText();
    Invoke("UPD_GameTime_TENMIN", FIRST_TICK);
}

// Point lights here are always full circles, so finding them is all the start has to do.
void DispChangeManager::FindNightLights() {
    if (!m_NightLight) return;
    auto light = [this](const char* name) {
        gb::Object* child = m_NightLight->child(name);
        return child ? child->get_component<gb::Light2D>() : nullptr;
    };
    m_WhiteBig = light("WhiteBig");
    m_WhiteSmall = light("WhiteSmall");
    m_Blue = light("Blue");
}

void DispChangeManager::UPD_GameTime_TENMIN() {
    // Re-armed before the stop check, so a stopped clock keeps ticking idly and resumes by itself
    // once the flag clears.
    Invoke("UPD_GameTime_TENMIN", m_TIME_TENMIN);
    if (m_Flag_StopTime) return;
    if (++m_GameTime_min < TENMIN_PER_HOUR) {
        UpdTimeText();
    } else {
        // After 9:50 the count reaches 6, so it returns to 0 and the hour becomes 10.
        m_GameTime_min = 0;
        UPD_GameTime();
    }
    Common::Set_SlotInt(Common::KEY_GAMETIME_TENMIN, m_GameTime_min);
}

void DispChangeManager::UPD_GameTime() {
    if (m_Flag_StopTime) return;
    m_GameTime = (m_GameTime + 1) % MAXTIME;
    UpdTimeText();
    Change_TimeANDMornigNight(false, false);
}

// The ten-minute count is kept: setting hour 12 at 9:30 gives 12:30. FlagAnten forces the cover
// and a fresh look even without a change between day and night.
void DispChangeManager::PUB_Set_GameTime(int32_t IdxSetTime, bool FlagAnten, bool /*FlagAntenNONE*/) {
    if (IdxSetTime < 0 || IdxSetTime >= MAXTIME) return;  // no such hour
    m_GameTime = IdxSetTime;
    UpdTimeText();
    Change_TimeANDMornigNight(false, FlagAnten);
}

void DispChangeManager::Change_TimeANDMornigNight(bool flagStart, bool flagDispmove) {
    Common::Set_SlotInt(Common::KEY_GAMETIME, m_GameTime);
    const bool night = IsNightHour(m_GameTime);
    const bool changed = night != m_FlagNIGHT;
    m_FlagNIGHT = night;
    DelayFlag = !night;
    // From 18 to 19 the night flag flips and the look is scheduled; from 19 to 20 nothing more
    // happens unless the caller forces it.
    if (!changed && !flagDispmove) return;
    Invoke("Delay_Change_TimeANDMornigNight", LOOK_DELAY);
    if (!flagStart && m_LoadManager) m_LoadManager->PUB_DispMoveImage(COVER_TIME, false);
}

void DispChangeManager::Delay_Change_TimeANDMornigNight() {
    if (!m_NoneMusicChange) PUB_PlayStop2Play();
    // DelayFlag is read now, not when the call was scheduled, so a later hour change within the
    // delay decides the look.
    ApplyLook(DelayFlag);
    if (DelayFlag && Common::Get_SlotInt(SubmarinKey(), 0) == SUBMARIN_WAITING)
        Common::Set_SlotInt(SubmarinKey(), SUBMARIN_MORNING);
    // The music is held back for one look change only.
    m_NoneMusicChange = false;
}

void DispChangeManager::ApplyLook(bool morning) {
    if (m_GlobalLight2D) m_GlobalLight2D->set_color(morning ? COLOR_MORNING : COLOR_NIGHT);
    if (m_GlobalVolume_Morning) m_GlobalVolume_Morning->set_active(morning);
    if (m_GlobalVolume_Night) m_GlobalVolume_Night->set_active(!morning);
    if (m_NightLight) m_NightLight->set_active(!morning);
    if (m_DayControlImg) m_DayControlImg->set_sprite(morning ? m_MorningSprite : m_NightSprite);
}

// Only the three volumes are swapped on the way in; the way back goes through ApplyLook, which
// takes the current side of the day from m_FlagNIGHT.
void DispChangeManager::PUB_CHANGEKAISOU(bool FlagChange) {
    if (FlagChange) {
        if (m_GlobalVolume_Morning) m_GlobalVolume_Morning->set_active(false);
        if (m_GlobalVolume_Night) m_GlobalVolume_Night->set_active(false);
        if (m_GlobalVolume_KAISOU) m_GlobalVolume_KAISOU->set_active(true);
        return;
    }
    if (m_GlobalVolume_KAISOU) m_GlobalVolume_KAISOU->set_active(false);
    ApplyLook(!m_FlagNIGHT);
}

void DispChangeManager::PUB_PlayMusic() {
    if (m_Audio) m_Audio->PUB_PlayBGM(m_FlagNIGHT ? EN_BGM::E02_PM_MAP : EN_BGM::E01_AM_MAP, 1.0f);
}

void DispChangeManager::PUB_PlayStop2Play() {
    if (m_Audio) m_Audio->PUB_Stop2PlayBGM(m_FlagNIGHT ? EN_BGM::E02_PM_MAP : EN_BGM::E01_AM_MAP, 1.0f);
}

// The hour must be 0 to 23, as it indexes Str_Time. Hour 19 with step 3 reads "7:30pm".
std::string DispChangeManager::TimeLabel(int hour, int tenmin) {
    const bool am = !IsNightHour(hour);
    return std::string(Str_Time[static_cast<size_t>(hour)]) + ":" + std::to_string(tenmin) + "0" +
           (am ? "am" : "pm");
}

void DispChangeManager::UpdTimeText() {
    // While stopped the label keeps its text, even if the hour is set from outside; the next
    // running tick refreshes it.
    if (m_Flag_StopTime || !m_Time) return;
    m_Time->set_text(TimeLabel(m_GameTime, m_GameTime_min));
}

}  // namespace gb::game
