#pragma once
// The persons the story brings onto the first island, the Brave and the captain: each a small
// character of sprites that sorts as one against the hero, with a speech anchor and a story
// sensor.
#include <string_view>

#include "engine/core/math.h"

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

inline constexpr std::string_view BRAVE = "m_CP1_1_pepoleController";
inline constexpr std::string_view BRAVE_ANCHOR = "m_CP1_1_Camera";
inline constexpr std::string_view BRAVE_SENSER = "m_CP1_1_storyStartSenser";
inline constexpr std::string_view BRAVE_START = "BraveStart";  // on the island's map
inline constexpr std::string_view BRAVE_NAME_KEY = "YUSYA_NAME";  // his name plate (string table)
inline constexpr std::string_view CAPTAIN = "m_CP1_7_Capten";
inline constexpr std::string_view CAPTAIN_ANCHOR = "m_CP1_7_CaptenCamera";
inline constexpr std::string_view CAPTAIN_SENSER = "m_CP1_7_CaptenCamera_storyStartSenser";
inline constexpr std::string_view CAPTAIN_START = "m_CP1_CaptenPos";  // his post on the pier

class GameUiController;
class MessageManager;
class PepoleController;

// Builds the Brave at the map's "BraveStart" and the captain at his post; nothing when the
// island has no map. The Brave is a townsperson of kind YUSYA, so the check button talks to
// him and his talk reaches his story sensor.
void BuildStoryPersons(gb::Engine& engine, gb::Object* island, GameUiController& ui, MessageManager* bubble);

// A figure's speech anchor over its head, which also carries its facing scale.
inline constexpr std::string_view FIGURE_LOOK = "Look";

// A figure that only stands, turns and speaks through the story's bubble (no sensor, no talk):
// named `name`, its feet at `at`, its art under a child "Look" that carries the facing scale.
gb::Object& BuildStoryFigure(gb::Engine& engine, std::string_view name, gb::Vec3 at, std::string_view body,
                             std::string_view head);

// The captain becomes a townsperson when he takes his post as the ferryman, so the check button
// talks to him from then on; the same part again on later calls. Null without his anchor and sensor.
PepoleController* GiveCaptainHisTalk(gb::Engine& engine, GameUiController& ui, MessageManager* bubble);

}  // namespace gb::game
