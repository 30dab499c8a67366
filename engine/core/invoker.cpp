#include "engine/core/invoker.h"

#include <algorithm>

#include "engine/core/component.h"

namespace gb {

void Invoker::schedule(const std::shared_ptr<Component>& target, std::string method, int64_t due_us,
                       int64_t repeat_us) {
    calls_.emplace(Key{due_us, next_sequence_++}, Call{target, target.get(), std::move(method), repeat_us});
}

void Invoker::cancel(const Component* target, std::optional<std::string_view> method) {
    std::erase_if(calls_, [&](const auto& entry) {
        return entry.second.identity == target && (!method || entry.second.method == *method);
    });
}

bool Invoker::is_invoking(const Component* target, std::optional<std::string_view> method) const {
    for (const auto& [key, call] : calls_) {
        if (call.identity == target && (!method || call.method == *method)) return true;
    }
    return false;
}

void Invoker::run_due(int64_t now_us) {
    const uint64_t pass_end = next_sequence_;
    // Each due call is taken out before it runs, so a call may cancel or schedule others freely.
    for (;;) {
        // The first call that is either past now (ends the pass) or was scheduled before the pass.
        auto it = std::find_if(calls_.begin(), calls_.end(), [&](const auto& entry) {
            return entry.first.first > now_us || entry.first.second < pass_end;
        });
        if (it == calls_.end() || it->first.first > now_us) return;
        Key key = it->first;
        Call call = std::move(it->second);
        calls_.erase(it);
        auto target = call.target.lock();
        if (!target) continue;
        if (call.repeat_us > 0) {
            calls_.emplace(Key{key.first + call.repeat_us, next_sequence_++}, call);
        }
        target->call_required(call.method);
    }
}

}  // namespace gb
