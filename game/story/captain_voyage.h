#pragma once
// A voyage with the captain, in the four phases every chapter that sails with him repeats:
// the walkers board one by one over the gangway, the ship sails its waypoints, the walkers land
// one by one, and the chapter goes on once the hero stands at his stop. Each phase is one
// sequence owned by the story engine; a chapter supplies its anchors, headings and times.
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "game/foundation/common_enums.h"
#include "game/story/story_enums.h"

namespace gb {
class Object;
}  // namespace gb

namespace gb::game {

class MainPlayerController;
class StoryManager;
class StoryPerson;

struct VoyageLeg {
    gb::Object* waypoint;
    EN_DIRECT heading;
    float seconds;
};

struct CaptainVoyage {
    StoryPerson* captain;
    gb::Object* captain_face;  // the anchors that carry their facing scale
    StoryPerson* brave;        // null when the Brave stays ashore
    gb::Object* brave_face;
    gb::Object* ship;
    // Boarding: gangway foot, gangway top, the spot beside the ship.
    gb::Object* bridge;
    gb::Object* ride;
    gb::Object* wait;
    std::vector<VoyageLeg> legs;
    EN_DIRECT arrival_heading;
    EN_ISLANDNUM destination;
    // Landing: the destination's ship-side anchor, ride anchor and bridge, then the stops.
    gb::Object* landing_wait;
    gb::Object* landing_ride;
    gb::Object* landing_bridge;
    gb::Object* captain_stop;
    gb::Object* brave_stop;
    gb::Object* hero_stop;
    bool hero_faces_right_at_end;
};

// The phases, each run by one story step. Boarding and landing take the walker's turn:
// 0 the captain, 1 the Brave, 2 the hero.
enum class VoyageWalker : size_t { Captain = 0, Brave = 1, Hero = 2 };

// Boards one walker; the hero's boarding runs the next step 1 s after he reaches the ship.
void BoardWalker(StoryManager& sm, const CaptainVoyage& voyage, VoyageWalker who);
// Sails the waypoints; the next step runs 0.5 s after the arrival.
void SailWaypoints(StoryManager& sm, const CaptainVoyage& voyage);
// Lands one walker (the first landing also brings the ship in); the hero's landing ends with
// `arrived`.
void LandWalker(StoryManager& sm, const CaptainVoyage& voyage, VoyageWalker who, std::function<void()> arrived);

}  // namespace gb::game
