#pragma once
// Weak links to scene objects and their components, for links kept across frames
// (the story's people, the battle's balls). get() reads null as soon as the object
// or one of its parents is destroyed, and once it is torn down or gone with its scene.
#include <memory>

#include "engine/core/object.h"

namespace gb {

class ObjectHandle {
public:
    ObjectHandle() = default;  // links to nothing
    explicit ObjectHandle(Object& object) : life_(object.weak_from_this()), object_(&object) {}

    Object* get() const {
        if (life_.expired()) return nullptr;
        // A destroyed parent takes its subtree with it at the end of the frame.
        for (const Object* o = object_; o; o = o->parent()) {
            if (o->destroyed()) return nullptr;
        }
        return object_;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = ObjectHandle{}; }

private:
    std::weak_ptr<Object> life_;
    Object* object_ = nullptr;
};

template <class T>
class ComponentHandle {
public:
    ComponentHandle() = default;  // links to nothing
    explicit ComponentHandle(T& component)
        : object_(component.object()), life_(component.weak_from_this()), component_(&component) {}

    T* get() const { return object_.get() && !life_.expired() ? component_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = ComponentHandle{}; }

private:
    ObjectHandle object_;  // first: a component may outlive its object when something else holds it
    std::weak_ptr<Component> life_;
    T* component_ = nullptr;
};

}  // namespace gb
