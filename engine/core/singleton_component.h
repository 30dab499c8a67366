#pragma once
// A component type of which one instance exists and is reachable from anywhere.
// The first one made is the instance until it is destroyed; a later one made while
// it lives logs once and stays inert (is_instance() is false), so its hooks can
// return early instead of doing the instance's work twice.
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace gb {

template <class T>
class SingletonComponent : public Component {
public:
    // The live instance, or null when there is none.
    static T* Instance() { return instance_ ? static_cast<T*>(instance_) : nullptr; }
    bool is_instance() const { return instance_ == this; }

protected:
    explicit SingletonComponent(std::string type_name) : Component(std::move(type_name)) {
        if (instance_) {
            log::warning("a second " + this->type_name() + " was made; it stays inert");
            return;
        }
        instance_ = this;
    }
    ~SingletonComponent() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    // Held as the base: during construction the object is not a T yet.
    static inline SingletonComponent* instance_ = nullptr;
};

}  // namespace gb
