#pragma once
// The live parameter values of one animator, checked against the types its controller declares.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace gb {

class AnimatorParameters {
public:
    // Back to the controller's defaults (none without a controller).
    void reset(const AnimatorController* controller);

    // Each reports a missing parameter or a wrong type, naming `owner`, and changes nothing.
    void set_bool(std::string_view name, bool value, std::string_view owner);
    void set_int(std::string_view name, int value, std::string_view owner);
    void set_float(std::string_view name, float value, std::string_view owner);
    void set_trigger(std::string_view name, bool set, std::string_view owner);

    // Missing parameters read as false or 0.
    bool get_bool(std::string_view name) const;
    int get_int(std::string_view name) const;
    float get_float(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }

    bool holds(const TransitionCondition& condition) const;
    // Clears the triggers a transition used.
    void consume_triggers(const std::vector<TransitionCondition>& conditions);

private:
    struct Entry {
        std::string name;
        ParameterValue value;
    };
    const Entry* find(std::string_view name) const;
    Entry* find_typed(std::string_view name, ParameterType type, std::string_view owner);

    std::vector<Entry> entries_;
};

}  // namespace gb
