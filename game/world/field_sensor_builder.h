#pragma once
// Gives a stage map's objects their field sensors by class: "Chest", "Warp", "ShipRide",
// "Bed", "SwitchPlate" and "ObjectGroup" (properties in docs/maps.md). Warp arrivals and the
// objects a plate or a group names are looked up in the whole world, so run it once every
// stage is built.
#include <string>
#include <vector>

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

class ActiveController;
class ActiveSwitchSenser;
class AudioManager;
class BedSenser;
class ChestSenser;
class FieldMessages;
class GameUiController;
class LoadManager;
class MainLockChestCross;
class MainPlayerController;
class NewItemNotice;
class ShipRideSenser;
class StageNameView;
class WarpSenser;

struct FieldSensorLinks {
    GameUiController* ui = nullptr;
    MainPlayerController* hero = nullptr;
    LoadManager* load = nullptr;
    StageNameView* banner = nullptr;
    AudioManager* audio = nullptr;
    // The log stands in while no message window is given.
    FieldMessages* messages = nullptr;
    NewItemNotice* new_item = nullptr;
    MainLockChestCross* lock = nullptr;
};

struct FieldSensors {
    std::vector<ChestSenser*> chests;
    std::vector<WarpSenser*> warps;
    std::vector<ShipRideSenser*> quays;
    std::vector<BedSenser*> beds;
    std::vector<ActiveSwitchSenser*> plates;
    std::vector<ActiveController*> groups;
    // One line per object left without its sensor, naming the object and the fault.
    std::vector<std::string> problems;
};

// The chest looks, drawn over the ground.
inline constexpr const char* CHEST_CLOSED_SPRITE = "tiles/props/chest_closed";
inline constexpr const char* CHEST_OPEN_SPRITE = "tiles/props/chest_open";

FieldSensors AttachFieldSensors(gb::Engine& engine, gb::Object& map, const FieldSensorLinks& links);

}  // namespace gb::game
