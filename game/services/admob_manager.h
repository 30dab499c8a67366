#pragma once
// The rewarded videos of the game: one video loaded ahead, shown on request, and its reward
// granted on the frame after the player has both earned it and closed the video: the gauge
// boost to the field controller, the double-price sale to the sell window. The title's start
// button passes here too, noting that the first start has been seen.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/services/rewarded_ads.h"

namespace gb::game {

class GameUiController;
class VideoCard;
class VideoCardPresenter;

class AdmobManager : public gb::Component {
public:
    // Reward codes above this one are sales.
    static constexpr int32_t LAST_BOOST_CODE = 9;

    AdmobManager();
    ~AdmobManager() override;

    void Start() override;
    void Update() override;

    void PUB_AdsVideo(int32_t mode);
    void BTN_ShowInterstitial();

    int32_t m_Mode = 0;
    bool m_MovieOpen = false;
    bool isMovieBounusOk = false;
    bool isMovieBounusEndOk = false;
    bool m_rewardNonFill = false;
    bool m_rewardRetry = false;

    // Scene links; each may be missing (the title has only the start).
    GameUiController* m_UiMng = nullptr;
    VideoCard* m_VideoCard = nullptr;
    // The title: PUB_GameStart.
    gb::Component* m_TitleManager = nullptr;

private:
    void OnEvent(const gb::RewardedAdEvent& event);
    void Grant();
    void ShowMessage(int32_t mes);

    std::shared_ptr<VideoCardPresenter> m_Presenter;
};

}  // namespace gb::game
