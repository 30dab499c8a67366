#pragma once
// Everything of chapter 3 the scene must hold, found once when the chapter is built. It
// lives on the story engine's object, as long as the steps that refer to it.
#include <array>

#include "engine/core/component.h"
#include "game/story/story_enums.h"
#include "game/story/story_person.h"
#include "game/story/story_walker.h"

namespace gb {
class Animator;
class Object;
}  // namespace gb

namespace gb::game {

class DispChangeManager;
class PetFollower;
class StoryCast;
class StoryManager;
class StoryStartSenser;

class Chapter3Cast : public gb::Component {
public:
    Chapter3Cast(StoryCast& cast, StoryManager& sm);

    bool complete() const;

    // The captain at his post on DADAN, his ship at its berth and shown.
    void CaptainAtDadan() const;
    // A line in the bubble over the Brave, or at a person's own place.
    void BraveSays(EN_STR_KEY_STORYMES line) const;
    void CaptainSays(EN_STR_KEY_STORYMES line) const;
    void Says(const StoryPerson& person, EN_STR_KEY_STORYMES line) const;
    void IndianSays(EN_STR_KEY_STORYMES line) const;
    StoryWalker BraveWalker() const;
    StoryWalker CaptainWalker() const;
    StoryWalker HeroWalker() const;
    // The frog's animator values, which its pictures follow.
    void FrogTalks(bool talking) const;
    void FrogDoes(int storyCnt) const;
    // The way up from under the hole refuses the hero with `line`, or lets him up again.
    void CloseTheWayUp(bool closed, EN_STR_KEY_STORYMES line) const;
    // The Brave taken along by the hero, or let go.
    void BraveFollows(bool follows) const;
    // The joystick away and the story-advance button shown, waiting for the line's tap.
    void TalkMode() const;
    // The joystick back and the story-advance button away.
    void FieldMode() const;

    StoryManager& sm;
    StoryPerson brave;
    StoryPerson captain;
    StoryPerson holeVillager;
    StoryPerson indian;  // m_CP3_2_Indian
    gb::Object* indianSpeech = nullptr;  // over his head, where his talk marker stands
    PetFollower* braveFollower = nullptr;  // his townsperson, or the story follower chapter 2 gave him
    std::array<StoryPerson, 5> villagers;  // m_CP3_3_Pepole_dadan/0 .. /4
    gb::Object* m_CP1_1_Camera;
    gb::Object* m_CP1_7_CaptenCamera;
    StoryStartSenser* m_CP1_7_CaptenCamera_storyStartSenser;
    gb::Object* m_CaptenShip;

    // DADAN.
    gb::Object* m_CaptenBerth;  // child "1" of m_CP2_2_3_ShipMovePosOya
    gb::Object* CP2_2_3_CaptenPos;
    gb::Object* CP2_2_3_BravePos;
    StoryStartSenser* CP3_1_Pepole_Hole_storyStartSenser;
    StoryStartSenser* CP3_1_Hole_storyStartSenser;
    StoryStartSenser* m_CP3_3_Pepole_dadan5_padoc_StoryStartSenser;
    gb::Object* CP2_2_3_ShipWaitPos;
    gb::Object* CP2_2_3_RidePos;
    gb::Object* CP2_2_3_BridgePos;

    // Under the hole.
    gb::Object* m_CP3_1_BravePos;
    gb::Object* m_CP3_1_PlayerPos;
    gb::Object* m_CP3_2_Hole_OUT;
    StoryStartSenser* m_CP3_2_EventLine;
    gb::Object* m_CP3_2_EventCamera;
    gb::Object* m_CP3_2_pepleStratPos;
    gb::Object* CP3_2_BravePos;
    gb::Object* CP3_2_PlayerPos;
    gb::Object* m_CP3_2_Flog;  // the frog itself, whose animator is m_CP3_2_Flog_Animator
    gb::Animator* m_CP3_2_Flog_Animator = nullptr;
    gb::Object* m_CP3_2_Flog_StratPos;
    gb::Object* m_CP3_2_Flog_GoalPos;
    DispChangeManager* clock;  // the day's music after the scene

    // The third voyage and THE_PADOC.
    std::array<gb::Object*, 3> m_CP3_4_ShipMovePos;  // children "0" to "2" of m_CP3_4_ShipMovePosOya
    gb::Object* m_CP4_1_ShipWaitPos;
    gb::Object* m_CP4_1_RidePos;
    gb::Object* m_CP4_1_BridgePos;
    gb::Object* m_CP4_1_CaptenPos;
    gb::Object* m_CP4_1_PlayerPos;
};

}  // namespace gb::game
