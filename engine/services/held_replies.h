#pragma once
// Replies a test double keeps until the test answers them, oldest first. An
// unanswered reply is a service that never answers.
#include <cstddef>
#include <deque>

#include "engine/services/reply.h"

namespace gb {

template <class... Args>
class HeldReplies {
public:
    explicit HeldReplies(Engine& engine) : engine_(engine) {}

    void hold(Reply<Args...> reply) { waiting_.push_back(std::move(reply)); }
    size_t waiting() const { return waiting_.size(); }

    // Sends the oldest held reply its answer for the next frame; false when none waits.
    bool answer(Args... args) {
        if (waiting_.empty()) return false;
        Reply<Args...> reply = std::move(waiting_.front());
        waiting_.pop_front();
        reply.send_later(engine_, std::move(args)...);
        return true;
    }

private:
    Engine& engine_;
    std::deque<Reply<Args...>> waiting_;
};

}  // namespace gb
