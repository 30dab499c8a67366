#pragma once
// Behaviour attached to an object. The engine calls the lifecycle hooks in the
// order written down in Engine::run_frame; a component reaches the rest of the
// engine through engine() and its object through object().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component_hook.h"
#include "engine/core/world_piece.h"

namespace gb {

class Object;
class Engine;
class Collider2D;

class Component : public std::enable_shared_from_this<Component> {
public:
    // type_name is the name other data refers to the component by ("GameUiController").
    explicit Component(std::string type_name) : type_name_(std::move(type_name)) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& type_name() const { return type_name_; }
    Object& object() const { return *object_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled, on an object active in the hierarchy that has not been torn down.
    bool is_active_and_enabled() const;
    bool started() const { return started_; }
    // Creation order among the engine's components.
    uint64_t sequence() const { return sequence_; }

    // The engine calls a per-frame or trigger hook only on components whose class overrides
    // it, which it learns when a call first reaches the base's.
    using Hook = ComponentHook;
    bool hook_unused(Hook hook) const { return (unused_hooks_ & static_cast<uint8_t>(hook)) != 0; }

    WorldPiece world_piece() const { return world_piece_; }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& other);
    virtual void OnTriggerStay2D(Collider2D& other);
    virtual void OnTriggerExit2D(Collider2D& other);

    // Named methods: the targets of delayed calls, animation events and button
    // bindings that data refers to by name. The int argument is optional.
    using Method = std::function<void(std::optional<int>)>;
    void bind_method(std::string name, std::function<void()> method);
    void bind_method_int(std::string name, std::function<void(int)> method);
    bool has_method(std::string_view name) const;
    // Calls the method; false when the component has none of that name.
    bool call_method(std::string_view name, std::optional<int> argument = std::nullopt);
    // For a caller that relies on the method: a missing one is an error, never a silent no-op.
    bool call_required(std::string_view name, std::optional<int> argument = std::nullopt);
    // True when the method is there; an error naming the component and `where` when it is not,
    // so a misspelt name fails where it is bound rather than when it comes due.
    bool require_method(std::string_view name, std::string_view where) const;

    // Delayed calls by method name, in scaled time; a method the component lacks is an
    // error at the call and nothing is scheduled.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeat_rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

protected:
    // For the classes the world pass draws (or that group what it draws).
    Component(std::string type_name, WorldPiece piece) : type_name_(std::move(type_name)), world_piece_(piece) {}

private:
    friend class Object;
    friend class Engine;

    std::string type_name_;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enable_notified_ = false;  // OnEnable ran more recently than OnDisable
    uint8_t unused_hooks_ = 0;      // hooks the class leaves as the base's
    WorldPiece world_piece_ = WorldPiece::None;
    uint64_t sequence_ = 0;
    std::map<std::string, std::shared_ptr<const Method>, std::less<>> methods_;
};

}  // namespace gb
