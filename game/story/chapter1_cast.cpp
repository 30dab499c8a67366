/*
 * Finds by name the scene objects and components that chapter 1 works with and keeps them as plain
 * pointers for its story steps. The constructor does all the lookups, and complete() then tells
 * whether any of the needed ones came back null. The two door methods and the steps use the
 * pointers without testing them, so complete() has to hold before the chapter's parts are built or
 * run. The voyage legs and the Brave's home position are not looked up here; the parts fill them
 * in later.
 */
#include "game/story/chapter1_cast.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/field/fish_shadow_controller.h"
#include "game/story/story_part.h"
#include "game/story/story_start_senser.h"
#include "game/world/disp_change_manager.h"
#include "game/world/warp_senser.h"

namespace gb::game {

// Members are initialised in the order the header declares them, not the order written here.
// m_CP1_7_Capten reads captain.body(), so captain must stay declared before it.
Chapter1Cast::Chapter1Cast(StoryCast& cast, MessageManager* bubble)
    : gb::Component("Chapter1Cast"),
      brave(cast.Need("m_CP1_1_pepoleController"), bubble),
      m_CP1_1_Camera(cast.Need("m_CP1_1_Camera")),
      m_CP1_1_storyStartSenser(cast.NeedComponent<StoryStartSenser>("m_CP1_1_storyStartSenser")),
      captain(cast.Need("m_CP1_7_Capten"), bubble),
      m_CP1_7_Capten(captain.body()),
      m_CP1_7_CaptenCamera(cast.Need("m_CP1_7_CaptenCamera")),
      m_CP1_7_CaptenCamera_storyStartSenser(
          cast.NeedComponent<StoryStartSenser>("m_CP1_7_CaptenCamera_storyStartSenser")),
      m_CP2_1_Time(cast.Need("TimeTab")),
      clock(cast.NeedComponent<DispChangeManager>("Systems")),
      m_CP1_3_GoalPos_Pepole(cast.Need("m_CP1_3_GoalPos/Pepole")),
      m_CP1_3_GoalPos_Player(cast.Need("m_CP1_3_GoalPos/pos_Player")),
      m_CP1_3_TutorialMonsterShadow(cast.Need("m_CP1_3_TutorialMonsterShadow")),
      m_Tutorial2InfoWindow(cast.Need(TUTORIAL2_WINDOW)),
      m_CP1_5_Home1_Player_OUT(cast.NeedComponent<StoryStartSenser>("m_CP1_5_Home1_Player_OUT")),
      m_CP1_5_GoalPos(cast.Need("m_CP1_5_GoalPos")),
      m_CP1_7_GoalPosPepole(cast.Need("m_CP1_7_GoalPosPepole")),
      m_CaptenShip(cast.Need("m_CaptenShip")),
      m_CP1_7_BridgePos(cast.Need("m_CP1_7_BridgePos")),
      m_CP1_7_RidePos(cast.Need("m_CP1_7_RidePos")),
      m_CP1_7_ShipWaitPos_Firstisland(cast.Need("m_CP1_7_ShipWaitPos_Firstisland")),
      m_CP1_7_CossackShipWaitPos(cast.Need("m_CP1_7_CossackShipWaitPos")),
      m_CP1_7_CossackRidePos(cast.Need("m_CP1_7_CossackRidePos")),
      m_CP1_7_CossackBridgePos(cast.Need("m_CP1_7_CossackBridgePos")),
      m_CP1_7_CossackCaptenPos(cast.Need("m_CP1_7_CossackCaptenPos")),
      m_CP1_7_CossackBravePos(cast.Need("m_CP1_7_CossackBravePos")),
      m_CP1_7_CossackPlayerPos(cast.Need("m_CP1_7_CossackPlayerPos")) {
    // The waypoints are children named by their index, "0" to "4", so their names in the scene set
    // the order in which the ship visits them.
    for (size_t i = 0; i < waypoints.size(); ++i)
        waypoints[i] = cast.Need("m_CP1_7_ShipMovePosOya/" + std::to_string(i));
    const char* doors[] = {"Door_House1", "Door_House2", "Door_House3"};
    for (size_t i = 0; i < m_CP1_4_Homes.size(); ++i) {
        // Door and warp share an index: entry 0 is house 1, which RefuseOtherHomes relies on. The
        // name list needs as many entries as the array.
        m_CP1_4_Homes[i] = cast.Need(doors[i]);
        home_warps[i] = m_CP1_4_Homes[i] ? cast.NeedComponent<WarpSenser>(doors[i]) : nullptr;
    }
    // Without the shadow object its three parts are not looked up and keep the null from the
    // header, which complete() then reports.
    if (m_CP1_3_TutorialMonsterShadow) {
        tutorial_sprite = cast.NeedComponent<gb::SpriteRenderer>("m_CP1_3_TutorialMonsterShadow");
        tutorial_shadow = cast.NeedComponent<FishShadowController>("m_CP1_3_TutorialMonsterShadow");
        tutorial_senser = cast.NeedComponent<StoryStartSenser>("m_CP1_3_TutorialMonsterShadow/AimSenser");
    }
}

// The shadow object itself is not listed because tutorial_sprite is only set when it was found,
// and the captain's body is covered by m_CP1_7_Capten. A new required pointer must be added here
// too, or its absence goes unnoticed.
bool Chapter1Cast::complete() const {
    const auto all = [](const auto& list) {
        return std::none_of(list.begin(), list.end(), [](const auto* item) { return item == nullptr; });
    };
    return brave.body() && m_CP1_1_Camera && m_CP1_1_storyStartSenser && m_CP1_7_Capten && m_CP1_7_CaptenCamera &&
           m_CP1_7_CaptenCamera_storyStartSenser && m_CP2_1_Time && clock && all(m_CP1_4_Homes) && all(home_warps) &&
           m_CP1_3_GoalPos_Pepole && m_CP1_3_GoalPos_Player && tutorial_sprite && tutorial_shadow &&
           tutorial_senser && m_Tutorial2InfoWindow && m_CP1_5_Home1_Player_OUT && m_CP1_5_GoalPos &&
           m_CP1_7_GoalPosPepole && m_CaptenShip && m_CP1_7_BridgePos && m_CP1_7_RidePos &&
           m_CP1_7_ShipWaitPos_Firstisland && all(waypoints) && m_CP1_7_CossackShipWaitPos && m_CP1_7_CossackRidePos &&
           m_CP1_7_CossackBridgePos && m_CP1_7_CossackCaptenPos && m_CP1_7_CossackBravePos && m_CP1_7_CossackPlayerPos;
}

void Chapter1Cast::SetHomesActive(bool active) const {
    for (gb::Object* door : m_CP1_4_Homes)
        door->set_active(active);
}

// Starts at index 1, so house 1, where the hero sleeps, is left untouched.
void Chapter1Cast::RefuseOtherHomes(bool refuse) const {
    for (size_t i = 1; i < home_warps.size(); ++i)
        home_warps[i]->PUB_Set_FlagWarpNG(refuse, refuse ? "CP01_4_2" : "");
}

}  // namespace gb::game
