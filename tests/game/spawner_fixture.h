#pragma once
// A small island for the fishing pieces: a map root naming its stage, main areas in a row at
// y = 0 and sub areas at y = 20, each with three spawn points, put together by the real
// fishing builder. Draws are scripted through the engine's random generator.
#include <string>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/world/map_object_properties.h"
#include "game/field/fish_maker_manager.h"
#include "game/field/fish_shadow_controller.h"
#include "game/field/fishing_world_builder.h"
#include "game/scenes/scene_store_binding.h"

namespace gb::game::test {

inline constexpr float kAreaSpacing = 10.0f;
inline constexpr float kSubRow = 20.0f;
inline constexpr float kAreaSize = 8.0f;

// Spawn point p of an area lies at the area's centre + (p, 0.5).
inline gb::Vec3 SpawnPoint(int area, bool main, int p) {
    return {kAreaSpacing * static_cast<float>(area) + static_cast<float>(p), (main ? 0.0f : kSubRow) + 0.5f,
            0.0f};
}

struct FishingScene {
    gb::Engine e;
    int stage = 0;
    bool night = false;
    FishingWorld world;

    // golden_frog_base: the sub areas get golden-frog indices from it (none when negative).
    void Build(int map_stage, int mains, int subs, int golden_frog_base = -1) {
        stage = map_stage;
        e.build_scene("Game", [&](gb::Engine& engine) {
            engine.create_object("Systems").add_component<SceneStoreBinding>(engine.save());
            gb::Object& map = engine.create_object("ISLAND");
            gb::MapProperties props;
            props.set("island", map_stage);
            map.add_component<gb::MapObjectProperties>("", props);
            gb::Object& layer = engine.create_object("FishAreas", &map);
            for (int i = 0; i < mains; ++i)
                Area(engine, layer, "MAIN", i, -1);
            for (int i = 0; i < subs; ++i)
                Area(engine, layer, "SUB", i, golden_frog_base < 0 ? -1 : golden_frog_base + i);
            world = BuildFishingAreas(engine, map);
            world.spawner->m_GetStage = [this] { return stage; };
            world.spawner->m_IsNight = [this] { return night; };
        });
    }

    static void Area(gb::Engine& engine, gb::Object& layer, const char* kind, int index, int frog) {
        const bool main = std::string(kind) == "MAIN";
        gb::Object& area = engine.create_object(std::string(kind) + "_0" + std::to_string(index + 1), &layer);
        area.set_position({kAreaSpacing * static_cast<float>(index), main ? 0.0f : kSubRow, 0.0f});
        gb::MapProperties props;
        props.set("area_layer", std::string(kind));
        props.set("area_index", index);
        if (frog >= 0) props.set("golden_frog_index", frog);
        area.add_component<gb::MapObjectProperties>(
            "FishShadowArea", props, gb::MapObjectShape{gb::MapShape::Rectangle, {kAreaSize, kAreaSize}, {}});
        area.add_component<gb::BoxCollider2D>(gb::Vec2{kAreaSize, kAreaSize}).set_trigger(true);
        for (int p = 0; p < 3; ++p) {
            gb::Object& spawn = engine.create_object("Spawn" + std::to_string(p), &area);
            spawn.set_position(SpawnPoint(index, main, p));
        }
    }

    FishMakerManager& spawner() { return *world.spawner; }
    FishShadowController& shadow(int idx, bool main = true) { return *spawner().PUB_GetShadow(idx, main); }
    // Runs until just past the given scene time.
    void RunUntil(double seconds) {
        while (e.clock().time() < seconds)
            e.run_frame();
    }
};

}  // namespace gb::game::test
