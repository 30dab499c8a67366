/*
 * Gathers the people, places, sensors and animator that chapter 3 needs from the scene, and gives
 * its steps short calls for speech, following, the frog's animation and switching between talk and
 * free movement. Lookups that fail stay null until complete() is asked, and the chapter's parts
 * are built only if it agrees; the helpers rely on that and dereference without testing. Much of
 * the cast is shared with chapter 2, which has to be built first, because the Brave's follower may
 * come from there. Lines, camera targets and player control all pass through the story manager.
 */
#include "game/story/chapter3_cast.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/field/main_player_controller.h"
#include "game/story/story_follower.h"
#include "game/story/story_manager.h"
#include "game/story/story_part.h"
#include "game/story/story_start_senser.h"
#include "game/world/disp_change_manager.h"
#include "game/world/pepole_controller.h"
#include "game/world/warp_senser.h"

namespace gb::game {
namespace {

// Looks up the children "0" to "4" of m_CP3_3_Pepole_dadan, so villagers[i] is the child named i.
// A missing child leaves a person without a body, which complete() notices; all five share one
// message manager.
std::array<StoryPerson, 5> Villagers(StoryCast& cast, MessageManager* bubble) {
    std::array<StoryPerson, 5> found;
    for (size_t i = 0; i < found.size(); ++i)
        found[i] = StoryPerson(cast.Need("m_CP3_3_Pepole_dadan/" + std::to_string(i)), bubble);
    return found;
}

}  // namespace

// Several names are those of chapter 2's voyage. The berth is that voyage's second and last
// waypoint, and the captain's and the Brave's places are the stops they walked to when landing, so
// this chapter picks up where that one ended.
Chapter3Cast::Chapter3Cast(StoryCast& cast, StoryManager& story)
    : gb::Component("Chapter3Cast"),
      sm(story),
      brave(cast.Need("m_CP1_1_pepoleController"), story.m_MessageManager),
      captain(cast.Need("m_CP1_7_Capten"), story.m_MessageManager),
      holeVillager(cast.Need("CP3_1_Pepole_Hole"), story.m_MessageManager),
      indian(cast.Need("m_CP3_2_Indian"), story.m_MessageManager),
      villagers(Villagers(cast, story.m_MessageManager)),
      m_CP1_1_Camera(cast.Need("m_CP1_1_Camera")),
      m_CP1_7_CaptenCamera(cast.Need("m_CP1_7_CaptenCamera")),
      m_CP1_7_CaptenCamera_storyStartSenser(
          cast.NeedComponent<StoryStartSenser>("m_CP1_7_CaptenCamera_storyStartSenser")),
      m_CaptenShip(cast.Need("m_CaptenShip")),
      m_CaptenBerth(cast.Need("m_CP2_2_3_ShipMovePosOya/1")),
      CP2_2_3_CaptenPos(cast.Need("CP2_2_3_CaptenPos")),
      CP2_2_3_BravePos(cast.Need("CP2_2_3_BravePos")),
      CP3_1_Pepole_Hole_storyStartSenser(
          cast.NeedComponent<StoryStartSenser>("CP3_1_Pepole_Hole_storyStartSenser")),
      CP3_1_Hole_storyStartSenser(cast.NeedComponent<StoryStartSenser>("CP3_1_Hole_storyStartSenser")),
      m_CP3_3_Pepole_dadan5_padoc_StoryStartSenser(
          cast.NeedComponent<StoryStartSenser>("m_CP3_3_Pepole_dadan5_padoc_StoryStartSenser")),
      CP2_2_3_ShipWaitPos(cast.Need("CP2_2_3_ShipWaitPos")),
      CP2_2_3_RidePos(cast.Need("CP2_2_3_RidePos")),
      CP2_2_3_BridgePos(cast.Need("CP2_2_3_BridgePos")),
      m_CP3_1_BravePos(cast.Need("m_CP3_1_BravePos")),
      m_CP3_1_PlayerPos(cast.Need("m_CP3_1_PlayerPos")),
      m_CP3_2_Hole_OUT(cast.Need("m_CP3_2_Hole_OUT")),
      m_CP3_2_EventLine(cast.NeedComponent<StoryStartSenser>("m_CP3_2_EventLine")),
      m_CP3_2_EventCamera(cast.Need("m_CP3_2_EventCamera")),
      m_CP3_2_pepleStratPos(cast.Need("m_CP3_2_pepleStratPos")),
      CP3_2_BravePos(cast.Need("CP3_2_BravePos")),
      CP3_2_PlayerPos(cast.Need("CP3_2_PlayerPos")),
      m_CP3_2_Flog(cast.Need("m_CP3_2_Flog_Animator")),
      m_CP3_2_Flog_StratPos(cast.Need("m_CP3_2_Flog_StratPos")),
      m_CP3_2_Flog_GoalPos(cast.Need("m_CP3_2_Flog_GoalPos")),
      clock(cast.NeedComponent<DispChangeManager>("Systems")),
      m_CP3_4_ShipMovePos{cast.Need("m_CP3_4_ShipMovePosOya/0"), cast.Need("m_CP3_4_ShipMovePosOya/1"),
                          cast.Need("m_CP3_4_ShipMovePosOya/2")},
      m_CP4_1_ShipWaitPos(cast.Need("m_CP4_1_ShipWaitPos")),
      m_CP4_1_RidePos(cast.Need("m_CP4_1_RidePos")),
      m_CP4_1_BridgePos(cast.Need("m_CP4_1_BridgePos")),
      m_CP4_1_CaptenPos(cast.Need("m_CP4_1_CaptenPos")),
      m_CP4_1_PlayerPos(cast.Need("m_CP4_1_PlayerPos")) {
    // Chapter 2, built before, gave a Brave without a townsperson his story follower.
    braveFollower = brave.Follower();
    // Unlike chapter 2, nothing is added here. If neither kind of follower is found, braveFollower
    // stays null, complete() does not object, and BraveFollows(true) does nothing.
    if (!braveFollower && brave.body()) braveFollower = brave.body()->get_component<StoryFollower>();
    // The Indian's lines are shown at his own speech object, which only his PepoleController
    // knows. The body is tested first because this runs before complete(); without a body or a
    // controller indianSpeech is not assigned, so its default must be null for complete() to catch
    // it.
    if (auto* talk = indian.body() ? indian.body()->get_component<PepoleController>() : nullptr)
        indianSpeech = talk->m_Fukidasi;
    // Only the animator is checked later, and that is enough: it can be set only when the frog's
    // object was found. Its default must be null as well.
    if (m_CP3_2_Flog) m_CP3_2_Flog_Animator = m_CP3_2_Flog->get_component<gb::Animator>();
}

// Answers yes or no without saying which entry is missing. On a no, BuildChapter3 returns before
// adding any of its four parts.
bool Chapter3Cast::complete() const {
    // The array takes its size from the list, so a new entry needs no count to be updated. A new
    // pointer that the steps dereference belongs here, or a scene lacking it would fail in the
    // middle of the story instead of leaving the chapter out.
    const void* const needed[] = {brave.body(),
                                  captain.body(),
                                  holeVillager.body(),
                                  indian.body(),
                                  indianSpeech,
                                  m_CP3_2_EventLine,
                                  m_CP3_2_EventCamera,
                                  m_CP3_2_pepleStratPos,
                                  CP3_2_BravePos,
                                  CP3_2_PlayerPos,
                                  m_CP3_2_Flog_Animator,
                                  m_CP3_2_Flog_StratPos,
                                  m_CP3_2_Flog_GoalPos,
                                  clock,
                                  m_CP1_1_Camera,
                                  m_CP1_7_CaptenCamera,
                                  m_CP1_7_CaptenCamera_storyStartSenser,
                                  m_CaptenShip,
                                  m_CaptenBerth,
                                  CP2_2_3_CaptenPos,
                                  CP2_2_3_BravePos,
                                  CP3_1_Pepole_Hole_storyStartSenser,
                                  CP3_1_Hole_storyStartSenser,
                                  m_CP3_3_Pepole_dadan5_padoc_StoryStartSenser,
                                  CP2_2_3_ShipWaitPos,
                                  CP2_2_3_RidePos,
                                  CP2_2_3_BridgePos,
                                  m_CP3_1_BravePos,
                                  m_CP3_1_PlayerPos,
                                  m_CP3_2_Hole_OUT,
                                  m_CP4_1_ShipWaitPos,
                                  m_CP4_1_RidePos,
                                  m_CP4_1_BridgePos,
                                  m_CP4_1_CaptenPos,
                                  m_CP4_1_PlayerPos,
                                  sm.m_MessageManager};
    // Taking const void* lets one test serve both the mixed list above and the array of ship
    // waypoints.
    const auto missing = [](const void* one) { return one == nullptr; };
    // Villagers are StoryPerson values, not pointers, so a missing one shows only through its
    // empty body().
    const bool villagers_found =
        std::none_of(villagers.begin(), villagers.end(), [](const StoryPerson& one) { return !one.body(); });
    return std::none_of(std::begin(needed), std::end(needed), missing) &&
           std::none_of(m_CP3_4_ShipMovePos.begin(), m_CP3_4_ShipMovePos.end(), missing) && villagers_found &&
           sm.m_Player && sm.m_GameUiController;
}

// Puts captain and ship where chapter 2's voyage leaves them: he at the stop he walked to, the
// ship at the last waypoint. A story resumed in this chapter therefore looks the same as one that
// has just landed.
void Chapter3Cast::CaptainAtDadan() const {
    captain.body()->set_position(CP2_2_3_CaptenPos->position());
    m_CaptenShip->set_position(m_CaptenBerth->position());
    m_CaptenShip->set_active(true);
}

void Chapter3Cast::BraveSays(EN_STR_KEY_STORYMES line) const {
    // ShowLine is given the Brave's camera object, not his body; the captain's lines work the same
    // way.
    sm.ShowLine(*m_CP1_1_Camera, line);
}

void Chapter3Cast::CaptainSays(EN_STR_KEY_STORYMES line) const {
    sm.ShowLine(*m_CP1_7_CaptenCamera, line);
}

void Chapter3Cast::Says(const StoryPerson& person, EN_STR_KEY_STORYMES line) const {
    // For people without a camera object of their own, such as the villagers: the line is shown at
    // the body itself, which must not be null.
    sm.ShowLine(*person.body(), line);
}

void Chapter3Cast::IndianSays(EN_STR_KEY_STORYMES line) const {
    // Uses the speech object taken from his controller in the constructor, so Says() is not the
    // call for him.
    sm.ShowLine(*indianSpeech, line);
}

void Chapter3Cast::BraveFollows(bool follows) const {
    if (!follows) {
        // Clearing needs no follower, so it works even when the Brave has none.
        sm.m_Player->PUB_ClearPetObj();
        return;
    }
    // Tested here because complete() lets a Brave without a follower through; he then stays where
    // he is and the story goes on.
    if (braveFollower) sm.m_Player->PUB_SetPetObj(*braveFollower);
}

StoryWalker Chapter3Cast::BraveWalker() const {
    // A new walker is made on each call from the body and the camera, so both must have been
    // found.
    return StoryWalker::Person(*brave.body(), *m_CP1_1_Camera);
}

StoryWalker Chapter3Cast::CaptainWalker() const {
    return StoryWalker::Person(*captain.body(), *m_CP1_7_CaptenCamera);
}

// The ladder gets its warp after the story is built, so it is reached when a step closes it.
void Chapter3Cast::CloseTheWayUp(bool closed, EN_STR_KEY_STORYMES line) const {
    WarpSenser* warp = m_CP3_2_Hole_OUT->get_component<WarpSenser>();
    if (!warp) {
        // The error is logged and the step carries on, but the way up is then neither closed nor
        // opened.
        gb::log::error("chapter 3: the way up from the hole has no warp to close");
        return;
    }
    // When closing, the warp receives the name of the line's key; when opening, line has no
    // effect.
    warp->PUB_Set_FlagWarpNG(closed, closed ? std::string(KeyName(line)) : std::string());
}

void Chapter3Cast::FrogTalks(bool talking) const {
    // "Talk" has to match the parameter name in the frog's animator exactly, as nothing here
    // checks it.
    m_CP3_2_Flog_Animator->set_bool("Talk", talking);
}

void Chapter3Cast::FrogDoes(int storyCnt) const {
    // A separate parameter from "Talk", so choosing the frog's action leaves its talking as it
    // was. The number is passed on as given, without a range check.
    m_CP3_2_Flog_Animator->set_int("StoryCnt", storyCnt);
}

StoryWalker Chapter3Cast::HeroWalker() const {
    return StoryWalker::Hero(*sm.m_Player);
}

// The counterpart of FieldMode(). Each sets both the joystick and the story button, so the result
// does not depend on the mode before; changing only one of them could leave the hero walking
// during a line or unable to move after it.
void Chapter3Cast::TalkMode() const {
    sm.Change_Joystick(false);
    sm.Set_StorySeqBtn(true);
}

void Chapter3Cast::FieldMode() const {
    sm.Change_Joystick(true);
    sm.Set_StorySeqBtn(false);
}

}  // namespace gb::game
