#pragma once
// A named node of the scene tree: transform, activation, tag, layer and components.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component_hook.h"
#include "engine/core/transform.h"

namespace gb {

class Component;
class Engine;

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(Engine& engine, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }

    // Activation: deactivating disables every active descendant; re-activating enables them again.
    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const;
    void set_active(bool active);
    // Marked for destruction: no longer found by name, though it keeps running until the frame ends.
    bool destroyed() const { return destroy_pending_ || torn_down_; }
    bool torn_down() const { return torn_down_; }

    // Hierarchy.
    Object* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
    Object* child(std::string_view name) const;
    // A path of child names separated by '/', searched below this object.
    Object* find(std::string_view path) const;
    // Depth-first search of the whole subtree (inactive objects included).
    Object* find_descendant(std::string_view name) const;
    void set_parent(Object* parent, bool keep_world_position = false);
    int sibling_index() const;
    void set_sibling_index(int index);
    void set_as_last_sibling();

    // Placement.
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Vec3 position() const;  // world
    void set_position(Vec3 world);
    void set_local_position(Vec3 local) { transform_.local_position = local; }
    Vec3 local_position() const { return transform_.local_position; }
    float rotation() const;  // world, degrees, normalised
    Vec3 lossy_scale() const;
    Vec3 local_scale() const { return transform_.local_scale; }
    void set_local_scale(Vec3 scale) { transform_.local_scale = scale; }
    // Reads back as [0, 360), like the game expects of a stored rotation.
    float local_rotation() const { return normalized_degrees(transform_.local_rotation); }
    void set_local_rotation(float degrees) { transform_.local_rotation = degrees; }
    Vec3 transform_point(Vec3 local) const;          // local to world
    Vec3 inverse_transform_point(Vec3 world) const;  // world to local

    // UI objects carry a rect transform; world objects do not.
    RectTransform* rect() { return rect_.get(); }
    const RectTransform* rect() const { return rect_.get(); }
    RectTransform& make_rect();

    // Components, in the order they were added.
    template <class T, class... Args>
    T& add_component(Args&&... args);
    template <class T>
    T* get_component() const;
    // The component of that type, when it is active and enabled.
    template <class T>
    T* get_active_component() const;
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const;
    template <class T>
    void get_components_in_children(std::vector<T*>& out, bool include_inactive = false) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Whether calls have shown that no component of the object has this hook; forgotten when
    // a component is added. Lets the trigger dispatch pass over walls of many colliders.
    bool lacks_hook(ComponentHook hook) const {
        return lacked_at_count_ == components_.size() && (lacked_hooks_ & static_cast<uint8_t>(hook)) != 0;
    }
    void note_lacks_hook(ComponentHook hook);

private:
    friend class Engine;
    void attach_component(std::shared_ptr<Component> component);
    void propagate_activation(bool now_active);

    Engine& engine_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool active_self_ = true;
    bool destroy_pending_ = false;
    bool torn_down_ = false;
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Transform transform_;
    std::unique_ptr<RectTransform> rect_;
    // The first component of each type asked for, found once: the frame asks the same objects
    // the same questions again and again. Components are only ever added, so an answer
    // stands until the next one is.
    struct TypeLookup {
        const std::type_info* type;
        void* found;  // the T* asked for, or null
    };
    mutable std::vector<TypeLookup> lookups_;
    uint8_t lacked_hooks_ = 0;
    size_t lacked_at_count_ = 0;  // the component count lacked_hooks_ was learnt at
};

}  // namespace gb

#include "engine/core/component.h"

namespace gb {

template <class T, class... Args>
T& Object::add_component(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach_component(std::move(component));
    return ref;
}

template <class T>
T* Object::get_component() const {
    const std::type_info* type = &typeid(T);
    for (const TypeLookup& lookup : lookups_) {
        if (lookup.type == type) return static_cast<T*>(lookup.found);
    }
    T* found = nullptr;
    for (const auto& c : components_) {
        if ((found = dynamic_cast<T*>(c.get()))) break;
    }
    lookups_.push_back({type, found});
    return found;
}

template <class T>
T* Object::get_active_component() const {
    T* c = get_component<T>();
    return c && c->is_active_and_enabled() ? c : nullptr;
}

template <class T>
T* Object::get_component_in_children(bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy()) return nullptr;
    if (auto* own = get_component<T>()) return own;
    for (const auto& child : children_) {
        if (auto* found = child->get_component_in_children<T>(include_inactive)) return found;
    }
    return nullptr;
}

template <class T>
void Object::get_components_in_children(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy()) return;
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
    for (const auto& child : children_)
        child->get_components_in_children(out, include_inactive);
}

}  // namespace gb
