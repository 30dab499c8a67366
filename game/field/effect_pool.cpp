/*
 * Reuses effect objects by their active flag: TakeIdle wakes the first inactive one, and Retire
 * puts one back to sleep, called directly or through EffectRetire when a clip ends. When TakeIdle
 * returns null, the caller makes a new effect and hands it to Keep.
 */
#include "game/field/effect_pool.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"

namespace gb::game {
namespace {

constexpr const char* IDLE_NAME = "(idle)";

}  // namespace

gb::Object* EffectPool::TakeIdle() {
    // Effects gone with their scene read empty and are dropped.
    std::erase_if(m_Effects, [](const gb::ObjectHandle& e) { return !e; });
    for (const gb::ObjectHandle& handle : m_Effects) {
        gb::Object* effect = handle.get();
        if (effect->active_self()) continue;
        effect->set_name(std::string(m_Name));
        effect->set_active(true);
        return effect;
    }
    return nullptr;
}

void EffectPool::Retire(gb::Object& effect) {
    effect.set_active(false);
    effect.set_name(IDLE_NAME);
}

EffectRetire::EffectRetire() : Component("EffectRetire") {
    bind_method("EndDestroy", [this] { EffectPool::Retire(object()); });
}

}  // namespace gb::game
