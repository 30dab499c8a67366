/*
 * Fills each service slot with its local implementation, so the accessors have an object to return
 * before anything is installed. All but the device are handed the engine reference.
 */
#include "engine/services/services.h"

#include "engine/platform/local_device.h"
#include "engine/services/local_analytics.h"
#include "engine/services/local_backend.h"
#include "engine/services/local_review.h"
#include "engine/services/local_rewarded_ads.h"

namespace gb {

Services::Services(Engine& engine)
    : device_(std::make_unique<LocalDevice>()),
      ads_(std::make_unique<LocalRewardedAds>(engine)),
      backend_(std::make_unique<LocalBackend>(engine)),
      analytics_(std::make_unique<LocalAnalytics>(engine)),
      review_(std::make_unique<LocalReview>(engine)) {}

Services::~Services() = default;

}  // namespace gb
