#pragma once
// The desktop's device services: language and version come from the settings,
// links go to a hook the platform back end supplies, and vibrations (no motor
// here) are only counted. With chosen settings it also serves tests as their device.
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/device_services.h"

namespace gb {

struct DeviceSettings {
    std::string language = "en";
    std::string app_version = "0.1.0";
    // Opens a checked link (the SDL back end hands it to the system); none: links are only logged.
    std::function<void(const std::string&)> open_link;
};

class LocalDevice : public DeviceServices {
public:
    LocalDevice() = default;
    explicit LocalDevice(DeviceSettings settings) : settings_(std::move(settings)) {}

    std::string device_language() const override { return settings_.language; }
    std::string app_version() const override { return settings_.app_version; }
    void vibrate() override { ++vibrations_; }
    int target_frame_rate() const override { return target_frame_rate_; }
    float render_scale() const override { return render_scale_; }

    int vibrations() const { return vibrations_; }

protected:
    bool open_checked_url(const std::string& url) override;
    void apply_target_frame_rate(int fps) override { target_frame_rate_ = fps; }
    void apply_render_scale(float scale) override { render_scale_ = scale; }

private:
    DeviceSettings settings_;
    int vibrations_ = 0;
    int target_frame_rate_ = 60;
    float render_scale_ = 1.0f;
};

// The two-letter language of a POSIX locale name ("ja_JP.UTF-8" gives "ja");
// "en" for the "C" and "POSIX" locales and for anything unreadable.
std::string language_of_locale(std::string_view locale);
// The language the user's environment asks for (LC_ALL, then LC_MESSAGES, then LANG).
std::string environment_language();

}  // namespace gb
