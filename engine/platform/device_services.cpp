/*
 * Checks links, frame rates and render scales, and hands only those that pass to the protected
 * virtual methods a platform implements.
 */
#include "engine/platform/device_services.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/link.h"

namespace gb {

bool DeviceServices::open_url(const std::string& url) {
    // The link itself may be anything, so it stays out of the log.
    if (!is_openable_link(url)) {
        log::warning("device: refused to open a link that is not an http(s) or mailto address");
        return false;
    }
    // This can still give false, when the implementation does not hand the link on.
    return open_checked_url(url);
}

void DeviceServices::set_target_frame_rate(int fps) {
    if (fps <= 0) {
        log::warning("device: ignored a target frame rate of " + std::to_string(fps));
        return;
    }
    apply_target_frame_rate(fps);
}

void DeviceServices::set_render_scale(float scale) {
    // NaN fails both comparisons, so without isfinite it would get through.
    if (!std::isfinite(scale) || scale <= 0.0f || scale > 1.0f) {
        log::warning("device: ignored a render scale outside (0, 1]");
        return;
    }
    apply_render_scale(scale);
}

}  // namespace gb
