#pragma once
// Puts the fishing pieces on a built island map: the spawner with its shadows and the fishing
// areas' sensors (from the map's "FishShadowArea" objects); and gives the hero's float zones and
// aiming marker their behaviour. Problems in the data are reported and those parts left out.
#include <array>
#include <string>
#include <vector>

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

class FishMakerManager;
class FishShadowController;
class FishMakerController;
class UkiController;

inline constexpr int FISH_WATER_LAYER = 4;  // the physics layer of fishable water

struct FishingWorld {
    FishMakerManager* spawner = nullptr;
    std::vector<FishShadowController*> shadows;  // main, sub, then the boss shadows
    std::vector<std::string> problems;
};

// Each map root is an object build_map made; its "island" property names the stage its fishing
// areas belong to. One spawner serves every stage.
FishingWorld BuildFishingAreas(gb::Engine& engine, const std::vector<gb::Object*>& map_roots);
FishingWorld BuildFishingAreas(gb::Engine& engine, gb::Object& map_root);

struct FishingFloat {
    std::array<UkiController*, 3> zones{};  // HIT, HITMOVE, ESCAPE
    FishMakerController* marker = nullptr;
    std::vector<std::string> problems;
};

// The hero's float "Uki" with its zones "UkiHit", "UkiHitMove", "UkiEscape" and the aiming
// marker "FishMaker" (its sprite is the icon); the marker is put on the fishable-water layer.
FishingFloat AttachFishingFloat(gb::Engine& engine);

}  // namespace gb::game
