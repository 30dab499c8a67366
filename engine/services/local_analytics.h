#pragma once
// The desktop's analytics: always available; events go to the engine log.
#include "engine/services/analytics.h"

namespace gb {

class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(Engine& engine) : engine_(engine) {}
    void check_ready(Reply<bool> reply) override { reply.send_later(engine_, true); }
    void log_app_open() override;

private:
    Engine& engine_;
};

}  // namespace gb
