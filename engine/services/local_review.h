#pragma once
// The desktop has no in-app review: every request answers with an error.
#include "engine/services/review_service.h"

namespace gb {

class LocalReview : public ReviewService {
public:
    explicit LocalReview(Engine& engine) : engine_(engine) {}
    void request_review_info(Reply<Answer<ReviewInfo>> reply) override;
    void launch_review_flow(const ReviewInfo& info, Reply<Answer<Done>> reply) override;

private:
    Engine& engine_;
};

}  // namespace gb
