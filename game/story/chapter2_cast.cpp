/*
 * Finds the scene objects and components chapter 2 works with by name, keeps them as plain
 * pointers, and offers the actions its steps share: placing the captain, shutting doors, speaking,
 * and lending the Brave to the hero. The constructor lets a failed lookup stay null, so complete()
 * has to pass before the steps use the cast, because the helpers dereference what they need
 * without testing it. Spoken lines and the hero himself are reached through the story manager that
 * the cast refers to.
 */
#include "game/story/chapter2_cast.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/field/main_player_controller.h"
#include "game/menus/main_mat_tutorial_window.h"
#include "game/story/story_follower.h"
#include "game/story/story_manager.h"
#include "game/story/story_part.h"
#include "game/story/story_start_senser.h"
#include "game/world/disp_change_manager.h"
#include "game/world/warp_senser.h"

namespace gb::game {
namespace {

// T becomes const void for the mixed list in complete() and gb::Object for the arrays of doors and
// waypoints, so one test serves both.
template <class T, size_t N>
bool AllFound(const std::array<T*, N>& found) {
    return std::none_of(found.begin(), found.end(), [](const T* one) { return one == nullptr; });
}

}  // namespace

Chapter2Cast::Chapter2Cast(StoryCast& cast, StoryManager& story)
    : gb::Component("Chapter2Cast"),
      sm(story),
      brave(cast.Need("m_CP1_1_pepoleController"), story.m_MessageManager),
      captain(cast.Need("m_CP1_7_Capten"), story.m_MessageManager),
      m_CP1_1_Camera(cast.Need("m_CP1_1_Camera")),
      m_CP1_7_CaptenCamera(cast.Need("m_CP1_7_CaptenCamera")),
      m_CP1_1_storyStartSenser(cast.NeedComponent<StoryStartSenser>("m_CP1_1_storyStartSenser")),
      m_CP1_7_CaptenCamera_storyStartSenser(
          cast.NeedComponent<StoryStartSenser>("m_CP1_7_CaptenCamera_storyStartSenser")),
      m_CaptenShip(cast.Need("m_CaptenShip")),
      m_CP2_1_Time(cast.Need("TimeTab")),
      clock(cast.NeedComponent<DispChangeManager>("Systems")),
      m_TutorialWindow(cast.NeedComponent<MainMatTutorialWindow>("TutorialWindows/MainMatTutorialWindow")),
      m_CP1_7_CossackCaptenPos(cast.Need("m_CP1_7_CossackCaptenPos")),
      m_CP1_7_CossackBravePos(cast.Need("m_CP1_7_CossackBravePos")),
      m_CP1_7_CossackBridgePos(cast.Need("m_CP1_7_CossackBridgePos")),
      m_CP1_7_CossackRidePos(cast.Need("m_CP1_7_CossackRidePos")),
      m_CossackBerth(cast.Need(COSSACK_BERTH)),
      m_CP2_1_BravePos(cast.Need("m_CP2_1_BravePos")),
      m_CP2_1_Warps{cast.Need(HOUSE_DOOR), cast.Need(INN_DOOR)},
      m_CP2_2_Warps{cast.Need(HOUSE_DOOR), cast.Need(INN_DOOR), cast.Need(SHOP_DOOR)},
      m_CP2_2_3_ShipMovePos{cast.Need("m_CP2_2_3_ShipMovePosOya/0"), cast.Need("m_CP2_2_3_ShipMovePosOya/1")},
      CP2_2_3_ShipWaitPos(cast.Need("CP2_2_3_ShipWaitPos")),
      CP2_2_3_RidePos(cast.Need("CP2_2_3_RidePos")),
      CP2_2_3_BridgePos(cast.Need("CP2_2_3_BridgePos")),
      CP2_2_3_CaptenPos(cast.Need("CP2_2_3_CaptenPos")),
      CP2_2_3_BravePos(cast.Need("CP2_2_3_BravePos")),
      CP2_2_3_PlayerPos(cast.Need("CP2_2_3_PlayerPos")) {
    braveFollower = brave.Follower();
    // BraveWalker() dereferences both the body and the camera, and this runs before complete() can
    // turn down a cast that lacks them, so both are tested here.
    if (!braveFollower && brave.body() && m_CP1_1_Camera)
        braveFollower = &brave.body()->add_component<StoryFollower>(BraveWalker(), brave.Talk());
}

bool Chapter2Cast::complete() const {
    // The size is written out, so it must grow with the list: with 23 declared and 22 given, the
    // last slot would be null and the chapter would never be built. braveFollower is left out
    // because BraveFollows() copes without it.
    const std::array<const void*, 22> needed{
        brave.body(), captain.body(), m_CP1_1_Camera, m_CP1_7_CaptenCamera, m_CP1_1_storyStartSenser,
        m_CP1_7_CaptenCamera_storyStartSenser, m_CaptenShip, m_CP2_1_Time, clock, m_TutorialWindow,
        m_CP1_7_CossackCaptenPos, m_CP1_7_CossackBravePos, m_CP1_7_CossackBridgePos, m_CP1_7_CossackRidePos,
        m_CossackBerth, m_CP2_1_BravePos, CP2_2_3_ShipWaitPos, CP2_2_3_RidePos, CP2_2_3_BridgePos,
        CP2_2_3_CaptenPos, CP2_2_3_BravePos, CP2_2_3_PlayerPos};
    return AllFound(needed) && AllFound(m_CP2_1_Warps) && AllFound(m_CP2_2_Warps) &&
           AllFound(m_CP2_2_3_ShipMovePos) && sm.m_Player && sm.m_GameUiController;
}

void Chapter2Cast::CaptainAtCossack() const {
    // Positions are assigned outright, so the town part and the first question can both call this
    // in their opening step and end with the same placement.
    captain.body()->set_position(m_CP1_7_CossackCaptenPos->position());
    m_CaptenShip->set_position(m_CossackBerth->position());
    m_CaptenShip->set_active(true);
}

// The doors get their warps after the story is built, so they are reached when a step closes them.
void Chapter2Cast::CloseWarps(std::span<gb::Object* const> doors, bool closed, EN_STR_KEY_STORYMES line) {
    for (gb::Object* door : doors) {
        WarpSenser* warp = door->get_component<WarpSenser>();
        if (!warp) {
            gb::log::error("chapter 2: the door " + door->name() + " has no warp to close");
            // One door without a warp is logged and passed over, and the doors after it are still
            // handled.
            continue;
        }
        // The warp is given the key's name, not the text. When opening, line is ignored, so
        // callers may pass the same key both ways.
        warp->PUB_Set_FlagWarpNG(closed, closed ? std::string(KeyName(line)) : std::string());
    }
}

void Chapter2Cast::BraveSays(EN_STR_KEY_STORYMES line) const { sm.ShowLine(*m_CP1_1_Camera, line); }

void Chapter2Cast::CaptainSays(EN_STR_KEY_STORYMES line) const { sm.ShowLine(*m_CP1_7_CaptenCamera, line); }

void Chapter2Cast::BraveFollows(bool follows) const {
    if (!follows) {
        // Letting go does not depend on braveFollower, so it works even when none was found.
        sm.m_Player->PUB_ClearPetObj();
        return;
    }
    if (braveFollower) sm.m_Player->PUB_SetPetObj(*braveFollower);
}

StoryWalker Chapter2Cast::BraveWalker() const { return StoryWalker::Person(*brave.body(), *m_CP1_1_Camera); }

StoryWalker Chapter2Cast::CaptainWalker() const {
    return StoryWalker::Person(*captain.body(), *m_CP1_7_CaptenCamera);
}

StoryWalker Chapter2Cast::HeroWalker() const { return StoryWalker::Hero(*sm.m_Player); }

}  // namespace gb::game
