/*
 * Answers both review steps with the same failure on the next frame, so callers take their normal
 * error path.
 */
#include "engine/services/local_review.h"

#include "engine/core/log.h"

namespace gb {
namespace {

constexpr const char* kUnavailable = "in-app review is not available on this platform";

}  // namespace

// Only this first step writes a log line; the launch step fails silently.
void LocalReview::request_review_info(Reply<Answer<ReviewInfo>> reply) {
    log::info(std::string("review: ") + kUnavailable);
    reply.send_later(engine_, Answer<ReviewInfo>::failure(kUnavailable));
}

void LocalReview::launch_review_flow(const ReviewInfo& /*info*/, Reply<Answer<Done>> reply) {
    reply.send_later(engine_, Answer<Done>::failure(kUnavailable));
}

}  // namespace gb
