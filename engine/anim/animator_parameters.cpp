/*
 * Keeps an animator's own copy of the controller's parameters, so that changing a value does not
 * touch the controller. Setters go through find_typed, which logs a bad name or type and blocks
 * the write, while getters and holds use find and stay silent. Testing a condition with holds
 * leaves triggers set; clearing them is the separate step consume_triggers.
 */
#include "engine/anim/animator_parameters.h"

#include <string>

#include "engine/core/log.h"

namespace gb {

// Clears first, so a null controller leaves no parameters, and a repeated reset with the same
// controller discards the values set since.
void AnimatorParameters::reset(const AnimatorController* controller) {
    entries_.clear();
    if (!controller) return;
    for (const auto& def : controller->parameters)
        entries_.push_back({def.name, def.initial});
}

const AnimatorParameters::Entry* AnimatorParameters::find(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

AnimatorParameters::Entry* AnimatorParameters::find_typed(std::string_view name, ParameterType type,
                                                          std::string_view owner) {
    // The cast only takes off the const that find adds, as this method is not const itself. The
    // pointer is good until the next reset.
    auto* entry = const_cast<Entry*>(find(name));
    if (!entry) {
        log::warning("animator of " + std::string(owner) + " has no parameter " + std::string(name));
        return nullptr;
    }
    if (entry->value.type != type) {
        log::warning("animator of " + std::string(owner) + ": parameter " + std::string(name) +
                     " is of another type");
        return nullptr;
    }
    return entry;
}

void AnimatorParameters::set_bool(std::string_view name, bool value, std::string_view owner) {
    if (Entry* e = find_typed(name, ParameterType::Bool, owner)) e->value.flag = value;
}

void AnimatorParameters::set_int(std::string_view name, int value, std::string_view owner) {
    if (Entry* e = find_typed(name, ParameterType::Int, owner)) e->value.integer = value;
}

void AnimatorParameters::set_float(std::string_view name, float value, std::string_view owner) {
    if (Entry* e = find_typed(name, ParameterType::Float, owner)) e->value.number = value;
}

void AnimatorParameters::set_trigger(std::string_view name, bool set, std::string_view owner) {
    if (Entry* e = find_typed(name, ParameterType::Trigger, owner)) e->value.flag = set;
}

// Getters do not check the type. A trigger keeps its state in the same flag as a bool, so this
// also tells whether a trigger is set.
bool AnimatorParameters::get_bool(std::string_view name) const {
    const Entry* e = find(name);
    return e && e->value.flag;
}

int AnimatorParameters::get_int(std::string_view name) const {
    const Entry* e = find(name);
    return e ? e->value.integer : 0;
}

float AnimatorParameters::get_float(std::string_view name) const {
    const Entry* e = find(name);
    return e ? e->value.number : 0.0f;
}

bool AnimatorParameters::holds(const TransitionCondition& condition) const {
    const Entry* e = find(condition.parameter);
    // An unknown parameter fails every condition, including IfNot and NotEquals, which might be
    // expected to pass.
    if (!e) return false;
    const ParameterValue& v = e->value;
    // Ints are converted so that one set of comparisons serves both number types: an int of 3 is
    // greater than a threshold of 2.5.
    const float number = v.type == ParameterType::Int ? static_cast<float>(v.integer) : v.number;
    switch (condition.op) {
        case ConditionOp::If:
            return v.flag;
        case ConditionOp::IfNot:
            return !v.flag;
        case ConditionOp::Greater:
            return number > condition.threshold;
        case ConditionOp::Less:
            return number < condition.threshold;
        case ConditionOp::Equals:
            return number == condition.threshold;
        case ConditionOp::NotEquals:
            return number != condition.threshold;
    }
    return false;
}

void AnimatorParameters::consume_triggers(const std::vector<TransitionCondition>& conditions) {
    for (const auto& condition : conditions) {
        for (Entry& e : entries_) {
            // The type test keeps bools named in the same conditions unchanged; only triggers are
            // used up.
            if (e.name == condition.parameter && e.value.type == ParameterType::Trigger) e.value.flag = false;
        }
    }
}

}  // namespace gb
