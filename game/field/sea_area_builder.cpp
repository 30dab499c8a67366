#include "game/field/sea_area_builder.h"

#include "engine/core/object.h"
#include "engine/world/map_object_properties.h"
#include "game/field/sea_area_senser.h"
#include "game/foundation/enum_names.h"

namespace gb::game {
namespace {

constexpr const char* SEA_AREA_CLASS = "SeaArea";

void Attach(gb::Object& node, gb::Component* stage_name_view, SeaAreas& out) {
    for (const auto& child : node.children()) {
        const auto* props = child->get_component<gb::MapObjectProperties>();
        if (props && props->type() == SEA_AREA_CLASS) {
            const std::string name = props->properties().string_or("stage_name", "");
            if (const auto value = ValueOf<EN_STAGE_NAME>(name)) {
                auto& senser = child->add_component<SeaAreaSenser>();
                senser.m_EN_STAGE_NAME = *value;
                senser.m_StageNameView = stage_name_view;
                out.sensers.push_back(&senser);
            } else {
                out.problems.push_back(child->name() + ": stage_name \"" + name +
                                       "\" is no area name; the area names nothing");
            }
        }
        Attach(*child, stage_name_view, out);
    }
}

}  // namespace

SeaAreas AttachSeaAreaSensers(gb::Object& map, gb::Component* stage_name_view) {
    SeaAreas areas;
    Attach(map, stage_name_view, areas);
    return areas;
}

}  // namespace gb::game
