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
    {"DADAN", "PlayerStart"},
    {"DADAN", "CP2_2_3_ShipWaitPos"},
    {"DADAN", "CP2_2_3_RidePos"},
    {"DADAN", "CP2_2_3_BridgePos"},
    {"DADAN", "CP2_2_3_CaptenPos"},
    {"DADAN", "CP2_2_3_BravePos"},
    {"DADAN", "CP2_2_3_PlayerPos"},
    {"DADAN", "CP3_1_Pepole_Hole"},
    {"DADAN", "CP3_1_Hole_storyStartSenser"},
    {"DADAN", "m_Hole"},
    {"DADAN", "m_Pepole_HoleEventOn"},
    {"DADAN", "m_Pepole_HoleEventOff"},
    {"DADAN", "m_CP3_3_Pepole_dadan/0"},
    {"DADAN", "m_CP3_3_Pepole_dadan/1"},
    {"DADAN", "m_CP3_3_Pepole_dadan/2"},
    {"DADAN", "m_CP3_3_Pepole_dadan/3"},
    {"DADAN", "m_CP3_3_Pepole_dadan/4"},
    {"DADAN", "DADAN_ShipBerth"},
    {"DADAN", "DADAN_Quay_BridgePos"},
    {"DADAN", "DADAN_Quay_RidePos"},
    {"DADAN", "DADAN_Quay_ShipWaitPos"},
    {"DADAN", "DADAN_Quay_StopPos_Player"},
    {"DADAN", "DADAN_Quay_StopPos_Capten"},
    {"DADAN", "DADAN_CaptenRestPos"},
    {"DADAN", "DADAN_Quay"},
    {"DADAN", "DADAN_Quay/Board"},
    {"MITURIN", "PlayerStart"},
    {"MITURIN", "m_CP3_1_BravePos"},
    {"MITURIN", "m_CP3_1_PlayerPos"},
    {"MITURIN", "m_CP3_2_Hole_OUT"},
    {"MITURIN", "m_CP3_2_EventLine"},
    {"MITURIN", "m_CP3_2_EventCamera"},
    {"MITURIN", "m_CP3_2_pepleStratPos"},
    {"MITURIN", "CP3_2_BravePos"},
    {"MITURIN", "CP3_2_PlayerPos"},
    {"MITURIN", "m_CP3_2_Indian"},
    {"MITURIN", "m_CP3_2_Flog_StratPos"},
    {"MITURIN", "m_CP3_2_Flog_GoalPos"},
};

}  // namespace gb::game
