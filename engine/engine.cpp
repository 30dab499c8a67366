#include "engine/engine.h"

#include <algorithm>

#include "engine/core/log.h"

namespace gb {
namespace {
constexpr int kMaxFixedCatchUp = 5;
constexpr int kAsyncLoadFrames = 2;
}  // namespace

Engine::Engine(uint64_t seed) : random_(seed), physics_(*this), ui_(*this), services_(*this) {}

Engine::~Engine() {
    tear_down_scene();
}

// The frame, step by step. Every "when does this run?" question is answered here.
void Engine::run_frame() {
    clock_.advance_frame();
    const float dt = clock_.delta_time();
    const float unscaled_dt = clock_.unscaled_delta_time();
    // 1. Platform events: service answers, then a scene load that is due.
    drain_posted_and_loads();
    // 2. Input: desktop keys, then UI dispatch (buttons, joystick, windows).
    keyboard_.dispatch();
    ui_.dispatch_input();
    // 3. Start of every component that has not started yet.
    run_pending_starts();
    // 4. Fixed steps: fixed update, physics, trigger callbacks; none while time stands still.
    run_fixed_steps();
    // 5. Update, with a zero delta while the time scale is 0.
    updates_.run([](Component& c) { c.Update(); });
    // 6. Delayed calls that are due in scaled time.
    invoker_.run_due(clock_.scaled_micros());
    // 7. Tweens, scaled then unscaled, and their completions.
    tweens_.advance(dt, unscaled_dt);
    // 8. Animators and the events of the frames they pass.
    animators_.advance(dt, unscaled_dt);
    // 9. Late update, then the virtual camera, the UI layout and the audio sources.
    late_updates_.run([](Component& c) { c.LateUpdate(); });
    cameras_.late_update(dt, unscaled_dt);
    ui_.layout();
    audio_.advance(unscaled_dt);
    // 10. Render.
    if (renderer_) renderer_->render(*this);
    // 11. Objects destroyed during the frame go now.
    flush_destroyed();
}

void Engine::run_frames(int count) {
    for (int i = 0; i < count; ++i)
        run_frame();
}

void Engine::run_seconds(double seconds) {
    run_frames(static_cast<int>(seconds_to_micros(seconds) / kFrameMicros));
}

void Engine::drain_posted_and_loads() {
    // Tasks posted while draining wait for the next frame.
    for (size_t n = posted_.size(); n > 0 && !posted_.empty(); --n) {
        auto task = std::move(posted_.front());
        posted_.pop_front();
        task();
    }
    if (async_load_ && --async_frames_left_ <= 0) {
        auto load = std::move(async_load_);
        replace_scene(load->scene);
        load->done = true;
    }
    if (!queued_scene_.empty()) {
        std::string name = std::move(queued_scene_);
        queued_scene_.clear();
        replace_scene(name);
    }
}

void Engine::run_pending_starts() {
    // Starts may create components; those wait for the next frame's pass.
    std::vector<Component*> due;
    due.swap(pending_starts_);
    for (Component* c : due) {
        if (c->started_ || !c->object_ || c->object_->torn_down_) continue;
        if (!c->is_active_and_enabled()) {
            pending_starts_.push_back(c);
            continue;
        }
        start(*c);
    }
}

void Engine::run_fixed_steps() {
    fixed_accumulator_us_ += clock_.scaled_delta_micros();
    int steps = 0;
    while (fixed_accumulator_us_ >= kFrameMicros && steps < kMaxFixedCatchUp) {
        fixed_updates_.run([](Component& c) { c.FixedUpdate(); });
        physics_.step(kFixedStep);
        fixed_accumulator_us_ -= kFrameMicros;
        ++steps;
    }
    // Time that could not be caught up is dropped rather than replayed later in a burst.
    if (steps == kMaxFixedCatchUp)
        fixed_accumulator_us_ = std::min<int64_t>(fixed_accumulator_us_, kFrameMicros);
}

void Engine::start(Component& c) {
    c.started_ = true;
    c.Start();
    follow_hooks(c);
}

// Only started components are called, so one made during a pass waits for the next.
void Engine::follow_hooks(Component& c) {
    updates_.follow(c);
    fixed_updates_.follow(c);
    late_updates_.follow(c);
}

void Engine::register_scene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void Engine::load_scene(std::string name) {
    queued_scene_ = std::move(name);
}

std::shared_ptr<const SceneLoad> Engine::load_scene_async(std::string name) {
    async_load_ = std::make_shared<SceneLoad>(SceneLoad{std::move(name), false});
    async_frames_left_ = kAsyncLoadFrames;
    return async_load_;
}

void Engine::replace_scene(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        log::error("no scene named " + name);
        return;
    }
    SceneBuilder builder = it->second;
    build_scene(name, builder);
}

void Engine::build_scene(std::string name, const SceneBuilder& builder) {
    tear_down_scene();
    scene_name_ = std::move(name);
    std::vector<Component*> built;
    building_ = &built;
    builder(*this);
    building_ = nullptr;
    start_scene(std::move(built));
}

