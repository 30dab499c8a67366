#include "engine/ui/ui_event.h"

#include <algorithm>

#include "engine/core/component.h"

namespace gb {

UiEvent::Id UiEvent::add(std::function<void()> listener, std::string name) {
    const Id id = next_id_++;
    listeners_.push_back({id, std::move(name), std::move(listener)});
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

void UiEvent::invoke() const {
    std::vector<Id> ids;
    ids.reserve(listeners_.size());
    for (const Listener& l : listeners_)
        ids.push_back(l.id);
    for (Id id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const Listener& l) { return l.id == id; });
        if (it == listeners_.end()) continue;
        // Copy first: the listener may remove itself.
        std::function<void()> call = it->call;
        call();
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
