/*
 * Mirrors the bag's slot views into another window's views, one slot index at a time.
 */
#include "game/menus/bag_slot_views.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/optional_views.h"
#include "game/menus/main_item_list_window.h"

namespace gb::game {
namespace {

void CopyView(const gb::Image* from, gb::Image* to) {
    // A view missing on either side leaves the other untouched.
    if (!from || !to) return;
    to->set_sprite(from->sprite());
    to->set_color(from->color());
    to->object().set_active(from->object().active_self());
}

void CopyView(const gb::Text* from, gb::Text* to) {
    if (!from || !to) return;
    to->set_text(from->text());
    to->set_color(from->color());
    to->object().set_active(from->object().active_self());
}

}  // namespace

void CopyBagSlotViews(const MainItemListWindow& bag, const BagSlotViews& to, int32_t from) {
    // The length of to.mats alone decides how many slots are copied, for fish and counts as well.
    // A `from` at or past it copies nothing.
    for (int32_t i = from; i < static_cast<int32_t>(to.mats.size()); ++i) {
        CopyView(ViewAt(bag.m_MatIcons, i), ViewAt(to.mats, i));
        CopyView(ViewAt(bag.m_FishIcons, i), ViewAt(to.fish, i));
        CopyView(ViewAt(bag.m_MatNumTexts, i), ViewAt(to.nums, i));
    }
}

}  // namespace gb::game
