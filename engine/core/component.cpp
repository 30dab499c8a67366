/*
 * Carries a component's enabled state, its table of named methods and its delayed calls. Methods
 * are bound by name into methods_, where direct calls and the Invoke family look them up; the
 * timing is left to the engine's invoker. Much of this needs an owning object, as engine() goes
 * through object_.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/engine.h"

namespace gb {

Engine& Component::engine() const {
    return object_->engine();
}

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    const bool was = is_active_and_enabled();
    enabled_ = enabled;
    // Before Awake only the flag is stored; no hook runs and the engine is not told.
    if (!awoken_) return;
    // `was` is taken before the flag changes, so switching a component on an inactive object runs
    // neither hook. enable_notified_ changes before the hook is called, so a hook that calls
    // set_enabled again finds it up to date.
    if (was && !enabled && enable_notified_) {
        enable_notified_ = false;
        OnDisable();
    } else if (!was && is_active_and_enabled() && !enable_notified_) {
        enable_notified_ = true;
        OnEnable();
    }
    engine().on_enabled_changed(*this);
}

// The base hooks do nothing; being reached tells the engine the class has no such hook.
void Component::Update() {
    // An override that also calls this base version sets the bit too, and would look like a class
    // without the hook.
    unused_hooks_ |= static_cast<uint8_t>(Hook::Update);
}
void Component::FixedUpdate() {
    unused_hooks_ |= static_cast<uint8_t>(Hook::FixedUpdate);
}
void Component::LateUpdate() {
    unused_hooks_ |= static_cast<uint8_t>(Hook::LateUpdate);
}
void Component::OnTriggerEnter2D(Collider2D& /*other*/) {
    unused_hooks_ |= static_cast<uint8_t>(Hook::TriggerEnter);
}
void Component::OnTriggerStay2D(Collider2D& /*other*/) {
    unused_hooks_ |= static_cast<uint8_t>(Hook::TriggerStay);
}
void Component::OnTriggerExit2D(Collider2D& /*other*/) {
    unused_hooks_ |= static_cast<uint8_t>(Hook::TriggerExit);
}

bool Component::is_active_and_enabled() const {
    return enabled_ && object_ && !object_->torn_down() && object_->active_in_hierarchy();
}

void Component::bind_method(std::string name, std::function<void()> method) {
    // Binding a name again replaces its method. An argument given to the call is dropped here,
    // while bind_method_int passes it on, or 0 when there is none.
    methods_[std::move(name)] =
        std::make_shared<const Method>([m = std::move(method)](std::optional<int>) { m(); });
}

void Component::bind_method_int(std::string name, std::function<void(int)> method) {
    methods_[std::move(name)] =
        std::make_shared<const Method>([m = std::move(method)](std::optional<int> arg) { m(arg.value_or(0)); });
}

bool Component::has_method(std::string_view name) const {
    return methods_.find(name) != methods_.end();
}

bool Component::call_method(std::string_view name, std::optional<int> argument) {
    auto it = methods_.find(name);
    if (it == methods_.end()) return false;
    // Hold a share first: the method may rebind itself.
    const std::shared_ptr<const Method> method = it->second;
    (*method)(argument);
    return true;
}

bool Component::call_required(std::string_view name, std::optional<int> argument) {
    // The first half logs a missing method, and the && then skips the call.
    return require_method(name, "a call") && call_method(name, argument);
}

bool Component::require_method(std::string_view name, std::string_view where) const {
    if (has_method(name)) return true;
    log::error(std::string(where) + " names " + type_name_ + "." + std::string(name) + " on " +
               (object_ ? object_->name() : std::string("no object")) + ", which has no such method");
    return false;
}

void Component::Invoke(std::string_view method, float delay) {
    // Checked now, so that a wrong name is logged at the call and not after the delay.
    if (!require_method(method, "Invoke")) return;
    Clock& clock = engine().clock();
    // The due time counts on the scaled clock: at 3 s a delay of 0.5 gives 3500000 microseconds.
    // shared_from_this needs the component to be owned by a shared_ptr already, so this cannot be
    // called from a constructor.
    engine().invoker().schedule(shared_from_this(), method,
                                clock.scaled_micros() + seconds_to_micros(delay));
}

void Component::InvokeRepeating(std::string_view method, float delay, float repeat_rate) {
    if (!require_method(method, "InvokeRepeating")) return;
    Clock& clock = engine().clock();
    engine().invoker().schedule(shared_from_this(), method,
                                clock.scaled_micros() + seconds_to_micros(delay),
                                seconds_to_micros(repeat_rate));
}

void Component::CancelInvoke() {
    engine().invoker().cancel(this);
}
void Component::CancelInvoke(std::string_view method) {
    engine().invoker().cancel(this, method);
}
bool Component::IsInvoking(std::string_view method) const {
    return engine().invoker().is_invoking(this, method);
}
bool Component::IsInvoking() const {
    return engine().invoker().is_invoking(this);
}

}  // namespace gb
