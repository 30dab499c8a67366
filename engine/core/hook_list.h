#pragma once
// The components that one per-frame hook (Update, FixedUpdate or LateUpdate) is called on:
// those started, enabled and on an active object, in creation order. The engine keeps the
// list as components start, activate, deactivate, enable, disable and die, so the frame never
// looks at a hidden object. A component whose class leaves the hook as the base does nothing
// leaves the list the first time it is called.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace gb {

class HookList {
public:
    explicit HookList(Component::Hook hook) : hook_(hook) {}

    // Puts the component in or takes it out, as it stands now.
    void follow(Component& component);
    void remove(Component& component);
    void remove_torn_down();
    void clear() { list_.clear(); }
    size_t size() const { return list_.size(); }

    // Calls call(component) for each in creation order. Calls may change the list: a component
    // that joins after the one being called is called in this pass, as it would have been had
    // it been in the list all along.
    template <class Call>
    void run(Call call);

private:
    std::vector<Component*>::iterator first_after(uint64_t sequence);

    Component::Hook hook_;
    std::vector<Component*> list_;
    uint64_t changes_ = 0;
};

template <class Call>
void HookList::run(Call call) {
    auto it = list_.begin();
    while (it != list_.end()) {
        Component* c = *it;
        const uint64_t changes = changes_;
        if (c->is_active_and_enabled()) call(*c);
        if (c->hook_unused(hook_)) remove(*c);
        it = changes == changes_ ? it + 1 : first_after(c->sequence());
    }
}

}  // namespace gb
