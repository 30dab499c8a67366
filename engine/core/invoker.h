#pragma once
// Delayed calls of a component's named methods, in scaled time. Calls due at the
// same moment run in the order they were scheduled; a call scheduled while the
// due calls run waits for the next pass, so nothing ever runs synchronously.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace gb {

class Component;

class Invoker {
public:
    void schedule(const std::shared_ptr<Component>& target, std::string method, int64_t due_us,
                  int64_t repeat_us = 0);
    // Without a method name, cancels every call of the target.
    void cancel(const Component* target, std::optional<std::string_view> method = std::nullopt);
    bool is_invoking(const Component* target, std::optional<std::string_view> method = std::nullopt) const;
    void run_due(int64_t now_us);
    size_t pending() const { return calls_.size(); }

private:
    struct Call {
        std::weak_ptr<Component> target;
        const Component* identity;
        std::string method;
        int64_t repeat_us;
    };
    using Key = std::pair<int64_t, uint64_t>;  // due time, then scheduling order
    std::map<Key, Call> calls_;
    uint64_t next_sequence_ = 0;
};

}  // namespace gb
