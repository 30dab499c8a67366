#pragma once
// The title's settings window: image quality, music and effect volume, language, contact
// links, credits and deleting all game data, each on a panel that slides in over the list.
// Every change is written to the save store at once; the complete button also flushes it.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/foundation/text_keys.h"
#include "game/title/contact_links.h"
#include "game/title/image_quality.h"
#include "game/title/settings_carousel.h"
#include "game/title/volume_meter.h"
#include "game/title/volume_settings.h"
#include "game/title/window_slide.h"

namespace gb {
class Image;
class Object;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class TitleManager;

class TitleConfigWindow : public gb::Component, public WindowSlide, public VolumeSettings {
public:
    using EN_IMAGE_QUALTY = game::EN_IMAGE_QUALTY;

    static constexpr gb::Vec2 RIGHT_POS = SettingsCarousel::RIGHT_POS;
    static constexpr gb::Vec2 DEEP_RIGHT_POS{1000.0f, 0.0f};
    static constexpr gb::Vec2 LEFT_POS = SettingsCarousel::LEFT_POS;
    static constexpr gb::Vec2 DEEP_LEFT_POS{-1000.0f, 0.0f};
    static constexpr gb::Vec2 CENTER_POS = SettingsCarousel::CENTER_POS;
    static constexpr gb::Color ON_COLOR = VolumeMeter::ON_COLOR;
    static constexpr gb::Color OFF_COLOR = VolumeMeter::OFF_COLOR;
    static constexpr float PANEL_TIME = 0.2f;
    static constexpr float CAROUSEL_TIME = SettingsCarousel::MOVE_TIME;
    static constexpr float LIST_OUT_X = -1500.0f;
    static constexpr float PANEL_OUT_X = 1500.0f;
    static constexpr std::string_view MAIL_SUBJECT_EN = "「Gillbound RPG」に関するお問い合わせ";
    static constexpr std::string_view MAIL_SUBJECT_JP = "「ギルバウンド」に関するお問い合わせ";

    // A label of the window and the text key it shows.
    struct ST_LABEL {
        gb::Text* m_Text = nullptr;
        EN_STR_KEY_UI m_Key = EN_STR_KEY_UI::BTN_CLOSE;
    };

    TitleConfigWindow();

    void Start() override;

    void PUB_Open();
    void PUB_Close();
    void BTN_Complete();
    void BTN_ImageSetting();
    void BTN_SoundSetting();
    void BTN_LangSetting();
    void BTN_Contact();
    void BTN_Cledit();
    void BTN_Delete();
    void BTN_Back();
    void BTN_IMG_Left();
    void BTN_IMG_Right();
    void BTN_LNG_Left();
    void BTN_LNG_Right();
    void BTN_CNT_Mail();
    void BTN_CNT_Twitter();
    void BTN_CNT_Discord();
    void BTN_Delete1();
    void BTN_Delete2();
    void BTN_DeleteCancel1();
    void BTN_DeleteCancel2();

    // Scene links.
    gb::WindowControl* m_Window = nullptr;
    gb::Object* m_ConfigPanel = nullptr;
    gb::Object* m_ImagePanel = nullptr;
    gb::Object* m_SoundPanel = nullptr;
    gb::Object* m_LangPanel = nullptr;
    gb::Object* m_ContactPanel = nullptr;
    gb::Object* m_CleditPanel = nullptr;
    gb::Object* m_DeletePanel1 = nullptr;
    gb::Object* m_DeletePanel2 = nullptr;
    gb::Object* m_DeletePanel3 = nullptr;
    gb::Text* m_ImageLowText = nullptr;
    gb::Text* m_ImageMdlText = nullptr;
    gb::Text* m_ImageHiText = nullptr;
    std::vector<gb::Text*> m_LangText;  // one per language, by EN_LANG
    TitleManager* m_TitleMng = nullptr;
    std::vector<ST_LABEL> m_Labels;
    ContactLinks m_Links;

    // State.
    int m_ImgQua = static_cast<int>(EN_IMAGE_QUALTY::MIDDLE);
    int m_Lang = 0;
    bool m_open = false;

private:
    void ApplyImageQuality();
    void HoldTapsWhilePanelsSlide();
    void PlaceImageCarousel(bool animate);
    void StepImageQuality(int delta);
    void StepLang(int delta);
    void Relabel();
    void ShowPanel(gb::Object* panel);
    void BackToList();
    void SlideX(gb::Object* part, float x);
    // At once, out to the right.
    void ParkX(gb::Object* part);
    void OpenLink(const std::string& url, std::string_view what);

    std::vector<gb::Object*> m_LangRect;
};

}  // namespace gb::game
