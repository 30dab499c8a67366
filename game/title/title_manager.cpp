/*
 * Drives the title scene as two chains of delayed calls and replies. Awake starts the analytics
 * check, whose reply runs GameSetUp and then Login; OnLogin asks for the title data and
 * OnTitleData closes the loading window. A failed sign-in ends in OnLoginFailed, and BTN_Reload
 * enters the chain again at Login. PUB_GameStart runs the second chain through CoverAndLoad to
 * LateLoadScene. _customID and _shouldCreateAccount carry the state of one sign-in attempt from
 * Login to OnLogin.
 */
#include "game/title/title_manager.h"

#include "engine/engine.h"
#include "engine/platform/secure_random.h"
#include "engine/tween/fade.h"
#include "engine/tween/typed_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/common.h"
#include "game/foundation/localize.h"
#include "game/foundation/text_keys.h"
#include "game/title/new_game_save.h"
#include "game/title/version_compare.h"

namespace gb::game {
namespace {

void SetLabel(gb::Text* text, EN_STR_KEY_UI key) {
    if (text) text->set_text(Localize::Get(key));
}

void Open(gb::WindowControl* window) {
    if (window) window->open();
}
void Close(gb::WindowControl* window) {
    if (window) window->close();
}

// Compares just the first two letters, in either case, so "ja-JP" and "JA" both match. The length
// test comes first and keeps the indexing in range for shorter strings.
bool IsJapanese(std::string_view device_language) {
    return device_language.size() >= 2 && (device_language[0] == 'j' || device_language[0] == 'J') &&
           (device_language[1] == 'a' || device_language[1] == 'A');
}

}  // namespace

// Invoke finds its target by these strings, so a renamed handler needs the same new name here and
// in its Invoke calls.
TitleManager::TitleManager() : Component("TitleManager") {
    bind_method("FadeOut", [this] { FadeOut(); });
    bind_method("LateCharSkinOpen", [this] { LateCharSkinOpen(); });
    bind_method("LateLoadScene", [this] { LateLoadScene(); });
    bind_method("PUB_GameStart", [this] { PUB_GameStart(); });
    bind_method("BTN_Reload", [this] { BTN_Reload(); });
    bind_method("BTN_Update", [this] { BTN_Update(); });
}

void TitleManager::Awake() {
    // Developer output only: warnings and errors about bad data always get through.
    if (!m_DebugLog) {
        m_LogFiltered = true;
        // The old sink is taken out first because the filter below needs its own copy to forward
        // to; the member keeps the other copy for OnDestroy.
        m_PreviousLogSink = log::set_sink({});
        log::set_sink([forward = m_PreviousLogSink](log::Level level, std::string_view line) {
            if (level != log::Level::Info) forward(level, line);
        });
    }
    // Ads count as on until the title data says otherwise, so a failed sign-in or an absent
    // "AdsMode" entry leaves them on.
    SetAdsMode(true);
    if (m_ReloadBtn) m_ReloadBtn->set_active(false);
    if (m_FadeImg) {
        m_FadeImg->set_alpha(0.0f);
        m_FadeImg->object().set_active(false);
    }
    if (m_LoadImg) {
        m_LoadImg->set_alpha(1.0f);
        m_LoadImg->object().set_active(true);
    }
    Invoke("FadeOut", LOAD_COVER_HOLD);

    std::weak_ptr<const void> self = weak_from_this();
    // Setup goes on whether or not analytics is available; only the app-open event depends on it.
    // The lambda holds a bare this, so the weak pointer goes along to tell whether the component
    // still exists.
    engine().services().analytics().check_ready(gb::Reply<bool>(self, [this](bool available) {
        if (available) engine().services().analytics().log_app_open();
        GameSetUp();
    }));
}

void TitleManager::OnEnable() {
    int lang = Common::Get_GlobalIndex(Common::KEY_LANG, -1, static_cast<int32_t>(EN_LANG::NUM), -1);
    // -1 means that no language is stored yet. The one derived from the device is saved, so later
    // starts keep it even if the device language changes.
    if (lang == -1) {
        lang = static_cast<int>(IsJapanese(engine().device().device_language()) ? EN_LANG::JP : EN_LANG::EN);
        if (auto* store = Common::Store()) store->set_int(Common::KEY_LANG, lang);
    }
    Localize::SetLocalizeKey(lang);
    PUB_Locarize(lang);
}

// The audio manager is made before the title manager, so its volumes are read by now.
void TitleManager::Start() {
    if (m_Audio && m_TitleBGM != EN_BGM::E00_NULL) m_Audio->PUB_PlayBGM(m_TitleBGM, 1.0f);
}

void TitleManager::OnDestroy() {
    // Restores the sink only if Awake replaced it; otherwise the member is still empty and would
    // overwrite the sink in use.
    if (m_LogFiltered) log::set_sink(std::move(m_PreviousLogSink));
    m_LogFiltered = false;
}

void TitleManager::FadeOut() {
    if (!m_LoadImg) return;
    gb::CanvasGroup* cover = m_LoadImg;
    gb::fade(engine().tweens(), *this, *cover, 0.0f, LOAD_COVER_FADE).on_complete([cover] {
        cover->object().set_active(false);
    });
}

// The logo follows the argument, but the labels follow the language set in Localize, so
// SetLocalizeKey must be called first, as OnEnable does. An index without a logo hides them all.
void TitleManager::PUB_Locarize(int lang) {
    for (size_t i = 0; i < m_Title.size(); ++i) {
        if (m_Title[i]) m_Title[i]->set_active(static_cast<int>(i) == lang);
    }
    SetLabel(m_TapToStartText, EN_STR_KEY_UI::LBL_TAP_TO_START);
    SetLabel(m_SkinText, EN_STR_KEY_UI::LBL_SKIN);
    SetLabel(m_ContuctText, EN_STR_KEY_UI::LBL_CONTUCT);
    SetLabel(m_ConfigText, EN_STR_KEY_UI::BTN_CONF);
    SetLabel(m_NetErrorText, EN_STR_KEY_UI::LBL_NET_ERROR);
    SetLabel(m_NetReloadText, EN_STR_KEY_UI::LBL_NET_RETRY);
    SetLabel(m_NetCloseText, EN_STR_KEY_UI::BTN_CLOSE);
    SetLabel(m_UpdateText, EN_STR_KEY_UI::LBL_UPD);
    SetLabel(m_UpdateOKText, EN_STR_KEY_UI::LBL_UPD_OK);
    SetLabel(m_UpdateNOText, EN_STR_KEY_UI::LBL_UPD_NO);
}

void TitleManager::GameSetUp() {
    engine().device().set_target_frame_rate(FRAME_RATE);
    auto* store = Common::Store();
    if (store && store->get_int(Common::KEY_ISFIRST, 0) == 0) {
        WriteNewGameSave();
        store->set_bool(Common::KEY_BUGFIX1, true);
        // Sign-in does not wait for the character maker: Login runs at once, while the window
        // opens a second later.
        Invoke("LateCharSkinOpen", CHAR_SKIN_OPEN_DELAY);
    }
    Login();
}

void TitleManager::LateCharSkinOpen() {
    Open(m_CharSkinWindow);
}

// Signs in with the stored identifier, or draws a new one and asks the backend to create an
// account for it. The new one stays in memory until OnLogin has the backend's confirmation.
void TitleManager::Login() {
    Open(m_LoadWindow);
    _customID = PUB_GetCustomID();
    _shouldCreateAccount = _customID.empty();
    if (_shouldCreateAccount) {
        auto fresh = gb::secure_random_identifier(CUSTOM_ID_LENGTH, ID_CHARACTERS);
        if (!fresh) {
            log::error("title: the secure random source failed, so no sign-in identifier could be made");
            // Takes the same way out as a refused sign-in, so the loading window closes and the
            // player gets the network error window.
            OnLoginFailed();
            return;
        }
        _customID = std::move(*fresh);
    }
    std::weak_ptr<const void> self = weak_from_this();
    engine().services().backend().login_with_custom_id(
        _customID, _shouldCreateAccount,
        gb::Reply<gb::Answer<gb::LoginResult>>(self, [this](const auto& answer) { OnLogin(answer); }));
}

void TitleManager::OnLogin(const gb::Answer<gb::LoginResult>& answer) {
    if (!answer.ok()) {
        log::warning("title: sign-in failed: " + answer.error);
        OnLoginFailed();
        return;
    }
    if (_shouldCreateAccount) {
        // The new identifier belongs to someone else already: draw another one.
        if (!answer.value->newly_created) {
            Login();
            return;
        }
        // Saved only after the account is known to be new. After a failure or a clash nothing is
        // stored, so the next Login draws a fresh identifier.
        PUB_SaveCustomID(_customID);
    }
    std::weak_ptr<const void> self = weak_from_this();
    engine().services().backend().get_title_data(
        gb::Reply<gb::Answer<gb::TitleData>>(self, [this](const auto& data) { OnTitleData(data); }));
}

void TitleManager::OnLoginFailed() {
    Open(m_NetErrorWindow);
    Close(m_LoadWindow);
}

// The loading window closes on failure too, so the title stays usable without the update check or
// the ads switch.
void TitleManager::OnTitleData(const gb::Answer<gb::TitleData>& answer) {
    if (answer.ok()) {
        const gb::TitleData& data = *answer.value;
        if (const auto it = data.find("AndroidVersion"); it != data.end()) {
            // Opens only when the published version is newer: "1.10" against an installed "1.9"
            // compares 10 with 9 and gives 1, while equal versions give 0.
            if (CompareVersions(it->second, engine().device().app_version()) > 0) Open(m_UpdateWindow);
        }
        // Only the exact text "1" turns ads on; any other value turns them off.
        if (const auto it = data.find("AdsMode"); it != data.end()) SetAdsMode(it->second == "1");
    }
    Close(m_LoadWindow);
}

void TitleManager::SetAdsMode(bool on) {
    m_Ads = on;
    if (auto* store = Common::Store()) store->set_bool(Common::KEY_ADSMODE, on);
}

void TitleManager::BTN_Reload() {
    Login();
    ++LoginCnt;
    Close(m_NetErrorWindow);
    // The first press brings the count to 1 and leaves the button hidden; the second brings it to
    // 2 and shows it.
    if (LoginCnt > 1 && m_ReloadBtn) m_ReloadBtn->set_active(true);
}

void TitleManager::BTN_Update() {
    if (m_Links.store_page.empty()) {
        log::warning("title: no store page is configured");
        return;
    }
    engine().device().open_url(m_Links.store_page);
}

void TitleManager::PUB_SaveCustomID(const std::string& id) {
    gb::SaveStore& preferences = engine().preferences();
    preferences.set_string(CUSTOM_ID_SAVE_KEY, id);
    // Kept for every later start: an identifier lost here would make a new account each time.
    preferences.flush();
}

std::string TitleManager::PUB_GetCustomID() const {
    return engine().preferences().get_string(CUSTOM_ID_SAVE_KEY, "");
}

void TitleManager::LateLoadScene() {
    engine().load_scene_async(std::string(GAME_SCENE));
}

// With both images present the scene load starts about 2.0 s after the tap: 1.2 s to white, 0.3 s
// for the loading cover and a 0.5 s wait. A missing image skips its step, but the wait stays.
void TitleManager::PUB_GameStart() {
    if (m_Audio) m_Audio->PUB_GamePlaySE();
    if (!m_FadeImg) {
        Invoke("LateLoadScene", LOAD_SCENE_DELAY);
        return;
    }
    gb::Image* fade = m_FadeImg;
    fade->object().set_active(true);
    gb::tint(engine().tweens(), *this, *fade, gb::Color{1.0f, 1.0f, 1.0f, 1.0f}, WHITE_FADE_TIME)
        .on_complete([this] { CoverAndLoad(); });
}

void TitleManager::CoverAndLoad() {
    if (!m_LoadImg) {
        Invoke("LateLoadScene", LOAD_SCENE_DELAY);
        return;
    }
    gb::CanvasGroup* cover = m_LoadImg;
    // Made transparent before it is activated, so the cover fades in from nothing instead of
    // flashing up at an earlier alpha.
    cover->set_alpha(0.0f);
    cover->object().set_active(true);
    gb::fade(engine().tweens(), *this, *cover, 1.0f, LOAD_COVER_IN_TIME).on_complete([this] {
        Invoke("LateLoadScene", LOAD_SCENE_DELAY);
    });
}

}  // namespace gb::game
