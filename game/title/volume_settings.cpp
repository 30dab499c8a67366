/*
 * Keeps each volume step the same in its member, meter, label and the audio manager. An arrow
 * handler lets VolumeMeter recolour the meter and work out the step, then ChangeBgm or ChangeSe
 * passes it on. The meter lists must be filled before LoadVolumes runs, because their length sets
 * the top step.
 */
#include "game/title/volume_settings.h"

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/common.h"
#include "game/title/volume_meter.h"

namespace gb::game {
namespace {

// The meter's length is the top step; a window built without one still knows the audio's.
int TopStep(const std::vector<gb::Image*>& meters) {
    return meters.empty() ? AudioManager::VOLUME_STEPS : static_cast<int>(meters.size());
}

int LoadStep(std::string_view key, const std::vector<gb::Image*>& meters) {
    // Step 0 is valid as well, so the limit is one above the top step: a meter of five images
    // gives 6.
    return Common::Get_GlobalIndex(key, VolumeSettings::DEFAULT_STEP, TopStep(meters) + 1);
}

void ShowStep(gb::Text* label, std::string_view prefix, const std::vector<gb::Image*>& meters, int step) {
    if (label) label->set_text(VolumeMeter::Label(prefix, step));
    VolumeMeter::Show(meters, step);
}

}  // namespace

void VolumeSettings::LoadVolumes() {
    m_Bgm = LoadStep(Common::KEY_BGM, m_BgmMaters);
    m_Se = LoadStep(Common::KEY_SE, m_SeMaters);
    ShowStep(m_BGMText, BGM_LABEL, m_BgmMaters, m_Bgm);
    ShowStep(m_SEText, SE_LABEL, m_SeMaters, m_Se);
}

// The bound lambdas hold this, so the object must live as long as the window can call them.
void VolumeSettings::BindVolumeButtons(gb::Component& window) {
    window.bind_method("BTN_SND_BgmLeft", [this] { BTN_SND_BgmLeft(); });
    window.bind_method("BTN_SND_BgmRigth", [this] { BTN_SND_BgmRigth(); });
    window.bind_method("BTN_SND_SeLeft", [this] { BTN_SND_SeLeft(); });
    window.bind_method("BTN_SND_SeRigth", [this] { BTN_SND_SeRigth(); });
}

// At either end of the meter the step comes back unchanged, and the audio manager is still called
// with it.
void VolumeSettings::ChangeBgm(int step) {
    m_Bgm = step;
    if (m_AudioMng) m_AudioMng->PUB_ChangeBGM(m_Bgm);
    if (m_BGMText) m_BGMText->set_text(VolumeMeter::Label(BGM_LABEL, m_Bgm));
}

void VolumeSettings::ChangeSe(int step) {
    m_Se = step;
    if (m_AudioMng) m_AudioMng->PUB_ChangeSE(m_Se);
    if (m_SEText) m_SEText->set_text(VolumeMeter::Label(SE_LABEL, m_Se));
}

void VolumeSettings::BTN_SND_BgmLeft() {
    ChangeBgm(VolumeMeter::Lower(m_BgmMaters, m_Bgm));
}
void VolumeSettings::BTN_SND_BgmRigth() {
    ChangeBgm(VolumeMeter::Raise(m_BgmMaters, m_Bgm, TopStep(m_BgmMaters)));
}
void VolumeSettings::BTN_SND_SeLeft() {
    ChangeSe(VolumeMeter::Lower(m_SeMaters, m_Se));
}
void VolumeSettings::BTN_SND_SeRigth() {
    ChangeSe(VolumeMeter::Raise(m_SeMaters, m_Se, TopStep(m_SeMaters)));
}

}  // namespace gb::game
