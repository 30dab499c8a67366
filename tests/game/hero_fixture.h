#pragma once
// A small field for the hero: the real hero as the game builds it, its audio, a stick,
// a solid wall on the land layer to the right of the start, and appearance sets of two entries.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/ui/joystick.h"
#include "game/field/hero_builder.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/common.h"
#include "game/title/sprite_mng.h"
#include "platform/headless/recording_audio_backend.h"

namespace gb::game {

struct HeroFixture : ::testing::Test {
    static constexpr float WALL_LEFT = 3.0f;  // the wall's left face, in world units

    Engine engine;
    headless::RecordingAudioBackend backend{engine};
    Common::StoreBinding binding{engine.save()};
    MainPlayerController* hero = nullptr;
    AudioManager* audio = nullptr;
    Joystick* stick = nullptr;
    int hold = 0;

    HeroFixture() { engine.resources().set_content_dir(GB_CONTENT_DIR); }

    static AppearanceSets TwoOfEach() {
        AppearanceSets sets;
        sets.hairs = {{"hair0", EN_BACK_HAIR_TYPE::NONE}, {"hair1", EN_BACK_HAIR_TYPE::PONI_TAIL}};
        sets.faces = {{{"face0", "face0_laugh"}, 0}, {{"face1"}, 1}};
        sets.bodies = {{"body0", {"arm0", "arm0_dark"}, "leg0"}, {"body1", {"arm1", "arm1_dark"}, "leg1"}};
        sets.back_hairs = {"back0"};
        return sets;
    }

    void Build() {
        engine.build_scene("Fixture", [&](Engine& e) {
            Object& systems = e.create_object("Systems");
            systems.add_component<SpriteMng>().PUB_SetSets(TwoOfEach());
            audio = &systems.add_component<AudioManager>();
            audio->m_FTSource = &e.create_object("FT", &systems).add_component<AudioSource>();
            audio->m_RODSource = &e.create_object("ROD", &systems).add_component<AudioSource>();
            audio->m_FTSource->set_clip("footsteps");
            audio->m_RODSource->set_clip("rod");
            audio->m_SEClips.resize(static_cast<size_t>(EN_SE::NUM), "se");
            Object& wall = e.create_object("Wall");
            wall.set_layer(MainPlayerController::LAND_LAYER);
            wall.set_position({WALL_LEFT + 1.0f, 0.0f, 0.0f});
            wall.add_component<BoxCollider2D>(Vec2{2.0f, 20.0f});
            stick = &e.create_object("Stick").add_component<Joystick>(100.0f);
            hero = &BuildHero(e, nullptr, {stick, audio, nullptr, {0.0f, 0.0f, 0.0f}});
        });
        engine.run_frame();
    }

    void Stick(Vec2 direction) {
        if (!stick->held()) hold = stick->press({0.0f, 0.0f});
        stick->drag(hold, direction * stick->radius());
    }
    void ReleaseStick() { stick->release(hold); }

    Animator& body() const { return *hero->m_PlayerAnimator; }
    Vec3 at() const { return hero->object().position(); }
    // Frames until the hero's animator is in `state`, at most `limit`; false if it never gets there.
    bool RunUntilState(std::string_view state, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (body().is_in_state(state)) return true;
            engine.run_frame();
        }
        return body().is_in_state(state);
    }
};

}  // namespace gb::game