// Two-phase start: every built component is awake (and enabled if active) before any starts.
// Starts run even on inactive objects, so windows can set themselves up before the first frame.
void Engine::start_scene(std::vector<Component*> built) {
    for (size_t i = 0; i < built.size(); ++i) {
        Component* c = built[i];
        if (!c->object_ || c->object_->torn_down_) continue;
        c->awoken_ = true;
        c->Awake();
        if (c->is_active_and_enabled() && !c->enable_notified_) {
            c->enable_notified_ = true;
            c->OnEnable();
        }
    }
    for (Component* c : built) {
        if (!c->object_ || c->object_->torn_down_ || c->started_) continue;
        start(*c);
    }
}

Object& Engine::create_object(std::string name, Object* parent) {
    auto object = std::make_shared<Object>(*this, std::move(name));
    Object& ref = *object;
    if (parent) {
        attach_root(object);
        ref.set_parent(parent);
    } else {
        attach_root(std::move(object));
    }
    return ref;
}

void Engine::attach_root(std::shared_ptr<Object> object) {
    roots_.push_back(std::move(object));
    note_tree_changed();
}

void Engine::detach_root(Object& object) {
    std::erase_if(roots_, [&](const auto& root) { return root.get() == &object; });
    note_tree_changed();
}

void Engine::on_component_attached(Component& component) {
    component.sequence_ = ++last_sequence_;
    note_tree_changed();
    note_piece_changed(component);
    if (building_) {
        building_->push_back(&component);
        return;
    }
    component.awoken_ = true;
    component.Awake();
    if (component.is_active_and_enabled() && !component.enable_notified_) {
        component.enable_notified_ = true;
        component.OnEnable();
    }
    pending_starts_.push_back(&component);
}

void Engine::on_activation_changed(Component& c, bool now_active) {
    note_piece_changed(c);
    if (!c.awoken_ || !c.enabled_) return;
    if (now_active && !c.enable_notified_) {
        c.enable_notified_ = true;
        c.OnEnable();
    } else if (!now_active && c.enable_notified_) {
        c.enable_notified_ = false;
        c.OnDisable();
    }
    follow_hooks(c);
}

void Engine::on_enabled_changed(Component& c) {
    note_piece_changed(c);
    follow_hooks(c);
}

void Engine::destroy(Object& object) {
    if (object.destroyed()) return;
    object.destroy_pending_ = true;
    note_tree_changed();
    destroy_queue_.push_back(object.weak_from_this());
}

Object* Engine::find(std::string_view name_or_path) const {
    const auto slash = name_or_path.find('/');
    const std::string_view first = name_or_path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->destroyed()) continue;
        Object* hit = root->name() == first ? root.get() : root->find_descendant(first);
        if (!hit) continue;
        if (slash == std::string_view::npos) return hit;
        if (Object* rest = hit->find(name_or_path.substr(slash + 1))) return rest;
    }
    return nullptr;
}

Object* Engine::find_with_tag(std::string_view tag) const {
    std::vector<Object*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (o->destroyed()) continue;
        if (o->tag() == tag && o->active_in_hierarchy()) return o;
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
            stack.push_back(it->get());
    }
    return nullptr;
}

// Children go before their parent; every component hears OnDisable (if enabled) then OnDestroy.
void Engine::tear_down(Object& object) {
    if (object.torn_down_) return;
    for (const auto& child : object.children_)
        tear_down(*child);
    for (const auto& c : object.components_) {
        note_piece_changed(*c);
        if (c->enable_notified_) {
            c->enable_notified_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        invoker_.cancel(c.get());
    }
    object.torn_down_ = true;
    note_tree_changed();
}

void Engine::flush_destroyed() {
    if (destroy_queue_.empty()) return;
    // OnDestroy may destroy more objects; keep going until the queue is empty. The two queues
    // trade their storage and keep it, so destroying objects allocates nothing once warm.
    while (!destroy_queue_.empty()) {
        destroying_.swap(destroy_queue_);
        for (const auto& weak : destroying_) {
            auto object = weak.lock();
            if (!object || object->torn_down_) continue;
            tear_down(*object);
            keep_alive_.push_back(object);
        }
        destroying_.clear();
    }
    auto dead = [](Component* c) { return c->object_->torn_down_; };
    updates_.remove_torn_down();
    fixed_updates_.remove_torn_down();
    late_updates_.remove_torn_down();
    std::erase_if(pending_starts_, dead);
    for (const auto& object : keep_alive_) {
        if (object->parent_) {
            object->set_parent(nullptr);
        }
        detach_root(*object);
    }
    keep_alive_.clear();
}

void Engine::tear_down_scene() {
    auto roots = roots_;
    for (const auto& root : roots)
        tear_down(*root);
    updates_.clear();
    fixed_updates_.clear();
    late_updates_.clear();
    pending_starts_.clear();
    destroy_queue_.clear();
    roots_.clear();
    // A tween or sequence with no owner in the scene would otherwise outlive it.
    tweens_.kill_everything();
    physics_.clear_contacts();
    fixed_accumulator_us_ = 0;
}

}  // namespace gb
