/*
 * Drives the rewarded-ad services by hand, frame by frame, and compares the events a listener
 * hears, written as short strings. The first tests cover the fake, where the test emits events
 * itself; the rest cover the local service, which plays a timed video through a presenter. In
 * both, events are queued and run_frame delivers them, so a test must run a frame before it looks
 * at what was heard.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/services/fake_rewarded_ads.h"
#include "engine/services/local_rewarded_ads.h"

namespace gb {
namespace {

using Kind = RewardedAdEventKind;

std::string name_of(RewardedAdEvent event) {
    switch (event.kind) {
        case Kind::Loaded:
            return "loaded";
        case Kind::FailedToLoad:
            return "failed_to_load:" + std::to_string(event.error_code);
        case Kind::Opened:
            return "opened";
        case Kind::FailedToShow:
            return "failed_to_show";
        case Kind::RewardEarned:
            return "reward";
        case Kind::Closed:
            return "closed";
    }
    return "?";
}

// What a listening component would hold: its lifetime and what it heard.
struct Ear {
    // Listening ends when this token is released, even for events already queued. The listener's
    // callback points at this Ear, so the object must stay where it is.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    std::vector<std::string> heard;
    RewardedAdListener listener() {
        return {alive, [this](RewardedAdEvent e) { heard.push_back(name_of(e)); }};
    }
};

TEST(RewardedAdsDouble, EventsArriveOnTheNextFrameInTheChosenOrderAndTheLoadedFlagFollowsThem) {
    Engine engine;
    auto& ads = engine.services().install(std::make_unique<FakeRewardedAds>(engine));
    Ear ear;
    ads.set_listener(ear.listener());

    ads.emit(Kind::RewardEarned);
    ads.emit(Kind::Loaded);
    ads.emit(Kind::FailedToLoad, ad_error::kNoFill);
    ads.emit(Kind::Loaded);
    EXPECT_TRUE(ear.heard.empty());
    // The flag follows delivery and not emit, so it is still false here. After the frame it is
    // true because the last of the queued events is Loaded.
    EXPECT_FALSE(engine.services().ads().is_loaded());
    engine.run_frame();
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"reward", "loaded", "failed_to_load:3", "loaded"}));
    EXPECT_TRUE(ads.is_loaded());

    engine.services().ads().show();
    EXPECT_FALSE(ads.is_loaded());
    ads.emit(Kind::Closed);
    ads.emit(Kind::Opened);
    engine.run_frame();
    EXPECT_EQ(ear.heard.back(), "opened");
    EXPECT_EQ(ads.shows(), 1);
}

TEST(RewardedAdsDouble, AListenerThatDiedHearsNothingAndTheInitialisationWaitsForTheTest) {
    Engine engine;
    FakeRewardedAds ads(engine);
    Ear ear;
    ads.set_listener(ear.listener());
    bool ready = false;
    auto owner = std::make_shared<int>(0);
    ads.initialize({owner, [&] { ready = true; }});
    engine.run_frames(3);
    EXPECT_FALSE(ready);
    EXPECT_TRUE(ads.finish_initialize());
    EXPECT_FALSE(ads.finish_initialize());
    EXPECT_FALSE(ready);
    engine.run_frame();
    EXPECT_TRUE(ready);

    ads.emit(Kind::Loaded);
    // The event is queued while the listener lives and the token goes before delivery, so the
    // check has to happen when the event is delivered.
    ear.alive.reset();
    engine.run_frame();
    EXPECT_TRUE(ear.heard.empty());
}

// Stands in for the game's video screen; the player's close is a call of `close`.
struct ScreenStub : AdPresenter {
    void present(float seconds, std::function<void()> close_video) override {
        shown_for = seconds;
        close = std::move(close_video);
        on_screen = true;
    }
    void dismiss() override { on_screen = false; }
    float shown_for = 0.0f;
    bool on_screen = false;
    std::function<void()> close;
};

// The engine is declared first because the service is built from it. SetUp sets the presenter
// before load(), since a load without one fails, and runs a frame so that the ad is loaded before
// show().
struct LocalAdsFixture : ::testing::Test {
    Engine engine;
    LocalRewardedAds& ads =
        engine.services().install(std::make_unique<LocalRewardedAds>(engine, LocalAdSettings{"unit", 1.0f}));
    std::shared_ptr<ScreenStub> screen = std::make_shared<ScreenStub>();
    Ear ear;

    void SetUp() override {
        ads.set_listener(ear.listener());
        ads.set_presenter(screen);
        ads.load();
        engine.run_frame();
        ads.show();
    }
};

TEST_F(LocalAdsFixture, AVideoWatchedToTheEndEarnsTheRewardThenCloses) {
    EXPECT_TRUE(screen->on_screen);
    EXPECT_FLOAT_EQ(screen->shown_for, 1.0f);
    engine.clock().set_time_scale(0.0f);  // a paused game does not stop the video
    // The video lasts 1 second: 0.98 s is just short of it and 0.98 + 0.04 = 1.02 s is past it.
    // The margin keeps the test independent of the exact frame on which it ends.
    engine.run_seconds(0.98);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"loaded", "opened"}));
    engine.run_seconds(0.04);
    EXPECT_FALSE(screen->on_screen);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"loaded", "opened", "reward", "closed"}));
    EXPECT_FALSE(ads.is_loaded());
}

TEST_F(LocalAdsFixture, ClosingEarlyOrLosingTheScreenEarnsNothing) {
    engine.run_seconds(0.5);
    screen->close();
    EXPECT_FALSE(screen->on_screen);
    engine.run_frame();
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"loaded", "opened", "closed"}));
    screen->close();  // a second close of the same video changes nothing

    ads.load();
    engine.run_frame();
    ads.show();
    screen.reset();  // the scene holding the video screen went away
    // Two seconds is twice the video's length, yet no reward comes: losing the presenter ends the
    // video as a close.
    engine.run_seconds(2.0);
    EXPECT_EQ(ear.heard,
              (std::vector<std::string>{"loaded", "opened", "closed", "loaded", "opened", "closed"}));
}

TEST(LocalRewardedAds, WithoutAPresenterOrAPlacementThereIsNoVideo) {
    Engine engine;
    LocalRewardedAds no_screen(engine);
    LocalRewardedAds no_placement(engine, LocalAdSettings{"", 5.0f});
    auto screen = std::make_shared<ScreenStub>();
    no_placement.set_presenter(screen);
    Ear ear;
    no_screen.set_listener(ear.listener());
    no_placement.set_listener(ear.listener());
    no_screen.load();
    no_placement.load();
    no_screen.show();
    // The three answers arrive in call order: the load without a screen gives code 3, the one
    // without a placement gives code 1, and the show fails.
    engine.run_frame();
    EXPECT_EQ(ear.heard,
              (std::vector<std::string>{"failed_to_load:3", "failed_to_load:1", "failed_to_show"}));
    EXPECT_FALSE(screen->on_screen);
}

}  // namespace
}  // namespace gb
