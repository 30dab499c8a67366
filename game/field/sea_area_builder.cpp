/*
 * Makes each SeaArea object of a map a trigger for one place name. Its stage_name text is
 * converted to an EN_STAGE_NAME, and the new sensor gets that value and the view to call. An area
 * whose text does not convert gets no sensor and is listed in problems.
 */
#include "game/field/sea_area_builder.h"

#include "engine/core/object.h"
#include "engine/world/map_object_properties.h"
#include "game/field/sea_area_senser.h"
#include "game/foundation/enum_names.h"

namespace gb::game {
namespace {

constexpr const char* SEA_AREA_CLASS = "SeaArea";

}  // namespace

SeaAreas AttachSeaAreaSensers(gb::Object& map, gb::Component* stage_name_view) {
    SeaAreas areas;
    for (gb::Object* area : gb::map_objects_of_class(map, SEA_AREA_CLASS)) {
        const std::string name =
            area->get_component<gb::MapObjectProperties>()->properties().string_or("stage_name", "");
        if (const auto value = ValueOf<EN_STAGE_NAME>(name)) {
            auto& senser = area->add_component<SeaAreaSenser>();
            senser.m_EN_STAGE_NAME = *value;
            // May be null; the sensor then ignores crossings.
            senser.m_StageNameView = stage_name_view;
            areas.sensers.push_back(&senser);
        } else {
            areas.problems.push_back(area->name() + ": stage_name \"" + name +
                                     "\" is no area name; the area names nothing");
        }
    }
    return areas;
}

}  // namespace gb::game
