// The real game scene on the first island, past the story's opening: once warm, standing,
// walking with the stick, the menu hub and the bag open, and fishing a fish from the cast to
// the catch's windows allocate nothing per frame. Only the engine's frames are counted
// (with the input and the bite they are given): the test's own look-ups stay outside.
#include <gtest/gtest.h>

#include "engine/audio/audio_backend.h"
#include "engine/ui/joystick.h"
#include "tests/alloc/allocation_counter.h"
#include "tests/game/fishing_fixture.h"

namespace gb::game::test {
namespace {

constexpr int kFrames = 300;

// Takes the voices and keeps nothing: the fixture's recorder stores every clip it hears.
struct Silence : AudioBackend {
    void start_voice(const VoiceStart&) override {}
    void stop_voice(VoiceId) override {}
    void pause_voice(VoiceId) override {}
    void resume_voice(VoiceId) override {}
    void set_voice_volume(VoiceId, float) override {}
};

class GameSceneAllocations : public FishingFixture {
public:
    GameSceneAllocations() { engine.audio().set_backend(&silence); }
    ~GameSceneAllocations() { engine.audio().set_backend(nullptr); }
    Silence silence;

    Joystick& Stick() { return *Find("Floating Joystick").get_component<Joystick>(); }

    // Runs `body` and gives what the counted parts of it allocated.
    template <typename Body>
    int64_t Count(Body body) {
        gb::test::reset_allocation_count();
        body();
        return gb::test::allocations_counted();
    }
    template <typename Call>
    void Counted(Call call) {
        gb::test::set_allocation_counting(true);
        call();
        gb::test::set_allocation_counting(false);
    }
    void Frame() {
        Counted([this] { engine.run_frame(); });
    }
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i)
            Frame();
    }
    // Frames until `done` holds, at most `seconds`.
    template <typename Done>
    void Until(Done done, double seconds, const char* what) {
        for (int frame = 0; frame < static_cast<int>(seconds * 50.0) && !done(); ++frame)
            Frame();
        EXPECT_TRUE(done()) << what;
    }
    // A finger's tap on the button bound to the handler, in the frame that follows.
    void Tap(const std::string& handler) {
        for (const PressCandidate& c : engine.ui().press_candidates(handler)) {
            if (c.status != PressStatus::Reachable) continue;
            const Vec2 screen = engine.ui().canvas_to_screen(c.canvas_point);
            Counted([&] {
                engine.ui().push_pointer({0, PointerPhase::Down, screen});
                engine.ui().push_pointer({0, PointerPhase::Up, screen});
            });
            Frame();
            return;
        }
        ADD_FAILURE() << "no reachable button bound to " << handler;
    }

    // Walks round a small square with the stick, a quarter of the period each way.
    void Walk(Joystick& stick, int hold) {
        static constexpr Vec2 kWays[] = {{1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}};
        for (int i = 0; i < kFrames; ++i) {
            Counted([&] { stick.drag(hold, kWays[(i / 25) % 4] * stick.radius()); });
            Frame();
        }
    }

    // One fish from the cast to its catch's windows: the float out, the bite, strikes inside
    // the hit area until it is landed, the float home, the new kind's notice closed, the
    // result and the knife's cut shown.
    void FishOne(EN_KIND_FISH kind) {
        AimAway();
        Tap("GameUiController.BTN_FS_Fishing");
        Until([this] { return ui->m_Player->m_FishOn; }, 3.0, "the float lands");
        Counted([&] { Bite(kind, 0); });
        for (int i = 0; i < 12 && ui->m_FishHit; ++i)
            StrikeInside();
        EXPECT_FALSE(ui->m_FishHit) << "landed";
        Until([this] { return !ui->m_Player->m_Waite && !ui->m_Player->m_Uki->active_self(); }, 4.0,
              "the float is home");
        if (NewFishWindow().is_open()) Tap("NewFishWindow.Close");
        Frames(200);
    }
    void StrikeInside() {
        Until([this] { return !Gage().m_Flag_GageUpdStop; }, 3.0, "the gauge takes strikes");
        Object& bar = Gage().m_FishBar->object();
        engine.tweens().kill(&bar);
        const RectTransform& area = *Gage().m_HitArea->rect();
        bar.rect()->anchored_position.x = area.anchored_position.x + 1.0f;
        Tap("GameUiController.BTN_FS_Fishing");
    }

    // The menu hub opened, the bag opened from it and both closed again; `shown` runs while
    // each is open.
    template <typename Shown>
    void BrowseTheBag(Shown shown) {
        Tap("MainRadyWindow.BTN_Rady_Open");
        shown();
        Tap("MainRadyWindow.BTN_PanelOpen(2)");
        shown();
        Tap("MainRadyWindow.BTN_Close");
        Frames(50);
        Tap("MainRadyWindow.BTN_Close");
        Frames(50);
    }
};

TEST(GameSceneAllocationsTest, StandingWalkingAndTheMenuHubAndTheBagOpenAllocateNothingOnceWarm) {
    if (!gb::test::allocation_counting_available()) GTEST_SKIP() << "the sanitizer keeps its own operator new";
    GameSceneAllocations f;
    f.StartAndSettle();
    f.engine.run_seconds(8.0);  // past the clock's first tick, whose save writes its key once
    EXPECT_EQ(f.Count([&] { f.Frames(kFrames); }), 0) << "standing";

    Joystick& stick = f.Stick();
    const int hold = stick.press({0.0f, 0.0f});
    f.Walk(stick, hold);  // warm-up: every way and animation once
    EXPECT_EQ(f.Count([&] { f.Walk(stick, hold); }), 0) << "walking";
    stick.release(hold);
    f.engine.run_seconds(1.0);

    f.BrowseTheBag([&] { f.Frames(kFrames); });
    int64_t open = 0;
    f.BrowseTheBag([&] { open += f.Count([&] { f.Frames(kFrames); }); });
    EXPECT_EQ(open, 0) << "the menu hub and the bag open";
}

// The tap's ring and the float's splash come back from their pools, the shadow's fade-out
// carries only its slot, the catch's picture name is built once, and the menu swaps in its
// close binding made at the first opening.
TEST(GameSceneAllocationsTest, FishingAndOpeningWindowsAllocateNothingOnceWarm) {
    if (!gb::test::allocation_counting_available()) GTEST_SKIP() << "the sanitizer keeps its own operator new";
    GameSceneAllocations f;
    f.StartAndSettle();
    f.BrowseTheBag([&] { f.Frames(kFrames / 2); });
    EXPECT_EQ(f.Count([&] { f.BrowseTheBag([&] { f.Frames(kFrames / 2); }); }), 0) << "opening and closing windows";

    f.Ready();
    f.FishOne(EN_KIND_FISH::N001_FUNANGO);  // warm-up: each kind's first catch writes its keys
    f.FishOne(EN_KIND_FISH::N002_NAMAZGAS);
    EXPECT_EQ(f.Count([&] {
        f.FishOne(EN_KIND_FISH::N001_FUNANGO);
        f.FishOne(EN_KIND_FISH::N002_NAMAZGAS);
    }),
              0)
        << "fishing";
}

}  // namespace
}  // namespace gb::game::test
