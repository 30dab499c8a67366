// The receivers animation clips call at their frames: remove, hide, play a sound.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/common.h"
#include "game/ui_anim/ani_auto_destory.h"
#include "game/ui_anim/ani_play_se.h"
#include "game/ui_anim/animation_destroy.h"
#include "platform/headless/recording_audio_backend.h"
#include "tests/support/log_capture.h"

namespace gb::game {
namespace {

TEST(UiAnimEvents, DestroyEventsRemoveTheObjectOrOnlyHideIt) {
    Engine engine;
    engine.build_scene("Fixture", [](Engine&) {});
    Object& effect = engine.create_object("Splash");
    effect.add_component<AniAutoDestory>();
    Object& keep = engine.create_object("Kept");
    keep.add_component<AnimationDestroy>().m_Destroy = false;
    Object& drop = engine.create_object("Dropped");
    drop.add_component<AnimationDestroy>().m_Destroy = true;
    engine.run_frame();

    for (auto [object, method] : {std::pair{&effect, "ANM_Destroy"}, std::pair{&keep, "EndDestroy"},
                                  std::pair{&drop, "EndDestroy"}}) {
        for (const auto& c : object->components())
            c->call_method(method);
    }
    engine.run_frame();
    EXPECT_EQ(engine.find("Splash"), nullptr);
    EXPECT_EQ(engine.find("Dropped"), nullptr);
    ASSERT_EQ(engine.find("Kept"), &keep);
    EXPECT_FALSE(keep.active_self());
}

TEST(UiAnimEvents, SoundEventPlaysTheNumberedEffectAtFullVolume) {
    Engine engine;
    headless::RecordingAudioBackend backend{engine.clock()};
    engine.audio().set_backend(&backend);
    // The engine outlives the recorder, and its teardown still stops sources.
    struct Unplug {
        Engine& engine;
        ~Unplug() { engine.audio().set_backend(nullptr); }
    } unplug{engine};
    Common::StoreBinding binding{engine.save()};
    engine.save().set_int("KeySE", AudioManager::VOLUME_STEPS);  // effects at full volume: heard as played
    AniPlaySE* player = nullptr;
    AniPlaySE* silent = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& root = e.create_object("Audio");
        auto& audio = root.add_component<AudioManager>();
        audio.m_SESource = &e.create_object("SE", &root).add_component<AudioSource>();
        audio.m_SEClips.resize(static_cast<size_t>(EN_SE::NUM));
        for (const auto& entry : EnumNames<EN_SE>::names)
            audio.m_SEClips[ToIndex(entry.value)] = entry.name;
        player = &e.create_object("Effect").add_component<AniPlaySE>();
        player->m_AudioMng = &audio;
        silent = &e.create_object("Unlinked").add_component<AniPlaySE>();
    });
    engine.run_frame();

    EXPECT_TRUE(player->call_method("ANM_PlaySE", static_cast<int>(EN_SE::E24_WATER_DROP)));
    EXPECT_TRUE(player->call_method("ANM_PlaySE", 999));  // no such effect: nothing plays
    test::LogCapture log;
    EXPECT_TRUE(silent->call_method("ANM_PlaySE", 0));
    ASSERT_EQ(backend.last_one_shot(), "E24_WATER_DROP");
    EXPECT_EQ(backend.operations().back().volume, 1.0f);
    EXPECT_EQ(backend.one_shot_count("E24_WATER_DROP"), 1);
    EXPECT_EQ(backend.one_shot_count("E01_CLICK"), 0);
    EXPECT_NE(log.all().find("no audio manager"), std::string::npos);
}

}  // namespace
}  // namespace gb::game
