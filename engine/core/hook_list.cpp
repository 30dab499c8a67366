/*
 * Keeps component pointers sorted by creation sequence, so a component is found, added or dropped
 * by binary search, and counts each insertion and removal so that a running pass can tell when its
 * iterator is stale.
 */
#include "engine/core/hook_list.h"

#include <algorithm>

#include "engine/core/object.h"

namespace gb {
namespace {

bool created_before(const Component* c, uint64_t sequence) {
    return c->sequence() < sequence;
}

}  // namespace

std::vector<Component*>::iterator HookList::first_after(uint64_t sequence) {
    // Searching for sequence + 1 works whether or not the component itself is still listed: after
    // 7 it gives the first with 8 or more.
    return std::lower_bound(list_.begin(), list_.end(), sequence + 1, created_before);
}

void HookList::follow(Component& component) {
    const bool wanted = component.started() && !component.hook_unused(hook_) && component.is_active_and_enabled();
    auto at = std::lower_bound(list_.begin(), list_.end(), component.sequence(), created_before);
    const bool present = at != list_.end() && *at == &component;
    if (wanted == present) return;
    ++changes_;
    if (wanted) {
        list_.insert(at, &component);
    } else {
        list_.erase(at);
    }
}

void HookList::remove(Component& component) {
    auto at = std::lower_bound(list_.begin(), list_.end(), component.sequence(), created_before);
    if (at == list_.end() || *at != &component) return;
    ++changes_;
    list_.erase(at);
}

// Reads each component's object, so it must run while those objects still exist.
void HookList::remove_torn_down() {
    if (std::erase_if(list_, [](const Component* c) { return c->object().torn_down(); }) > 0) ++changes_;
}

}  // namespace gb
