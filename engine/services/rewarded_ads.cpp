/*
 * Defers tasks and ad events through the engine, tied to this service's lifetime token.
 */
#include "engine/services/rewarded_ads.h"

namespace gb {

void RewardedAds::send_later(RewardedAdEvent event) {
    // Copies the listener now, so a later set_listener does not redirect queued events.
    run_later([this, listener = listener_, event] {
        if (event.kind == RewardedAdEventKind::Loaded) loaded_ = true;
        if (event.kind == RewardedAdEventKind::FailedToLoad) loaded_ = false;
        listener.call(event);
    });
}

void RewardedAds::run_later(std::function<void()> task) {
    Reply<>(lifetime_, std::move(task)).send_later(engine_);
}

}  // namespace gb
