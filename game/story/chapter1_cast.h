#pragma once
// Everything of chapter 1 the scene must hold, found once when the chapter is built; it lives
// on the story engine's object, as long as the steps that refer to it.
#include <array>
#include <vector>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/story/story_voyage.h"
#include "game/story/story_walker.h"
#include "game/story/story_person.h"

namespace gb {
class Object;
class SpriteRenderer;
}  // namespace gb

namespace gb::game {

class DispChangeManager;
class FishShadowController;
class MessageManager;
class StoryCast;
class StoryManager;
class StoryStartSenser;
class WarpSenser;

// The second tutorial window the dusk opens.
inline constexpr std::string_view TUTORIAL2_WINDOW = "MainInfoTutorialWindow";

class Chapter1Cast : public gb::Component {
public:
    Chapter1Cast(StoryCast& cast, MessageManager* bubble);

    bool complete() const;
    // The house doors' warps belong to the interiors; a door object inactive lets nobody in.
    void SetHomesActive(bool active) const;
    // Houses 2 and 3 refuse entry with the dusk's line, or let the hero in again.
    void RefuseOtherHomes(bool refuse) const;

    StoryPerson brave;
    gb::Object* m_CP1_1_Camera;
    StoryStartSenser* m_CP1_1_storyStartSenser;
    StoryPerson captain;
    gb::Object* m_CP1_7_Capten;
    gb::Object* m_CP1_7_CaptenCamera;
    StoryStartSenser* m_CP1_7_CaptenCamera_storyStartSenser;
    gb::Object* m_CP2_1_Time;
    DispChangeManager* clock;
    std::array<gb::Object*, 3> m_CP1_4_Homes{};
    std::array<WarpSenser*, 3> home_warps{};

    gb::Object* m_CP1_3_GoalPos_Pepole;
    gb::Object* m_CP1_3_GoalPos_Player;
    gb::Object* m_CP1_3_TutorialMonsterShadow;
    gb::SpriteRenderer* tutorial_sprite = nullptr;
    FishShadowController* tutorial_shadow = nullptr;
    StoryStartSenser* tutorial_senser = nullptr;
    gb::Object* m_Tutorial2InfoWindow;
    StoryStartSenser* m_CP1_5_Home1_Player_OUT;
    gb::Object* m_CP1_5_GoalPos;
    gb::Object* m_CP1_7_GoalPosPepole;

    // The first voyage: boarding on the first island, the waypoints "0" to "4", landing on Cossack.
    gb::Object* m_CaptenShip;
    gb::Object* m_CP1_7_BridgePos;
    gb::Object* m_CP1_7_RidePos;
    gb::Object* m_CP1_7_ShipWaitPos_Firstisland;
    std::array<gb::Object*, 5> waypoints{};
    gb::Object* m_CP1_7_CossackShipWaitPos;
    gb::Object* m_CP1_7_CossackRidePos;
    gb::Object* m_CP1_7_CossackBridgePos;
    gb::Object* m_CP1_7_CossackCaptenPos;
    gb::Object* m_CP1_7_CossackBravePos;
    gb::Object* m_CP1_7_CossackPlayerPos;
    std::vector<VoyageLeg> legs;

    StoryWalker BraveWalker() const { return StoryWalker::Person(*brave.body(), *m_CP1_1_Camera); }
    StoryWalker CaptainWalker() const { return StoryWalker::Person(*m_CP1_7_Capten, *m_CP1_7_CaptenCamera); }

    // Where the Brave stood before the lesson, where he goes back to at dusk.
    gb::Vec3 brave_home{};
};

// The parts after the introduction, each in the file of its scene.
void BuildLesson(StoryManager& sm, Chapter1Cast& c);
void BuildDusk(StoryManager& sm, Chapter1Cast& c);
void BuildSecondMorning(StoryManager& sm, Chapter1Cast& c);
void BuildRequest(StoryManager& sm, Chapter1Cast& c);
void BuildFirstVoyage(StoryManager& sm, Chapter1Cast& c);
void BuildArrival(StoryManager& sm, Chapter1Cast& c);

}  // namespace gb::game
