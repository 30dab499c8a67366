#pragma once
// The services of one run, in one place. Each starts as the desktop's local
// implementation; the app installs configured ones, tests and automation install doubles.
#include <memory>

#include "engine/platform/device_services.h"
#include "engine/services/analytics.h"
#include "engine/services/game_backend.h"
#include "engine/services/review_service.h"
#include "engine/services/rewarded_ads.h"

namespace gb {

class Services {
public:
    explicit Services(Engine& engine);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    DeviceServices& device() { return *device_; }
    RewardedAds& ads() { return *ads_; }
    GameBackend& backend() { return *backend_; }
    Analytics& analytics() { return *analytics_; }
    ReviewService& review() { return *review_; }

    // Replaces the service of its kind for the rest of the run and returns it. Meant for
    // set-up, before the first frame: what the replaced service still owed may be lost.
    template <class T>
    T& install(std::unique_ptr<T> service) {
        T& installed = *service;
        adopt(std::move(service));
        return installed;
    }

private:
    void adopt(std::unique_ptr<DeviceServices> service) { device_ = std::move(service); }
    void adopt(std::unique_ptr<RewardedAds> service) { ads_ = std::move(service); }
    void adopt(std::unique_ptr<GameBackend> service) { backend_ = std::move(service); }
    void adopt(std::unique_ptr<Analytics> service) { analytics_ = std::move(service); }
    void adopt(std::unique_ptr<ReviewService> service) { review_ = std::move(service); }

    std::unique_ptr<DeviceServices> device_;
    std::unique_ptr<RewardedAds> ads_;
    std::unique_ptr<GameBackend> backend_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<ReviewService> review_;
};

}  // namespace gb
