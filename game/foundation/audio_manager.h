#pragma once
// Music and sound effects of a scene: four sources (music, one-shot effects, the
// footstep loop and the rod loop) and the two volume settings in steps of a fifth.
// Music changes pass through silence with fades that run in real time, so they
// also work while the game is paused.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/tween/tween_handle.h"
#include "game/foundation/sound_ids.h"

namespace gb::game {

class AudioManager : public gb::Component {
public:
    static constexpr int VOLUME_STEPS = 5;
    static constexpr float BGM_FADE_TIME = 0.8f;

    AudioManager();

    void Start() override;

    void PUB_ChangeBGM(int pw);
    void PUB_ChangeSE(int pw);
    void PUB_PlaySE(EN_SE se, float vol);
    void BTN_Click();
    void BTN_Back();
    void BTN_MeterRight2Left(bool right);
    void PUB_GamePlaySE();
    // `vol` has no effect: music always fades to the music volume setting.
    void PUB_PlayBGM(EN_BGM bgm, float vol);
    void PUB_Stop2PlayBGM(EN_BGM bgm, float vol);
    void PUB_StopBGM();
    void PUB_QuicStopAndPlay(bool play);
    void PUB_PlayFT(bool mode);
    void PUB_PlayROD(bool mode);

    int m_bgm = 3;
    int m_se = 3;

    // Scene links; the title scene has no footstep or rod source.
    gb::AudioSource* m_BGMSource = nullptr;
    gb::AudioSource* m_SESource = nullptr;
    gb::AudioSource* m_FTSource = nullptr;
    gb::AudioSource* m_RODSource = nullptr;
    // Clip names by EN_SE and by EN_BGM.
    std::vector<std::string> m_SEClips;
    std::vector<std::string> m_BGMClips;

private:
    float MusicVolume() const { return static_cast<float>(m_bgm) / VOLUME_STEPS; }
    float EffectVolume() const { return static_cast<float>(m_se) / VOLUME_STEPS; }
    void ApplyEffectVolume();
    void SwitchClip(EN_BGM bgm);
    void FadeMusicTo(float volume, std::function<void()> done = {});
    void PlayLoop(gb::AudioSource* source, bool mode);

    gb::TweenHandle m_BGMFade;
};

}  // namespace gb::game
