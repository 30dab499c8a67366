#pragma once
// The platform's in-app review: first ask for the review information, then
// launch the review flow with it. Both answer on a later frame, or with an error.
#include <string>

#include "engine/services/answer.h"
#include "engine/services/reply.h"

namespace gb {

// What the platform hands back for launching one review flow.
struct ReviewInfo {
    std::string token;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual void request_review_info(Reply<Answer<ReviewInfo>> reply) = 0;
    virtual void launch_review_flow(const ReviewInfo& info, Reply<Answer<Done>> reply) = 0;
};

}  // namespace gb
