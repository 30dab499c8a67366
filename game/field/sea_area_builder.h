#pragma once
// Gives every "SeaArea" object of a map its sensor, named by the object's stage_name.
#include <string>
#include <vector>

namespace gb {
class Component;
class Object;
}  // namespace gb

namespace gb::game {

class SeaAreaSenser;

struct SeaAreas {
    std::vector<SeaAreaSenser*> sensers;
    std::vector<std::string> problems;  // areas left without a sensor, and why
};

SeaAreas AttachSeaAreaSensers(gb::Object& map, gb::Component* stage_name_view);

}  // namespace gb::game
