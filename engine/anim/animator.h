#pragma once
// Plays an animator controller on its object: typed parameters set by name, the
// current state's clip advanced frame by frame, transitions on parameters and exit
// times, and the events of the frames it passes, which call named methods on the
// object's components. The current frame's sprite goes to the object's first
// SpriteFrameTarget. State changes from play() and the controller show on the next
// advance. Re-enabling after a disable starts over from the default state and values.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_parameters.h"
#include "engine/core/component.h"

namespace gb {

class Animator : public Component {
public:
    enum class UpdateMode { Scaled, Unscaled };

    Animator() : Component("Animator") {}

    // content/anim/<name>.json, loaded once per engine; a file that fails to load keeps the current one.
    void set_controller(std::string_view name);
    // Starts over with the new controller's default state and values; null stops the animator.
    void set_controller(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void set_bool(std::string_view name, bool value) { parameters_.set_bool(name, value, object_name()); }
    void set_int(std::string_view name, int value) { parameters_.set_int(name, value, object_name()); }
    void set_float(std::string_view name, float value) { parameters_.set_float(name, value, object_name()); }
    void set_trigger(std::string_view name) { parameters_.set_trigger(name, true, object_name()); }
    void reset_trigger(std::string_view name) { parameters_.set_trigger(name, false, object_name()); }
    bool get_bool(std::string_view name) const { return parameters_.get_bool(name); }
    int get_int(std::string_view name) const { return parameters_.get_int(name); }
    float get_float(std::string_view name) const { return parameters_.get_float(name); }
    bool has_parameter(std::string_view name) const { return parameters_.has(name); }

    // Restarts the state from its first frame; an unknown state is reported and ignored.
    void play(std::string_view state);
    // Empty without a controller.
    std::string_view current_state() const;
    bool is_in_state(std::string_view state) const { return controller_ && current_state() == state; }
    // Passes of the current clip so far: 0.5 halfway through the first, 2 after two loops.
    float normalized_time() const;
    // Index into the current clip's frames; -1 without a controller.
    int current_frame() const;

    // Scaled animators stand still while the time scale is 0.
    UpdateMode update_mode() const { return update_mode_; }
    void set_update_mode(UpdateMode mode) { update_mode_ = mode; }

    // Calls the method on every component of the object, as a frame event does;
    // false (and an error) when none has it.
    bool fire_event(std::string_view method, std::optional<int> argument = std::nullopt);

    // One step of the animator system.
    void advance(float dt);

    void Awake() override;
    // Checks that every event of the controller has a receiver on the object, now that
    // the object's components are all there; a controller set later is checked at once.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void restart();
    void enter(int state);
    const AnimationClip& clip() const { return *controller_->states[static_cast<size_t>(state_)].clip; }
    bool take_transition();
    bool may_take(const AnimatorTransition& transition) const;
    void collect_events(int64_t from_us, int64_t to_us, std::vector<const AnimationEvent*>& due) const;
    void fire_events(const std::vector<const AnimationEvent*>& due);
    void show_frame();
    void check_receivers() const;
    std::string_view object_name() const;

    std::shared_ptr<const AnimatorController> controller_;
    AnimatorParameters parameters_;
    UpdateMode update_mode_ = UpdateMode::Scaled;
    int state_ = -1;
    int64_t elapsed_us_ = 0;
    bool entering_ = false;  // the state's first frame has not been shown yet
    bool disabled_once_ = false;
    // Changes whenever something outside the step restarts or swaps the animation,
    // so a step stops firing the events it collected for what was replaced.
    uint64_t generation_ = 0;
    std::vector<const AnimationEvent*> due_;  // the storage of each step's due events
};

}  // namespace gb
