#pragma once
// Effects that play and go, made once and shown again: one that has played is hidden and
// named idle (so looking it up by name finds only effects on show), and the next request takes
// it back, so a tap or a cast makes no objects once warm.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_handle.h"

namespace gb::game {

class EffectPool {
public:
    // `name` is the name the effect goes by while it shows.
    explicit EffectPool(std::string_view name) : m_Name(name) {}

    // An idle effect shown again under its name, or null when every one is on show.
    gb::Object* TakeIdle();
    // Keeps a new effect for reuse.
    void Keep(gb::Object& effect) { m_Effects.emplace_back(effect); }
    // Hides an effect that has played and names it idle.
    static void Retire(gb::Object& effect);

private:
    std::string_view m_Name;
    std::vector<gb::ObjectHandle> m_Effects;
};

// Retires its object when an animation clip calls EndDestroy, as the end of a pooled effect.
class EffectRetire : public gb::Component {
public:
    EffectRetire();
};

}  // namespace gb::game
