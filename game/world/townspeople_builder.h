#pragma once
// Makes a townsperson of every map object of the class "Pepole". Its properties:
//   kind         the check kind ("TALK", "SHOP", "INN", "SHIP_SHOP", "ROD_SHOP", "FOOD_SHOP",
//                "ITEM_BOX", "YUSYA", "FLOGCOLLECTOR"); TALK when absent
//   name_key     the name label's key, one of the person-name keys
//   lines        the line table: "KEY FACE;KEY FACE;..." (FACE an EN_FACE_MODE name, NORMAL when absent)
//   face_type    the face set, 0 to 16
//   shop_kind, inn_gold, no_face_change, block_turn   as the trade and the portrait need
//   story_senser the name of the story sensor a story person carries (its talk fires it too)
// A person without a valid name key or any line is left out and named among the problems.
#include <string>
#include <vector>

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

class PepoleController;

inline constexpr const char* PEPOLE_CLASS = "Pepole";
// Where a townsperson's head sits over its feet: 9 art pixels up, on the chin's pivot.
inline constexpr float TOWNSPERSON_NECK = 9.0f / 16.0f;

struct Townspeople {
    std::vector<PepoleController*> people;
    std::vector<std::string> problems;
};

Townspeople BuildTownspeople(gb::Engine& engine, gb::Object& map_root);

}  // namespace gb::game
