#pragma once
// The desktop's rewarded videos: a short local "video" on the screen the game's UI
// presents. Watched to the end it earns the reward and closes; closed early it
// earns nothing. Without a presenter there is no video to load (no fill).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/services/ad_presenter.h"
#include "engine/services/rewarded_ads.h"

namespace gb {

struct LocalAdSettings {
    // The ad unit the video is requested for; a setting of the build, never a secret in code.
    std::string placement_id = "local-rewarded-video";
    float video_seconds = 5.0f;
};

class LocalRewardedAds : public RewardedAds {
public:
    explicit LocalRewardedAds(Engine& engine, LocalAdSettings settings = {});

    void set_presenter(std::weak_ptr<AdPresenter> presenter) { presenter_ = std::move(presenter); }
    void initialize(Reply<> done) override;
    void load() override;
    void show() override;
    bool playing() const { return playing_; }

private:
    void watch_clock();
    void close_early(uint64_t video);
    void finish(bool rewarded);

    LocalAdSettings settings_;
    std::weak_ptr<AdPresenter> presenter_;
    bool playing_ = false;
    uint64_t video_ = 0;  // which video the presenter's close belongs to
    int64_t ends_at_us_ = 0;
};

}  // namespace gb
