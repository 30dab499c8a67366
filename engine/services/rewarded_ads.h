#pragma once
// A rewarded-video ad service: initialise, load one video, show it, and hear what
// happened through six events. Events reach the listener on a later frame; the
// loaded flag changes with the event that tells of it (and falls when a video is shown).
#include <memory>

#include "engine/services/reply.h"

namespace gb {

enum class RewardedAdEventKind { Loaded, FailedToLoad, Opened, FailedToShow, RewardEarned, Closed };

struct RewardedAdEvent {
    RewardedAdEventKind kind;
    int error_code = 0;  // for FailedToLoad
};

// Error codes of a failed load, as ad networks number them.
namespace ad_error {
constexpr int kInternal = 0;
constexpr int kInvalidRequest = 1;
constexpr int kNetwork = 2;
constexpr int kNoFill = 3;
}  // namespace ad_error

using RewardedAdListener = Reply<RewardedAdEvent>;

class RewardedAds {
public:
    virtual ~RewardedAds() = default;
    RewardedAds(const RewardedAds&) = delete;
    RewardedAds& operator=(const RewardedAds&) = delete;

    // Starts the network; `done` hears once it is ready.
    virtual void initialize(Reply<> done) = 0;
    // Asks for a video: a Loaded or a FailedToLoad event follows.
    virtual void load() = 0;
    // Shows the loaded video: Opened, then RewardEarned if it was watched, then Closed;
    // or FailedToShow.
    virtual void show() = 0;

    // The one listener of every event from now on.
    void set_listener(RewardedAdListener listener) { listener_ = std::move(listener); }
    bool is_loaded() const { return loaded_; }

protected:
    explicit RewardedAds(Engine& engine) : engine_(engine) {}
    Engine& engine() const { return engine_; }
    // Sends `event` to the current listener for the next frame.
    void send_later(RewardedAdEvent event);
    // Runs `task` on the next frame, unless this service has been replaced by then.
    void run_later(std::function<void()> task);
    void mark_shown() { loaded_ = false; }
    // Expires when this service is replaced or destroyed.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

private:
    Engine& engine_;
    RewardedAdListener listener_;
    bool loaded_ = false;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace gb
