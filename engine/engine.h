#pragma once
// The engine: one scene of objects, the clock, the random generator, delayed
// calls and the subsystems, advanced one 0.02 s frame at a time by run_frame().
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_system.h"
#include "engine/audio/audio_system.h"
#include "engine/camera/camera_system.h"
#include "engine/core/clock.h"
#include "engine/core/hook_list.h"
#include "engine/core/invoker.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/input/keyboard.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/renderer.h"
#include "engine/resources/resources.h"
#include "engine/save/save_store.h"
#include "engine/services/services.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"

namespace gb {

using SceneBuilder = std::function<void(Engine&)>;

// Progress of an asynchronous scene load; done on a later frame.
struct SceneLoad {
    std::string scene;
    bool done = false;
};

class Engine {
public:
    explicit Engine(uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame of the game, in the order documented in engine.cpp.
    void run_frame();
    void run_frames(int count);
    void run_seconds(double seconds);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Invoker& invoker() { return invoker_; }
    TweenSystem& tweens() { return tweens_; }
    PhysicsWorld& physics() { return physics_; }
    AnimatorSystem& animators() { return animators_; }
    UiSystem& ui() { return ui_; }
    // Desktop keys, queued by the platform like pointer input.
    Keyboard& keyboard() { return keyboard_; }
    CameraSystem& cameras() { return cameras_; }
    AudioSystem& audio() { return audio_; }
    SaveStore& save() { return *save_; }
    // The platform preferences: kept apart from the save store, untouched by its delete-all.
    SaveStore& preferences() { return *preferences_; }
    Resources& resources() { return resources_; }
    // Device, ads, backend, analytics and review; replaced through services().install(...).
    Services& services() { return services_; }
    DeviceServices& device() { return services_.device(); }
    // The stores outlive the engine; by default it keeps its own in memory.
    void set_save_store(SaveStore* store) { save_ = store ? store : &own_save_; }
    void set_preferences(SaveStore* store) { preferences_ = store ? store : &own_preferences_; }
    void set_renderer(Renderer* renderer) { renderer_ = renderer; }

    // Scenes are made by builder functions registered under their name.
    void register_scene(std::string name, SceneBuilder builder);
    bool has_scene(std::string_view name) const { return builders_.find(name) != builders_.end(); }
    // Replaces the scene at the start of the next frame.
    void load_scene(std::string name);
    // Replaces the scene a couple of frames later; the returned progress turns done then.
    std::shared_ptr<const SceneLoad> load_scene_async(std::string name);
    // Tears down the scene and builds a new one now; not from inside a frame.
    void build_scene(std::string name, const SceneBuilder& builder);
    const std::string& scene_name() const { return scene_name_; }
    // The game asks to end (a screen that has nothing to go back to); the platform stops and saves.
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    // Objects. A null parent puts the object at the root of the scene.
    Object& create_object(std::string name, Object* parent = nullptr);
    // Marks the object and its subtree; they are torn down at the end of the frame.
    void destroy(Object& object);
    Object* find(std::string_view name_or_path) const;
    Object* find_with_tag(std::string_view tag) const;
    const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }

    // Work handed over by platform services; runs at the start of the next frame.
    void post(std::function<void()> task) { posted_.push_back(std::move(task)); }

    // Called by Object and Component.
    void on_component_attached(Component& component);
    void on_activation_changed(Component& component, bool now_active);
    void on_enabled_changed(Component& component);
    // Counts changes of the scene tree: objects made, destroyed, activated, moved among
    // parents or siblings, components added. Caches of the tree compare it.
    uint64_t tree_version() const { return tree_version_; }
    void note_tree_changed() { ++tree_version_; }
    // Counts changes of what the world draws: a piece (a sprite, a tile layer, a line, particles,
    // a light, a colour look, a sorting group) made, torn down, activated or enabled, and any
    // object moved among parents or siblings. The world pass keeps its pieces until it moves.
    uint64_t world_version() const { return world_version_; }
    void note_world_order_changed() { ++world_version_; }
    void detach_root(Object& object);
    void attach_root(std::shared_ptr<Object> object);

private:
    void drain_posted_and_loads();
    void run_pending_starts();
    void run_fixed_steps();
    void follow_hooks(Component& component);
    void note_piece_changed(const Component& component) {
        if (component.world_piece() != WorldPiece::None) ++world_version_;
    }
    void start(Component& component);
    void flush_destroyed();
    void tear_down(Object& object);
    void tear_down_scene();
    void start_scene(std::vector<Component*> built);
    void replace_scene(const std::string& name);

    Clock clock_;
    Random random_;
    Invoker invoker_;
    TweenSystem tweens_;
    PhysicsWorld physics_;
    AnimatorSystem animators_;
    UiSystem ui_;
    Keyboard keyboard_;
    CameraSystem cameras_;
    AudioSystem audio_;
    Renderer* renderer_ = nullptr;
    SaveStore own_save_;
    SaveStore own_preferences_;
    SaveStore* save_ = &own_save_;
    SaveStore* preferences_ = &own_preferences_;
    Resources resources_;
    Services services_;

    std::string scene_name_;
    bool quit_requested_ = false;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<std::shared_ptr<Object>> roots_;
    HookList updates_{Component::Hook::Update};
    HookList fixed_updates_{Component::Hook::FixedUpdate};
    HookList late_updates_{Component::Hook::LateUpdate};
    uint64_t last_sequence_ = 0;
    uint64_t tree_version_ = 0;
    uint64_t world_version_ = 0;
    std::vector<Component*> pending_starts_;
    std::vector<std::weak_ptr<Object>> destroy_queue_;
    std::vector<std::weak_ptr<Object>> destroying_;      // the queue being torn down
    std::vector<std::shared_ptr<Object>> keep_alive_;  // torn down, detached at the end of the flush
    std::deque<std::function<void()>> posted_;
    std::string queued_scene_;
    std::shared_ptr<SceneLoad> async_load_;
    int async_frames_left_ = 0;
    int64_t fixed_accumulator_us_ = 0;
    std::vector<Component*>* building_ = nullptr;  // components made by a scene builder, awaiting awake
};

}  // namespace gb
