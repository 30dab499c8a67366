/*
 * Plays one-shot effects by clip index, changes music through fades, and runs the footstep and rod
 * loops, with volumes taken from two stored step settings. The fading music requests share one
 * tween handle and kill the running fade before starting their own, so the newest request wins. A
 * missing source makes the calls that need it do nothing.
 */
#include "game/foundation/audio_manager.h"

#include "engine/engine.h"
#include "engine/tween/typed_tweens.h"
#include "game/foundation/common.h"

namespace gb::game {

AudioManager::AudioManager() : Component("AudioManager") {
    bind_method("BTN_Click", [this] { BTN_Click(); });
    bind_method("BTN_Back", [this] { BTN_Back(); });
    bind_method("PUB_GamePlaySE", [this] { PUB_GamePlaySE(); });
    // The clip event's number is cast to EN_SE unchecked; PUB_PlaySE drops an index past the clip
    // list.
    bind_method_int("ANM_PlaySE", [this](int se) { PUB_PlaySE(static_cast<EN_SE>(se), 1.0f); });
}

void AudioManager::Start() {
    // A damaged setting falls back to the default step instead of a volume above 1.
    m_bgm = Common::Get_GlobalIndex(Common::KEY_BGM, 3, VOLUME_STEPS + 1);
    // The count is 6 because steps 0 to 5 are all valid; step 3 gives a volume of 3 / 5 = 0.6.
    m_se = Common::Get_GlobalIndex(Common::KEY_SE, 3, VOLUME_STEPS + 1);
    if (m_BGMSource) m_BGMSource->set_volume(MusicVolume());
    ApplyEffectVolume();
}

void AudioManager::ApplyEffectVolume() {
    if (m_SESource) m_SESource->set_volume(EffectVolume());
    if (m_FTSource && m_RODSource) {
        m_FTSource->set_volume(EffectVolume());
        m_RODSource->set_volume(EffectVolume());
    }
}

void AudioManager::PUB_ChangeBGM(int pw) {
    // A step outside 0 to 5 is ignored: it is neither stored nor applied.
    if (pw < 0 || pw > VOLUME_STEPS) return;
    m_bgm = pw;
    if (auto* store = Common::Store()) store->set_int(Common::KEY_BGM, pw);
    if (m_BGMSource) m_BGMSource->set_volume(MusicVolume());
}

void AudioManager::PUB_ChangeSE(int pw) {
    if (pw < 0 || pw > VOLUME_STEPS) return;
    m_se = pw;
    // Without a store the new step still applies, but is not saved.
    if (auto* store = Common::Store()) store->set_int(Common::KEY_SE, pw);
    ApplyEffectVolume();
}

void AudioManager::PUB_PlaySE(EN_SE se, float vol) {
    const auto index = static_cast<size_t>(se);
    // An effect with no clip, or with an empty clip name, stays silent.
    if (!m_SESource || index >= m_SEClips.size() || m_SEClips[index].empty()) return;
    m_SESource->play_one_shot(m_SEClips[index], vol);
}

void AudioManager::BTN_Click() {
    PUB_PlaySE(EN_SE::E01_CLICK, 1.0f);
}
void AudioManager::BTN_Back() {
    PUB_PlaySE(EN_SE::E02_BACK, 1.0f);
}
void AudioManager::BTN_MeterRight2Left(bool right) {
    PUB_PlaySE(right ? EN_SE::E03_METER_RIGHT : EN_SE::E04_METER_LEFT, 1.0f);
}
void AudioManager::PUB_GamePlaySE() {
    PUB_PlaySE(EN_SE::E08_FISH_MODE, 1.0f);
}

// For E00_NULL or an index past the list the present clip stays, and the caller goes on with it.
// Callers must have checked m_BGMSource, which is used here without a test.
void AudioManager::SwitchClip(EN_BGM bgm) {
    const auto index = static_cast<size_t>(bgm);
    if (bgm == EN_BGM::E00_NULL || index >= m_BGMClips.size()) return;
    if (m_BGMSource->clip() != m_BGMClips[index]) m_BGMSource->set_clip(m_BGMClips[index]);
}

void AudioManager::FadeMusicTo(float volume, std::function<void()> done) {
    m_BGMFade = gb::volume(engine().tweens(), *this, *m_BGMSource, volume, BGM_FADE_TIME).unscaled();
    if (done) m_BGMFade.on_complete(std::move(done));
}

void AudioManager::PUB_PlayBGM(EN_BGM bgm, float /*vol*/) {
    if (!m_BGMSource) return;
    m_BGMSource->pause();
    // Must come before the volume is set to 0, or the old fade's next step would overwrite it and
    // the new music would not start silent.
    m_BGMFade.kill();
    m_BGMSource->set_volume(0.0f);
    SwitchClip(bgm);
    m_BGMSource->play();
    FadeMusicTo(MusicVolume());
}

void AudioManager::PUB_Stop2PlayBGM(EN_BGM bgm, float /*vol*/) {
    if (!m_BGMSource) return;
    m_BGMFade.kill();
    // The clip changes only when the old music has reached silence, so the whole change takes 0.8
    // s down and 0.8 s up. PUB_PlayBGM skips the first half.
    FadeMusicTo(0.0f, [this, bgm] {
        SwitchClip(bgm);
        m_BGMSource->play();
        FadeMusicTo(MusicVolume());
    });
}

void AudioManager::PUB_StopBGM() {
    if (!m_BGMSource) return;
    m_BGMFade.kill();
    FadeMusicTo(0.0f, [this] { m_BGMSource->pause(); });
}

// Acts at once and neither starts nor ends a fade.
void AudioManager::PUB_QuicStopAndPlay(bool play) {
    if (!m_BGMSource) return;
    if (play) {
        m_BGMSource->resume();
    } else {
        m_BGMSource->pause();
    }
}

void AudioManager::PlayLoop(gb::AudioSource* source, bool mode) {
    if (!source) return;
    // A start request while the loop already plays changes nothing, so repeated calls do not
    // restart the sound.
    if (mode && !source->is_playing()) {
        source->set_loop(true);
        source->play();
    } else if (!mode) {
        source->stop();
    }
}

void AudioManager::PUB_PlayFT(bool mode) {
    PlayLoop(m_FTSource, mode);
}
void AudioManager::PUB_PlayROD(bool mode) {
    PlayLoop(m_RODSource, mode);
}

}  // namespace gb::game
