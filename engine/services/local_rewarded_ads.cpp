/*
 * Simulates a rewarded video with a presenter and a clock deadline. load() reports whether a video
 * could be shown, show() starts one, and watch_clock() then checks it repeatedly until the time is
 * up or the presenter is gone. Both that path and the player's early close end in finish(), and
 * listeners learn of each outcome through events sent with send_later().
 */
#include "engine/services/local_rewarded_ads.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace gb {
namespace {

constexpr float kDefaultVideoSeconds = 5.0f;
constexpr float kLongestVideoSeconds = 600.0f;

}  // namespace

LocalRewardedAds::LocalRewardedAds(Engine& engine, LocalAdSettings settings)
    : RewardedAds(engine), settings_(std::move(settings)) {
    // Zero, negative, NaN, infinite or overlong lengths become 5 seconds; exactly 600 is still
    // accepted.
    const float seconds = settings_.video_seconds;
    if (!std::isfinite(seconds) || seconds <= 0.0f || seconds > kLongestVideoSeconds) {
        log::warning("ads: video length out of range; using the default");
        settings_.video_seconds = kDefaultVideoSeconds;
    }
}

void LocalRewardedAds::initialize(Reply<> done) {
    done.send_later(engine());
}

void LocalRewardedAds::load() {
    if (settings_.placement_id.empty()) {
        log::warning("ads: no rewarded-video placement is configured");
        send_later({RewardedAdEventKind::FailedToLoad, ad_error::kInvalidRequest});
        return;
    }
    if (presenter_.expired()) {
        log::info("ads: nothing can present a video here; no video for " + settings_.placement_id);
        send_later({RewardedAdEventKind::FailedToLoad, ad_error::kNoFill});
        return;
    }
    log::info("ads: video ready for " + settings_.placement_id);
    send_later({RewardedAdEventKind::Loaded});
}

void LocalRewardedAds::show() {
    // The lock keeps the presenter alive until show() returns.
    const auto presenter = presenter_.lock();
    if (!is_loaded() || playing_ || !presenter) {
        log::warning("ads: no video to show");
        send_later({RewardedAdEventKind::FailedToShow});
        return;
    }
    mark_shown();
    // State, deadline and the Opened event are set up before present(), so a presenter that closes
    // at once still finds a consistent video to end.
    playing_ = true;
    const uint64_t video = ++video_;
    // Ads play in real time, even while the game is paused.
    ends_at_us_ = engine().clock().unscaled_micros() + seconds_to_micros(settings_.video_seconds);
    send_later({RewardedAdEventKind::Opened});
    // The presenter may keep this callback longer than the service lives; Reply drops the call
    // once lifetime() has expired.
    const Reply<> close(lifetime(), [this, video] { close_early(video); });
    presenter->present(settings_.video_seconds, [close] { close.call(); });
    run_later([this] { watch_clock(); });
}

void LocalRewardedAds::watch_clock() {
    // The video was closed early, so the watch ends here.
    if (!playing_) return;
    if (presenter_.expired()) {
        finish(false);  // the screen showing the video went away with its scene
    } else if (engine().clock().unscaled_micros() >= ends_at_us_) {
        finish(true);
    } else {
        run_later([this] { watch_clock(); });
    }
}

void LocalRewardedAds::close_early(uint64_t video) {
    if (!playing_ || video != video_) return;  // a stale close of an earlier video
    // A close after the deadline but before the next clock check still earns the reward.
    finish(engine().clock().unscaled_micros() >= ends_at_us_);
}

void LocalRewardedAds::finish(bool rewarded) {
    // Cleared before dismiss(), so a close call made from inside it is ignored. The reward is sent
    // ahead of Closed, letting listeners know the result when the video ends.
    playing_ = false;
    if (const auto presenter = presenter_.lock()) presenter->dismiss();
    if (rewarded) send_later({RewardedAdEventKind::RewardEarned});
    send_later({RewardedAdEventKind::Closed});
}

}  // namespace gb
