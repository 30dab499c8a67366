#pragma once
// Device services the game asks of its platform. The local implementation is
// what the desktop game uses; back ends and tests may replace it.
#include <string>

namespace gb {

class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    // "ja", "en", ...: the language the device is set to.
    virtual std::string device_language() const { return "en"; }
    virtual std::string app_version() const { return "0.1.0"; }
    virtual void open_url(const std::string& /*url*/) {}
    virtual void vibrate() {}
    virtual void set_target_frame_rate(int /*fps*/) {}
};

}  // namespace gb
