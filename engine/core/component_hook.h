#pragma once
// The hooks a component class may leave as the base's: the per-frame ones and the trigger ones.
#include <cstdint>

namespace gb {

enum class ComponentHook : uint8_t {
    Update = 1,
    FixedUpdate = 2,
    LateUpdate = 4,
    TriggerEnter = 8,
    TriggerStay = 16,
    TriggerExit = 32,
};

}  // namespace gb
