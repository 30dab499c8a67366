#pragma once
// The music and effect volume rows of a settings window: a label and a meter each, stepped
// by the arrow buttons through the audio manager, which saves the step and sets the volume.
// The title's settings window and the in-game one share them.
#include <string_view>
#include <vector>

namespace gb {
class Component;
class Image;
class Text;
}  // namespace gb

namespace gb::game {

class AudioManager;

class VolumeSettings {
public:
    static constexpr std::string_view BGM_LABEL = "BGM : ";
    static constexpr std::string_view SE_LABEL = "SE : ";
    static constexpr int DEFAULT_STEP = 3;

    // Reads both steps from the save store and shows them.
    void LoadVolumes();
    void BTN_SND_BgmLeft();
    void BTN_SND_BgmRigth();
    void BTN_SND_SeLeft();
    void BTN_SND_SeRigth();

    // Scene links; each may be missing.
    AudioManager* m_AudioMng = nullptr;
    gb::Text* m_BGMText = nullptr;
    gb::Text* m_SEText = nullptr;
    std::vector<gb::Image*> m_BgmMaters;
    std::vector<gb::Image*> m_SeMaters;

    int m_Bgm = DEFAULT_STEP;
    int m_Se = DEFAULT_STEP;

protected:
    // Binds the four arrow handlers under their names on the window's component.
    void BindVolumeButtons(gb::Component& window);

private:
    void ChangeBgm(int step);
    void ChangeSe(int step);
};

}  // namespace gb::game
