#include "engine/core/invoker.h"

#include <algorithm>

#include "engine/core/component.h"

namespace gb {

void Invoker::schedule(const std::shared_ptr<Component>& target, std::string_view method, int64_t due_us,
                       int64_t repeat_us) {
    auto free = std::find_if(calls_.begin(), calls_.end(), [](const Call& call) { return !call.used; });
    Call& call = free != calls_.end() ? *free : calls_.emplace_back();
    call.used = true;
    call.key = Key{due_us, next_sequence_++};
    call.target = target;
    call.identity = target.get();
    call.method.assign(method);
    call.repeat_us = repeat_us;
}

bool Invoker::matches(const Call& call, const Component* target, std::optional<std::string_view> method) const {
    return call.used && call.identity == target && (!method || call.method == *method);
}

void Invoker::cancel(const Component* target, std::optional<std::string_view> method) {
    for (Call& call : calls_) {
        if (!matches(call, target, method)) continue;
        call.used = false;
        call.target.reset();
    }
}

bool Invoker::is_invoking(const Component* target, std::optional<std::string_view> method) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& call) { return matches(call, target, method); });
}

size_t Invoker::pending() const {
    return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.used; }));
}

// The earliest call that is due and was scheduled before the pass began.
Invoker::Call* Invoker::next_due(int64_t now_us, uint64_t pass_end) {
    Call* next = nullptr;
    for (Call& call : calls_) {
        if (!call.used || call.key.first > now_us || call.key.second >= pass_end) continue;
        if (!next || call.key < next->key) next = &call;
    }
    return next;
}

void Invoker::run_due(int64_t now_us) {
    const uint64_t pass_end = next_sequence_;
    // Each due call is taken out before it runs, so a call may cancel or schedule others freely.
    while (Call* call = next_due(now_us, pass_end)) {
        call->used = false;
        // A copy, not a swap: each slot keeps the storage of its own name for the next schedule.
        running_.assign(call->method);
        auto target = call->target.lock();
        call->target.reset();
        if (!target) continue;
        if (call->repeat_us > 0) schedule(target, running_, call->key.first + call->repeat_us, call->repeat_us);
        target->call_required(running_);
    }
}

}  // namespace gb
