#pragma once
// The game's clock: a 24-hour day in ten-minute steps, one game hour a minute. It shows and
// saves the time and switches the scene between its day and night look at 7:00 and 19:00
// (light, colour look, night lights, indicator, field music), behind a short black cover.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/menus/day_clock.h"

namespace gb {
class Image;
class Light2D;
class Object;
class Text;
}  // namespace gb

namespace gb::game {

class AudioManager;
class LoadManager;

class DispChangeManager : public gb::Component, public DayClock {
public:
    static constexpr float TIME_HOUR = 60.0f;
    static constexpr float FIRST_TICK = 10.0f;
    static constexpr float LOOK_DELAY = 0.5f;
    static constexpr float COVER_TIME = 1.0f;
    static constexpr int CHANGE_MORNING = 7;
    static constexpr int CHANGE_NIGHT = 19;
    static constexpr int MAXTIME = 24;
    static constexpr int TENMIN_PER_HOUR = 6;
    static constexpr int DEFAULT_HOUR = 7;
    static constexpr gb::Color COLOR_MORNING{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr gb::Color COLOR_NIGHT{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr std::array<std::string_view, MAXTIME> Str_Time{
        "12", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
        "12", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    // The story's side-event value that the next morning turns into "done".
    static constexpr int SUBMARIN_WAITING = 1;
    static constexpr int SUBMARIN_MORNING = 100;

    DispChangeManager();

    // Scene data.
    gb::Light2D* m_GlobalLight2D = nullptr;
    gb::Object* m_GlobalVolume_Morning = nullptr;
    gb::Object* m_GlobalVolume_Night = nullptr;
    gb::Object* m_GlobalVolume_KAISOU = nullptr;
    gb::Object* m_NightLight = nullptr;
    gb::Image* m_DayControlImg = nullptr;  // the indicator: the sun by day, the moon by night
    std::string m_MorningSprite, m_NightSprite;
    gb::Text* m_Time = nullptr;
    AudioManager* m_Audio = nullptr;
    LoadManager* m_LoadManager = nullptr;

    // Found under m_NightLight at start.
    gb::Light2D* m_WhiteBig = nullptr;
    gb::Light2D* m_WhiteSmall = nullptr;
    gb::Light2D* m_Blue = nullptr;

    bool m_Flag_StopTime = false;
    float m_TIME_TENMIN = TIME_HOUR / TENMIN_PER_HOUR;
    int m_GameTime = 9;
    int m_GameTime_min = 0;
    bool m_FlagNIGHT = false;
    bool DelayFlag = true;  // the look to apply: true day, false night
    bool m_NoneMusicChange = false;

    void Start() override;

    void PUB_Set_GameTime(int32_t IdxSetTime, bool FlagAnten, bool FlagAntenNONE) override;
    bool PUB_IsNight() const override { return m_FlagNIGHT; }
    // The story engine stops the clock while it holds the joystick, and runs it again after.
    void PUB_Set_Flag_StopTime(bool Setflag) { m_Flag_StopTime = Setflag; }
    bool PUB_Get_m_FlagNIGHT() const { return m_FlagNIGHT; }
    void PUB_CHANGEKAISOU(bool FlagChange);
    void PUB_PlayMusic();
    void PUB_PlayStop2Play();
    void PUB_Set_NoneMusicChange(bool set) { m_NoneMusicChange = set; }

    // "9:30am"; hours 7 to 18 read am, the others pm, as the game always showed them.
    static std::string TimeLabel(int hour, int tenmin);
    static bool IsNightHour(int hour) { return hour < CHANGE_MORNING || hour >= CHANGE_NIGHT; }

private:
    void UPD_GameTime_TENMIN();
    void UPD_GameTime();
    void Change_TimeANDMornigNight(bool flagStart, bool flagDispmove);
    void Delay_Change_TimeANDMornigNight();
    void ApplyLook(bool morning);
    void UpdTimeText();
    void FindNightLights();
};

}  // namespace gb::game
