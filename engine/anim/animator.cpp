/*
 * Steps an object's sprite animation: a step moves the time within the current state, gathers the
 * events of the frames it passed, takes at most one transition, shows the frame and only then
 * fires the events. Time is kept in whole microseconds and the frame is worked out from it, not
 * counted. Events may call back into the animator, so restart(), play() and disabling change
 * generation_, which makes the running step drop the events it has left. Only controllers that
 * pass playable() are accepted, which is why states and clips are looked up here without further
 * checks.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame_target.h"

namespace gb {
namespace {

// At least 1, because a tiny positive frame time can round down to 0 microseconds and the result
// is used as a divisor.
int64_t frame_micros(const AnimationClip& clip) {
    return std::max<int64_t>(1, seconds_to_micros(clip.frame_time));
}

// Frame counter since the state began, not wrapped: -1 before the first frame.
int64_t frames_passed(const AnimationClip& clip, int64_t elapsed_us) {
    // With frames of 100,000 microseconds, 250,000 gives 2. The -1 lets collect_events() treat
    // frame 0 as newly entered.
    return elapsed_us < 0 ? -1 : elapsed_us / frame_micros(clip);
}

}  // namespace

void Animator::Awake() {
    engine().animators().add(*this);
}

void Animator::Start() {
    check_receivers();
}

void Animator::OnDestroy() {
    engine().animators().remove(*this);
}

void Animator::OnEnable() {
    // The first enabling keeps the state and parameters set before it; only one that follows a
    // disable starts over.
    if (disabled_once_) restart();
}

void Animator::OnDisable() {
    disabled_once_ = true;
    ++generation_;
}

void Animator::set_controller(std::string_view name) {
    auto loaded = engine().animators().controller(engine().resources(), name);
    if (!loaded) {
        log::warning("animator of " + object().name() + " keeps its controller: " + std::string(name) +
                     " did not load");
        engine().resources().report_unusable("anim/" + std::string(name) +
                                              ".json: cannot be read as an animator controller");
        return;
    }
    set_controller(std::move(loaded));
}

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
    // Null passes this test on purpose: it clears the controller, and advance() then does nothing.
    if (controller && !controller->playable()) {
        log::error("animator of " + object().name() + " refuses controller " + controller->name +
                   ": a state or transition points nowhere, or a clip has no frames");
        engine().resources().report_unusable("anim/" + controller->name +
                                             ".json: a state or transition points nowhere, or a clip has no frames");
        return;
    }
    controller_ = std::move(controller);
    if (started()) check_receivers();
    // Comes after the assignment, since the default state and values are read from controller_.
    restart();
}

// Names in the controller's file that nothing on the object answers would otherwise fail
// silently when their frame comes, or never be noticed at all.
void Animator::check_receivers() const {
    if (!controller_) return;
    const auto& components = object().components();
    for (const AnimatorState& state : controller_->states) {
        for (const AnimationEvent& event : state.clip->events) {
            const bool answered = std::any_of(components.begin(), components.end(),
                                              [&](const auto& c) { return c->has_method(event.method); });
            if (!answered)
                log::error(controller_->name + ": animation event " + event.method + " of state " +
                           state.name + " has no receiver among the components of " + object().name());
        }
    }
}

void Animator::restart() {
    parameters_.reset(controller_.get());
    state_ = controller_ ? controller_->default_state : -1;
    elapsed_us_ = 0;
    // The next step adds no time, so frame 0 is shown and its events fire before the clip moves
    // on.
    entering_ = true;
    ++generation_;
}

void Animator::play(std::string_view state) {
    const int index = controller_ ? controller_->state_index(state) : -1;
    if (index < 0) {
        log::warning("animator of " + object().name() + " has no state " + std::string(state));
        return;
    }
    // Unlike restart(), this leaves the parameters as they are.
    enter(index);
    entering_ = true;
    ++generation_;
}

// Leaves entering_ and generation_ alone, because a transition happens inside a step: that step
// collects the new state's first events itself and still fires those of the state it left.
void Animator::enter(int state) {
    state_ = state;
    elapsed_us_ = 0;
}

std::string_view Animator::current_state() const {
    if (!controller_) return {};
    // The view points into the controller, so it must not be kept past a change of controller.
    return controller_->states[static_cast<size_t>(state_)].name;
}

// Not capped for clips that play once, so an exit time above 1 can be reached there too. Four
// frames of 0.1 s after 0.6 s give 1.5.
float Animator::normalized_time() const {
    if (!controller_) return 0.0f;
    const int64_t length_us = frame_micros(clip()) * static_cast<int64_t>(clip().frames.size());
    return static_cast<float>(static_cast<double>(elapsed_us_) / static_cast<double>(length_us));
}

int Animator::current_frame() const {
    if (!controller_) return -1;
    const int64_t passed = std::max<int64_t>(0, frames_passed(clip(), elapsed_us_));
    const auto count = static_cast<int64_t>(clip().frames.size());
    // After 6 frames of a 4-frame clip, a looping one shows frame 2 and one that plays once holds
    // frame 3.
    return static_cast<int>(clip().loop ? passed % count : std::min(passed, count - 1));
}

void Animator::advance(float dt) {
    // A step without time leaves entering_ set, so the first frame waits for a step that has some.
    if (!controller_ || dt <= 0.0f) return;
    // An event may swap the controller or destroy the object; what this step uses stays alive.
    const auto keep_controller = controller_;
    const auto keep_self = shared_from_this();
    // The kept list, taken for this step: an event may start another step of this animator.
    std::vector<const AnimationEvent*> due;
    due.swap(due_);
    due.clear();
    if (entering_) {
        entering_ = false;
        collect_events(-1, 0, due);
    } else {
        const int64_t before = elapsed_us_;
        elapsed_us_ += seconds_to_micros(dt);
        collect_events(before, elapsed_us_, due);
    }
    // Tested after the time has moved, so exit times count this step. The range from -1 to 0
    // covers just frame 0 of the new state.
    if (take_transition()) collect_events(-1, 0, due);
    // Shown before the events fire, as one of them may replace the controller that the frame is
    // read from.
    show_frame();
    fire_events(due);
    // Hands the storage back for reuse. The pointers left in it may go stale, but the next step
    // clears them unread.
    due_.swap(due);
}

bool Animator::may_take(const AnimatorTransition& transition) const {
    // Without this, an any-state transition whose conditions keep holding would restart its own
    // target on every step.
    if (transition.from == AnimatorTransition::kAnyState && transition.to == state_ && !transition.to_self) {
        return false;
    }
    if (transition.has_exit_time && normalized_time() < transition.exit_time) return false;
    // Also true for an empty list, so a transition without conditions waits for its exit time
    // alone, or is taken at once if it has none.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [&](const TransitionCondition& c) { return parameters_.holds(c); });
}

// Any-state transitions come first, then those of the current state, each in file order.
bool Animator::take_transition() {
    for (const int source : {AnimatorTransition::kAnyState, state_}) {
        for (const AnimatorTransition& transition : controller_->transitions) {
            if (transition.from != source || !may_take(transition)) continue;
            // Triggers are used up only by the transition taken; one held back by its exit time or
            // another condition leaves them set.
            parameters_.consume_triggers(transition.conditions);
            enter(transition.to);
            return true;
        }
    }
    return false;
}

// The events of every frame entered after from_us up to and including to_us.
void Animator::collect_events(int64_t from_us, int64_t to_us, std::vector<const AnimationEvent*>& due) const {
    const AnimationClip& c = clip();
    if (c.events.empty()) return;
    const auto count = static_cast<int64_t>(c.frames.size());
    // With frames of 100,000 microseconds, a step from 150,000 to 320,000 runs from frame 2 to
    // frame 3; frame 1 was already entered.
    int64_t first = frames_passed(c, from_us) + 1;
    const int64_t last = frames_passed(c, to_us);
    // A step far longer than the clip fires one pass of its events, not thousands.
    first = std::max(first, last - count + 1);
    for (int64_t frame = first; frame <= last; ++frame) {
        // The time of a clip that plays once runs on past its end, but the held last frame is not
        // entered again.
        if (!c.loop && frame >= count) break;
        const int64_t local = frame % count;
        for (const AnimationEvent& event : c.events) {
            // Points into the clip's own list, which advance() keeps alive by holding the
            // controller.
            if (event.frame == local) due.push_back(&event);
        }
    }
}

void Animator::fire_events(const std::vector<const AnimationEvent*>& due) {
    const uint64_t generation = generation_;
    for (const AnimationEvent* event : due) {
        // An earlier event restarted, swapped, disabled or destroyed what these belong to.
        if (generation_ != generation || !is_active_and_enabled() || object().destroyed()) return;
        fire_event(event->method, event->argument);
    }
}

bool Animator::fire_event(std::string_view method, std::optional<int> argument) {
    bool handled = false;
    const auto& components = object().components();
    // Goes by index and reads the size each time, because the called method may add or remove
    // components, which could invalidate an iterator.
    for (size_t i = 0; i < components.size(); ++i) {
        // This copy keeps the component alive through its own call, even if the call removes it
        // from the object.
        const std::shared_ptr<Component> receiver = components[i];
        // The call stands before the ||, so the remaining components are still called once one has
        // answered.
        handled = receiver->call_method(method, argument) || handled;
    }
    if (!handled)
        log::error("animation event " + std::string(method) + " has no receiver on " + object().name());
    return handled;
}

void Animator::show_frame() {
    const int frame = current_frame();
    if (frame < 0) return;
    for (const auto& component : object().components()) {
        if (auto* target = dynamic_cast<SpriteFrameTarget*>(component.get())) {
            target->set_frame_sprite(clip().frames[static_cast<size_t>(frame)]);
            return;
        }
    }
}

std::string_view Animator::object_name() const {
    return object().name();
}

}  // namespace gb
