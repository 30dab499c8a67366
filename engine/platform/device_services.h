#pragma once
// What the game asks of the device itself. Requests are checked here, once, for
// every implementation; the implementations only carry out requests that passed.
#include <string>

namespace gb {

class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    // "ja", "en", ...: the language the device is set to.
    virtual std::string device_language() const = 0;
    virtual std::string app_version() const = 0;

    // Opens an http(s) link in the browser or a mailto link in the mail client.
    // Any other link is refused with a log line; false when the link was not handed on.
    bool open_url(const std::string& url);
    // A short vibration, as when a fish bites.
    virtual void vibrate() = 0;

    // Frames per second the platform aims for; a non-positive rate is refused.
    void set_target_frame_rate(int fps);
    virtual int target_frame_rate() const = 0;
    // Fraction of the native resolution the game renders at, in (0, 1]; other values are refused.
    void set_render_scale(float scale);
    virtual float render_scale() const = 0;

protected:
    virtual bool open_checked_url(const std::string& url) = 0;
    virtual void apply_target_frame_rate(int fps) = 0;
    virtual void apply_render_scale(float scale) = 0;
};

}  // namespace gb
