#pragma once
// Runs the title scene: hides start-up behind the loading image, picks the language on the
// very first start, prepares a new save and opens the character maker, signs the device in to
// the backend under an anonymous identifier, reads the title data (update notice, ads switch)
// and, on tap-to-start, fades to white and loads the game scene.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/services/answer.h"
#include "engine/services/game_backend.h"
#include "game/foundation/sound_ids.h"
#include "game/title/contact_links.h"

namespace gb {
class CanvasGroup;
class Image;
class Object;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class AudioManager;

class TitleManager : public gb::Component {
public:
    static constexpr std::string_view ID_CHARACTERS = "0123456789abcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view CUSTOM_ID_SAVE_KEY = "CUSTOM_ID_SAVE_KEY";
    static constexpr size_t CUSTOM_ID_LENGTH = 32;
    static constexpr int FRAME_RATE = 50;
    static constexpr float LOAD_COVER_HOLD = 2.0f;
    static constexpr float LOAD_COVER_FADE = 1.0f;
    static constexpr float CHAR_SKIN_OPEN_DELAY = 1.0f;
    static constexpr float WHITE_FADE_TIME = 1.2f;
    static constexpr float LOAD_COVER_IN_TIME = 0.3f;
    static constexpr float LOAD_SCENE_DELAY = 0.5f;
    static constexpr std::string_view GAME_SCENE = "Game";

    TitleManager();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void PUB_GameStart();
    void PUB_Locarize(int lang);
    void BTN_Reload();
    void BTN_Update();
    void PUB_SaveCustomID(const std::string& id);
    std::string PUB_GetCustomID() const;

    // Scene values and links.
    bool m_DebugLog = true;
    AudioManager* m_Audio = nullptr;
    // The tune of the title screen; it starts with the scene.
    EN_BGM m_TitleBGM = EN_BGM::E01_AM_MAP;
    gb::CanvasGroup* m_LoadImg = nullptr;
    gb::Image* m_FadeImg = nullptr;
    std::vector<gb::Object*> m_Title;  // one logo per language
    gb::Text* m_TapToStartText = nullptr;
    gb::Text* m_SkinText = nullptr;
    gb::Text* m_ContuctText = nullptr;
    gb::Text* m_ConfigText = nullptr;
    gb::Text* m_NetErrorText = nullptr;
    gb::Text* m_NetReloadText = nullptr;
    gb::Text* m_NetCloseText = nullptr;
    gb::Text* m_UpdateText = nullptr;
    gb::Text* m_UpdateOKText = nullptr;
    gb::Text* m_UpdateNOText = nullptr;
    gb::WindowControl* m_CharSkinWindow = nullptr;
    gb::WindowControl* m_LoadWindow = nullptr;
    gb::WindowControl* m_UpdateWindow = nullptr;
    gb::WindowControl* m_NetErrorWindow = nullptr;
    gb::Object* m_ReloadBtn = nullptr;
    ContactLinks m_Links;

    // State.
    bool _shouldCreateAccount = false;
    int LoginCnt = 0;
    bool m_Ads = true;

private:
    void FadeOut();
    void GameSetUp();
    void LateCharSkinOpen();
    void LateLoadScene();
    void CoverAndLoad();
    void Login();
    void OnLogin(const gb::Answer<gb::LoginResult>& answer);
    void OnLoginFailed();
    void OnTitleData(const gb::Answer<gb::TitleData>& answer);
    void SetAdsMode(bool on);

    // Not logged, never shown: the identifier is a credential.
    std::string _customID;
    bool m_LogFiltered = false;
    gb::log::Sink m_PreviousLogSink;
};

}  // namespace gb::game
