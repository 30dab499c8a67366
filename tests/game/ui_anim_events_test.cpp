// The receivers animation clips call at their frames (remove, hide, play a sound) and the
// switch that lets an animator play on while the game is paused, driven by real animators.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller_loader.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/common.h"
#include "game/ui_anim/ani_auto_destory.h"
#include "game/ui_anim/ani_play_se.h"
#include "game/ui_anim/ani_time_scale_setting.h"
#include "game/ui_anim/animation_destroy.h"
#include "platform/headless/recording_audio_backend.h"
#include "tests/support/log_capture.h"

namespace gb::game {
namespace {

// A splash of three frames with the events its receivers answer: a drop sound (EN_SE 23)
// on its second frame, the ends on its third. Each test names only the events its object
// answers, since a controller event with no receiver is an error.
std::string SplashController(std::initializer_list<std::string_view> events) {
    std::string listed;
    for (std::string_view event : events) {
        if (!listed.empty()) listed += ", ";
        const int frame = event == "ANM_PlaySE" ? 1 : 2;
        listed += R"({ "frame": )" + std::to_string(frame) + R"(, "method": ")" + std::string(event) + "\"";
        if (event == "ANM_PlaySE") listed += R"(, "int": 23)";
        listed += " }";
    }
    return R"({ "clips": { "splash": { "frames": ["splash0", "splash1", "splash2"], "frame_time": 0.1,
               "loop": false, "events": [ )" +
           listed + R"( ] } }, "states": { "Splash": "splash" }, "default_state": "Splash" })";
}

struct UiAnimEvents : ::testing::Test {
    Engine engine;
    headless::RecordingAudioBackend backend{engine};
    Common::StoreBinding binding{engine.save()};
    AudioManager* audio = nullptr;

    void SetUp() override {
        engine.save().set_int("KeySE", AudioManager::VOLUME_STEPS);  // full volume: heard as played
        engine.build_scene("Fixture", [&](Engine& e) {
            Object& root = e.create_object("Audio");
            audio = &root.add_component<AudioManager>();
            audio->m_SESource = &e.create_object("SE", &root).add_component<AudioSource>();
            audio->m_SEClips.resize(static_cast<size_t>(EN_SE::NUM));
            for (const auto& entry : EnumNames<EN_SE>::names)
                audio->m_SEClips[ToIndex(entry.value)] = entry.name;
        });
    }

    // An animated object playing the splash, with the receivers `add` puts on it.
    template <class Add>
    Object& Splash(const std::string& name, std::initializer_list<std::string_view> events, Add add) {
        Object& o = engine.create_object(name);
        o.add_component<SpriteRenderer>();
        o.add_component<Animator>().set_controller(
            parse_animator_controller(SplashController(events), "splash"));
        add(o);
        return o;
    }
};

TEST_F(UiAnimEvents, ClipFramesPlayTheNumberedSoundAndThenRemoveTheEffect) {
    Splash("Splash", {"ANM_PlaySE", "ANM_Destroy"}, [&](Object& o) {
        o.add_component<AniPlaySE>().m_AudioMng = audio;
        o.add_component<AniAutoDestory>();
    });
    engine.run_seconds(0.1);
    EXPECT_EQ(backend.last_one_shot(), nullptr);
    engine.run_seconds(0.1);
    ASSERT_NE(backend.last_one_shot(), nullptr);
    EXPECT_EQ(backend.last_one_shot()->clip, "E24_WATER_DROP");
    EXPECT_FLOAT_EQ(backend.last_one_shot()->volume, 1.0f);
    EXPECT_NE(engine.find("Splash"), nullptr);
    engine.run_seconds(0.1);
    EXPECT_EQ(engine.find("Splash"), nullptr);
    EXPECT_EQ(backend.one_shots("E24_WATER_DROP"), 1);
}

TEST_F(UiAnimEvents, EndOfClipRemovesTheObjectOrOnlyHidesIt) {
    Object& kept = Splash("Kept", {"EndDestroy"},
                          [](Object& o) { o.add_component<AnimationDestroy>().m_Destroy = false; });
    Splash("Dropped", {"EndDestroy"},
           [](Object& o) { o.add_component<AnimationDestroy>().m_Destroy = true; });
    engine.run_seconds(0.3);
    EXPECT_EQ(engine.find("Dropped"), nullptr);
    ASSERT_EQ(engine.find("Kept"), &kept);
    EXPECT_FALSE(kept.active_self());
}

TEST_F(UiAnimEvents, BadSoundEventsPlayNothing) {
    Object& unlinked = Splash("Unlinked", {"ANM_PlaySE"}, [](Object& o) { o.add_component<AniPlaySE>(); });
    auto& linked = engine.create_object("Linked").add_component<AniPlaySE>();
    linked.m_AudioMng = audio;
    gb::test::LogCapture log;
    engine.run_seconds(0.2);
    EXPECT_TRUE(linked.call_method("ANM_PlaySE", 999));
    EXPECT_TRUE(linked.call_method("ANM_PlaySE", -1));
    EXPECT_EQ(backend.last_one_shot(), nullptr);
    EXPECT_NE(log.all().find("AniPlaySE on " + unlinked.name() + " has no audio manager"), std::string::npos);
}

TEST_F(UiAnimEvents, TimeScaleSettingChoosesWhetherTheAnimatorStopsWithTheGame) {
    auto frame_after_pause = [&](bool time_care) {
        Object& o = Splash("Effect", {},
                           [&](Object& e) { e.add_component<AniTimeScaleSetting>().m_TimeCare = time_care; });
        engine.run_frame();  // the first frame shows
        engine.clock().set_time_scale(0.0f);
        engine.run_seconds(0.2);
        const std::string shown = o.get_component<SpriteRenderer>()->sprite();
        engine.clock().set_time_scale(1.0f);
        engine.destroy(o);
        engine.run_frame();
        return shown;
    };
    EXPECT_EQ(frame_after_pause(true), "splash0");
    EXPECT_EQ(frame_after_pause(false), "splash2");
}

}  // namespace
}  // namespace gb::game
