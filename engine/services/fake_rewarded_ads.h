#pragma once
// A rewarded-video service for tests: it counts requests and emits whichever
// events the test chooses, in the test's order, each reaching the listener on the next frame.
#include "engine/services/held_replies.h"
#include "engine/services/rewarded_ads.h"

namespace gb {

class FakeRewardedAds : public RewardedAds {
public:
    explicit FakeRewardedAds(Engine& engine) : RewardedAds(engine), initializations_(engine) {}

    void initialize(Reply<> done) override { initializations_.hold(std::move(done)); }
    void load() override { ++loads_; }
    void show() override {
        ++shows_;
        mark_shown();
    }

    // Answers the oldest waiting initialisation; false when none waits.
    bool finish_initialize() { return initializations_.answer(); }
    void emit(RewardedAdEventKind kind, int error_code = 0) { send_later({kind, error_code}); }

    size_t initializations_waiting() const { return initializations_.waiting(); }
    int loads() const { return loads_; }
    int shows() const { return shows_; }

private:
    HeldReplies<> initializations_;
    int loads_ = 0;
    int shows_ = 0;
};

}  // namespace gb
