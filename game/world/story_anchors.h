#pragma once
// The named objects the story looks up on each map, in one place: the world check fails
// while one of them is missing.
#include <string_view>

namespace gb::game {

struct StoryAnchor {
    std::string_view map;
    std::string_view object;
};

inline constexpr StoryAnchor STORY_ANCHORS[] = {
    {"FIRSTISLAND", "PlayerStart"},
    {"FIRSTISLAND", "BraveStart"},
    {"FIRSTISLAND", "m_CP1_3_GoalPos"},
    {"FIRSTISLAND", "m_CP1_3_GoalPos/Pepole"},
    {"FIRSTISLAND", "m_CP1_3_GoalPos/pos_Player"},
    {"FIRSTISLAND", "m_CP1_3_TutorialMonsterShadow"},
    {"FIRSTISLAND", "m_CP1_5_GoalPos"},
    {"FIRSTISLAND", "m_CP1_CaptenPos"},
    {"FIRSTISLAND", "m_CP1_7_BridgePos"},
    {"FIRSTISLAND", "m_CP1_7_RidePos"},
    {"FIRSTISLAND", "m_CP1_7_ShipWaitPos_Firstisland"},
    {"FIRSTISLAND", "ShipBerth"},
    {"FIRSTISLAND", "m_CP1_7_GoalPosPepole"},
    {"FIRSTISLAND", "Quay"},
    {"FIRSTISLAND", "Quay/Board"},
    {"House1", "House1_Bed"},
    {"Cossack", "PlayerStart"},
    {"Cossack", "m_CP1_7_CossackShipWaitPos"},
    {"Cossack", "m_CP1_7_CossackRidePos"},
    {"Cossack", "m_CP1_7_CossackBridgePos"},
    {"Cossack", "m_CP1_7_CossackCaptenPos"},
    {"Cossack", "m_CP1_7_CossackBravePos"},
    {"Cossack", "m_CP1_7_CossackPlayerPos"},
    {"Cossack", "m_CP1_7_ShipMovePosOya"},
    {"Cossack", "m_CP1_7_ShipMovePosOya/0"},
    {"Cossack", "m_CP1_7_ShipMovePosOya/1"},
    {"Cossack", "m_CP1_7_ShipMovePosOya/2"},
    {"Cossack", "m_CP1_7_ShipMovePosOya/3"},
    {"Cossack", "m_CP1_7_ShipMovePosOya/4"},
    {"Cossack", "m_CP2_1_BravePos"},
    {"Cossack", "m_CP2_2_3_ShipMovePosOya"},
    {"Cossack", "m_CP2_2_3_ShipMovePosOya/0"},
    {"Cossack", "m_CP2_2_3_ShipMovePosOya/1"},
    // The story's house, inn and shop warps (m_Cossack_People and m_CP2_2_Cossack_People,
    // m_Cossack_Hotel and m_CP2_2_Cossack_Hotel, m_CP2_2_Cossack_Shop) are these three doors.
    {"Cossack", "Door_CossackPeople"},
    {"Cossack", "Door_CossackHotel"},
    {"Cossack", "Door_CossackShop"},
    {"Cossack", "Cossack_ShipBerth"},
    {"Cossack", "Cossack_Quay_BridgePos"},
    {"Cossack", "Cossack_Quay_RidePos"},
    {"Cossack", "Cossack_Quay_ShipWaitPos"},
    {"Cossack", "Cossack_Quay_StopPos_Player"},
    {"Cossack", "Cossack_Quay_StopPos_Capten"},
    {"Cossack", "Cossack_CaptenRestPos"},
    {"Cossack", "Cossack_Quay"},
    {"Cossack", "Cossack_Quay/Board"},
};

}  // namespace gb::game
