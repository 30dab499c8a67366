#pragma once
// Everything of chapter 2 the scene must hold, found once when the chapter is built. It
// lives on the story engine's object, as long as the steps that refer to it.
#include <array>
#include <span>
#include <string_view>

#include "engine/core/component.h"
#include "game/story/story_enums.h"
#include "game/story/story_person.h"
#include "game/story/story_walker.h"

namespace gb {
class Object;
}  // namespace gb

namespace gb::game {

class DispChangeManager;
class MainMatTutorialWindow;
class PetFollower;
class StoryCast;
class StoryManager;
class StoryStartSenser;

class Chapter2Cast : public gb::Component {
public:
    // The first voyage's last waypoint is the ship's berth at Cossack.
    static constexpr std::string_view COSSACK_BERTH = "m_CP1_7_ShipMovePosOya/4";
    // The story's warps of a house, the inn and the shop of Cossack are the doors' own.
    static constexpr std::string_view HOUSE_DOOR = "Door_CossackPeople";
    static constexpr std::string_view INN_DOOR = "Door_CossackHotel";
    static constexpr std::string_view SHOP_DOOR = "Door_CossackShop";

    Chapter2Cast(StoryCast& cast, StoryManager& sm);

    bool complete() const;

    // The captain at his post on Cossack, his ship at its berth and shown.
    void CaptainAtCossack() const;
    // The warp of each door refuses entry with `line` (closed), or lets the hero in again.
    static void CloseWarps(std::span<gb::Object* const> doors, bool closed, EN_STR_KEY_STORYMES line);
    // A line in the bubble over the Brave, or over the captain.
    void BraveSays(EN_STR_KEY_STORYMES line) const;
    void CaptainSays(EN_STR_KEY_STORYMES line) const;
    StoryWalker BraveWalker() const;
    StoryWalker CaptainWalker() const;
    StoryWalker HeroWalker() const;
    // The Brave taken along by the hero, or let go.
    void BraveFollows(bool follows) const;

    StoryManager& sm;
    StoryPerson brave;
    StoryPerson captain;
    PetFollower* braveFollower = nullptr;  // his townsperson, or a story follower in its place
    gb::Object* m_CP1_1_Camera;
    gb::Object* m_CP1_7_CaptenCamera;
    StoryStartSenser* m_CP1_1_storyStartSenser;
    StoryStartSenser* m_CP1_7_CaptenCamera_storyStartSenser;
    gb::Object* m_CaptenShip;
    gb::Object* m_CP2_1_Time;
    DispChangeManager* clock;
    MainMatTutorialWindow* m_TutorialWindow;

    // Cossack.
    gb::Object* m_CP1_7_CossackCaptenPos;
    gb::Object* m_CP1_7_CossackBravePos;
    gb::Object* m_CP1_7_CossackBridgePos;
    gb::Object* m_CP1_7_CossackRidePos;
    gb::Object* m_CossackBerth;
    gb::Object* m_CP2_1_BravePos;
    std::array<gb::Object*, 2> m_CP2_1_Warps;  // m_Cossack_People, m_Cossack_Hotel
    std::array<gb::Object*, 3> m_CP2_2_Warps;  // m_CP2_2_Cossack_People, m_CP2_2_Cossack_Hotel, m_CP2_2_Cossack_Shop

    // The second voyage and DADAN.
    std::array<gb::Object*, 2> m_CP2_2_3_ShipMovePos;  // children "0" and "1" of m_CP2_2_3_ShipMovePosOya
    gb::Object* CP2_2_3_ShipWaitPos;
    gb::Object* CP2_2_3_RidePos;
    gb::Object* CP2_2_3_BridgePos;
    gb::Object* CP2_2_3_CaptenPos;
    gb::Object* CP2_2_3_BravePos;
    gb::Object* CP2_2_3_PlayerPos;
};

}  // namespace gb::game
