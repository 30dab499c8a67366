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
};

}  // namespace gb::game
