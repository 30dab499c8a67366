#include "engine/ui/ui_event.h"

#include <algorithm>

#include "engine/core/component.h"

namespace gb {

UiEvent::Id UiEvent::add(std::function<void()> listener, std::string name) {
    const Id id = next_id_++;
    listeners_.push_back({id, std::move(name), std::make_shared<const std::function<void()>>(std::move(listener))});
    return id;
}

UiEvent::Id UiEvent::add_method(Component& target, std::string method, std::optional<int> argument,
                                std::string name) {
    if (!target.require_method(method, "a UI binding")) return 0;
    if (name.empty()) name = target.type_name() + "." + method;
    std::weak_ptr<Component> weak = target.weak_from_this();
    return add(
        [weak, method = std::move(method), argument] {
            // A target that is gone leaves a harmless binding behind.
            if (auto locked = weak.lock()) locked->call_method(method, argument);
        },
        std::move(name));
}

bool UiEvent::remove(Id id) {
    return std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; }) > 0;
}

size_t UiEvent::remove_named(std::string_view name) {
    return std::erase_if(listeners_, [name](const Listener& l) { return l.name == name; });
}

// Listeners are kept in the order of their ids, which only grow: walking by id skips the ones
// removed while firing and leaves the ones added (ids past `last`) for the next time.
void UiEvent::invoke() const {
    const Id last = next_id_ - 1;
    for (Id done = 0;;) {
        auto it = std::upper_bound(listeners_.begin(), listeners_.end(), done,
                                   [](Id id, const Listener& l) { return id < l.id; });
        if (it == listeners_.end() || it->id > last) return;
        done = it->id;
        // Shared, not copied: the listener may remove itself while it runs.
        const std::shared_ptr<const std::function<void()>> call = it->call;
        (*call)();
    }
}

bool UiEvent::has(std::string_view name) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [name](const Listener& l) { return l.name == name; });
}

std::vector<std::string> UiEvent::names() const {
    std::vector<std::string> out;
    for (const Listener& l : listeners_) {
        if (!l.name.empty()) out.push_back(l.name);
    }
    return out;
}

}  // namespace gb
