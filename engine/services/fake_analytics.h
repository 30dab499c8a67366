#pragma once
// Analytics for tests: readiness is answered when the test says so; events are counted.
#include "engine/services/analytics.h"
#include "engine/services/held_replies.h"

namespace gb {

class FakeAnalytics : public Analytics {
public:
    explicit FakeAnalytics(Engine& engine) : readiness_waiting_(engine) {}

    void check_ready(Reply<bool> reply) override { readiness_waiting_.hold(std::move(reply)); }
    void log_app_open() override { ++app_opens_; }

    // Answers the oldest readiness check on the next frame; false when none waits.
    bool answer_ready(bool available) { return readiness_waiting_.answer(available); }
    size_t readiness_checks_waiting() const { return readiness_waiting_.waiting(); }
    int app_opens() const { return app_opens_; }

private:
    HeldReplies<bool> readiness_waiting_;
    int app_opens_ = 0;
};

}  // namespace gb
