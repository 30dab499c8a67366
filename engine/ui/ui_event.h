#pragma once
// A list of listeners, each with an optional name ("Component.Method") so that scene
// data and automation can refer to it. Listeners may add or remove listeners while it fires.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class Component;

class UiEvent {
public:
    using Id = int;

    Id add(std::function<void()> listener, std::string name = {});
    // Calls the target's named method, with the argument when one is given; the listener is
    // named "Type.Method" after the target unless a name is given. A method the target lacks
    // is an error here, where it is bound, and nothing is added (the id is 0).
    Id add_method(Component& target, std::string method, std::optional<int> argument = std::nullopt,
                  std::string name = {});
    bool remove(Id id);
    // Removes every listener of that name; returns how many went.
    size_t remove_named(std::string_view name);
    void clear() { listeners_.clear(); }

    // Listeners added while firing wait for the next time; removed ones are skipped.
    void invoke() const;

    bool has(std::string_view name) const;
    std::vector<std::string> names() const;
    size_t size() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }

private:
    struct Listener {
        Id id;
        std::string name;
        std::shared_ptr<const std::function<void()>> call;
    };
    std::vector<Listener> listeners_;
    Id next_id_ = 1;
};

}  // namespace gb
