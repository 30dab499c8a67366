/*
 * Turns a video request into a reward across several frames. PUB_AdsVideo stores the mode and
 * shows the loaded video, OnEvent only raises flags as the service reports back, and Update calls
 * Grant once both the earned and the closed flag stand, in whichever order they came. Two more
 * flags, m_rewardNonFill and m_rewardRetry, remember how the last load ended, so that a request
 * without a video knows whether to load again.
 */
#include "game/services/admob_manager.h"

#include "engine/engine.h"
#include "engine/services/local_rewarded_ads.h"
#include "engine/services/services.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/text_keys.h"
#include "game/services/video_card.h"

namespace gb::game {

AdmobManager::AdmobManager() : Component("AdmobManager") {
    bind_method_int("PUB_AdsVideo", [this](int mode) { PUB_AdsVideo(mode); });
    bind_method("BTN_ShowInterstitial", [this] { BTN_ShowInterstitial(); });
}

AdmobManager::~AdmobManager() = default;

void AdmobManager::Start() {
    gb::RewardedAds& ads = engine().services().ads();
    if (m_VideoCard) {
        m_Presenter = std::make_shared<VideoCardPresenter>(*m_VideoCard);
        // Set-up only: the desktop's own videos are drawn by the card.
        if (auto* local = dynamic_cast<gb::LocalRewardedAds*>(&ads)) local->set_presenter(m_Presenter);
    }
    ads.set_listener({weak_from_this(), [this](const gb::RewardedAdEvent& event) { OnEvent(event); }});
    // Without the field controller the service is neither initialized nor loaded from here, since
    // Grant would have nobody to pay.
    if (!m_UiMng) return;
    gb::RewardedAds* service = &ads;
    ads.initialize({weak_from_this(), [service] { service->load(); }});
}

void AdmobManager::OnEvent(const gb::RewardedAdEvent& event) {
    switch (event.kind) {
        case gb::RewardedAdEventKind::Loaded:
            m_rewardNonFill = false;
            m_rewardRetry = true;
            return;
        case gb::RewardedAdEventKind::FailedToLoad:
            // Every error code except internal and network counts as "no video to be had", which
            // earns the player a different message.
            m_rewardNonFill = event.error_code != gb::ad_error::kInternal && event.error_code != gb::ad_error::kNetwork;
            m_rewardRetry = true;
            return;
        case gb::RewardedAdEventKind::RewardEarned:
            isMovieBounusOk = true;
            return;
        case gb::RewardedAdEventKind::Closed:
            if (!engine().services().ads().is_loaded()) {
                // Cleared before the load, so a request made while it runs does not start a second
                // one; Loaded or FailedToLoad sets it again.
                m_rewardRetry = false;
                engine().services().ads().load();
            }
            isMovieBounusEndOk = true;
            return;
        case gb::RewardedAdEventKind::Opened:
        case gb::RewardedAdEventKind::FailedToShow:
            return;
    }
}

void AdmobManager::PUB_AdsVideo(int32_t mode) {
    m_Mode = mode;
    gb::RewardedAds& ads = engine().services().ads();
    if (ads.is_loaded()) {
        // A video closed early earlier must not let this one's reward through before it closes.
        isMovieBounusOk = false;
        isMovieBounusEndOk = false;
        m_MovieOpen = true;
        ads.show();
        return;
    }
    // The "now loading" message is the default. The retry flag starts false, so a request before
    // the first load has answered shows this and loads nothing.
    auto mes = EN_STR_KEY_SH_MES::SH00_ADS_NOW_LOAD;
    if (m_rewardNonFill) {
        m_rewardNonFill = false;
        m_rewardRetry = false;
        ads.load();
        mes = EN_STR_KEY_SH_MES::SH02_ADS_NOT_FILL;
    } else if (m_rewardRetry) {
        m_rewardRetry = false;
        ads.load();
    }
    ShowMessage(static_cast<int32_t>(mes));
}

void AdmobManager::Update() {
    if (isMovieBounusOk && isMovieBounusEndOk) Grant();
}

void AdmobManager::Grant() {
    // Both flags drop before the reward is paid, so the next Update does not pay it again.
    isMovieBounusOk = false;
    isMovieBounusEndOk = false;
    m_MovieOpen = false;
    if (!m_UiMng) return;
    // Mode 9 still goes to the boost; mode 10 is the first to double a sale.
    if (m_Mode > LAST_BOOST_CODE)
        m_UiMng->PUB_SellGoldx2();
    else
        m_UiMng->PUB_BoostMode(m_Mode);
}

void AdmobManager::BTN_ShowInterstitial() {
    // A global key, written once: the first start has been seen.
    gb::SaveStore* store = Common::Store();
    // A missing key reads as true, so the first start writes false and later ones skip the write.
    // The game starts even without a store.
    if (store && store->get_bool(Common::KEY_FIRSTADS, true)) store->set_bool(Common::KEY_FIRSTADS, false);
    if (m_TitleManager) m_TitleManager->call_method("PUB_GameStart");
}

void AdmobManager::ShowMessage(int32_t mes) {
    if (m_UiMng && m_UiMng->m_ShortMessage) m_UiMng->m_ShortMessage->call_method("PUB_ShowMessage", mes);
}

}  // namespace gb::game
