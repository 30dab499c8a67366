#pragma once
// Windows that show the bag's slots (selling, bait making, the item box) copy the bag's own slot
// views: picture and tint, fish picture, count, and whether each is shown.
#include <cstdint>
#include <vector>

namespace gb {
class Image;
class Text;
}  // namespace gb

namespace gb::game {

class MainItemListWindow;

struct BagSlotViews {
    std::vector<gb::Image*>& mats;
    std::vector<gb::Image*>& fish;
    std::vector<gb::Text*>& nums;
};

// Copies the bag's views of slots `from` to the last into `to`.
void CopyBagSlotViews(const MainItemListWindow& bag, const BagSlotViews& to, int32_t from = 0);

}  // namespace gb::game
