#pragma once
// Where a service's answer goes: a callback that runs only while its owner lives.
// Answers always arrive at the start of a later frame, on the main thread, so a
// listener never hears back from inside its own request.
#include <functional>
#include <memory>
#include <utility>

namespace gb {

class Engine;

// Runs `task` at the start of the next frame (Engine::post, kept out of this header).
void post_to_next_frame(Engine& engine, std::function<void()> task);

template <class... Args>
class Reply {
public:
    Reply() = default;
    // `owner` is usually the listening component (weak_from_this()): once it is gone,
    // for instance because the scene changed, its answers are dropped.
    Reply(std::weak_ptr<const void> owner, std::function<void(Args...)> callback)
        : owner_(std::move(owner)), callback_(std::move(callback)) {}

    // Calls back now, unless the owner has gone.
    void call(const Args&... args) const {
        if (!callback_) return;
        const auto alive = owner_.lock();  // keeps the owner alive during the call
        if (alive) callback_(args...);
    }

    // Calls back at the start of the next frame, unless the owner has gone by then.
    void send_later(Engine& engine, Args... args) const {
        post_to_next_frame(engine, [reply = *this, ... values = std::move(args)] { reply.call(values...); });
    }

private:
    std::weak_ptr<const void> owner_;
    std::function<void(Args...)> callback_;
};

}  // namespace gb
