/*
 * Records the app-open event as a single line in the engine log.
 */
#include "engine/services/local_analytics.h"

#include "engine/core/log.h"

namespace gb {

void LocalAnalytics::log_app_open() {
    log::info("analytics: app_open");
}

}  // namespace gb
