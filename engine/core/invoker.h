#pragma once
// Delayed calls of a component's named methods, in scaled time. Calls due at the
// same moment run in the order they were scheduled; a call scheduled while the
// due calls run waits for the next pass, so nothing ever runs synchronously.
// Calls live in reused slots, so scheduling once warm allocates nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gb {

class Component;

class Invoker {
public:
    void schedule(const std::shared_ptr<Component>& target, std::string_view method, int64_t due_us,
                  int64_t repeat_us = 0);
    // Without a method name, cancels every call of the target.
    void cancel(const Component* target, std::optional<std::string_view> method = std::nullopt);
    bool is_invoking(const Component* target, std::optional<std::string_view> method = std::nullopt) const;
    void run_due(int64_t now_us);
    size_t pending() const;

private:
    using Key = std::pair<int64_t, uint64_t>;  // due time, then scheduling order
    struct Call {
        bool used = false;
        Key key;
        std::weak_ptr<Component> target;
        const Component* identity = nullptr;
        std::string method;
        int64_t repeat_us = 0;
    };
    bool matches(const Call& call, const Component* target, std::optional<std::string_view> method) const;
    Call* next_due(int64_t now_us, uint64_t pass_end);

    std::vector<Call> calls_;
    std::string running_;  // the name of the call being run, its slot already free
    uint64_t next_sequence_ = 0;
};

}  // namespace gb
