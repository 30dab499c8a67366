#pragma once
// The analytics service: whether it is available, and the standard app-open event.
#include "engine/services/reply.h"

namespace gb {

class Analytics {
public:
    virtual ~Analytics() = default;
    // `reply` hears on a later frame whether analytics can be used.
    virtual void check_ready(Reply<bool> reply) = 0;
    virtual void log_app_open() = 0;
};

}  // namespace gb
