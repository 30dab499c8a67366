#pragma once
// Puts the fishing pieces on a built island map: the spawner with its shadows, the fishing
// areas' sensors (from the map's "FishShadowArea" objects), the float with its three zones and
// the aiming marker. Problems in the map's area data are reported and those areas left out.
#include <string>
#include <vector>

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

class FishMakerManager;
class FishMakerController;

inline constexpr int FISH_WATER_LAYER = 4;  // the physics layer of fishable water

struct FishingWorld {
    FishMakerManager* spawner = nullptr;
    gb::Object* uki = nullptr;  // "Uki", its child "UkiMain" carries the zones
    FishMakerController* marker = nullptr;
    std::vector<std::string> problems;
};

// map_root is the object build_map made; its "island" property names the stage.
FishingWorld BuildFishingAreas(gb::Engine& engine, gb::Object& map_root);

}  // namespace gb::game
