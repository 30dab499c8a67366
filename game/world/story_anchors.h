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
    {"FIRSTISLAND", "MeetingPoint"},
    {"FIRSTISLAND", "MeetingPoint/Pepole"},
    {"FIRSTISLAND", "MeetingPoint/pos_Player"},
    {"FIRSTISLAND", "TutorialFishSpot"},
    {"FIRSTISLAND", "DuskGoal"},
    {"FIRSTISLAND", "CaptainPier"},
    {"FIRSTISLAND", "CaptainPier/Bridge"},
    {"FIRSTISLAND", "CaptainPier/Ride"},
    {"FIRSTISLAND", "CaptainPier/ShipWait"},
    {"FIRSTISLAND", "ShipBerth"},
    {"FIRSTISLAND", "BravePierWait"},
    {"FIRSTISLAND", "Quay"},
    {"FIRSTISLAND", "Quay/Board"},
    {"House1", "House1_Bed"},
};

}  // namespace gb::game
