#pragma once
// In-app review for tests: both steps wait for the test's answer; launches are recorded.
#include <vector>

#include "engine/services/held_replies.h"
#include "engine/services/review_service.h"

namespace gb {

class FakeReview : public ReviewService {
public:
    explicit FakeReview(Engine& engine) : info_waiting_(engine), launches_waiting_(engine) {}

    void request_review_info(Reply<Answer<ReviewInfo>> reply) override {
        ++info_requests_;
        info_waiting_.hold(std::move(reply));
    }
    void launch_review_flow(const ReviewInfo& info, Reply<Answer<Done>> reply) override {
        launches_.push_back(info);
        launches_waiting_.hold(std::move(reply));
    }

    // Each answers the oldest waiting request on the next frame; false when none waits.
    bool answer_info(Answer<ReviewInfo> answer) { return info_waiting_.answer(std::move(answer)); }
    bool answer_launch(Answer<Done> answer) { return launches_waiting_.answer(std::move(answer)); }

    int info_requests() const { return info_requests_; }
    const std::vector<ReviewInfo>& launches() const { return launches_; }

private:
    HeldReplies<Answer<ReviewInfo>> info_waiting_;
    HeldReplies<Answer<Done>> launches_waiting_;
    int info_requests_ = 0;
    std::vector<ReviewInfo> launches_;
};

}  // namespace gb
