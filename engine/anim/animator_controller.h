#pragma once
// The state machine an animator runs: typed parameters with defaults, states that
// each play a clip, and transitions between them. Loaded from content/anim/*.json.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace gb {

enum class ParameterType { Bool, Int, Float, Trigger };

struct ParameterValue {
    ParameterType type = ParameterType::Bool;
    bool flag = false;  // bools and triggers
    int integer = 0;
    float number = 0.0f;
};

struct ParameterDefinition {
    std::string name;
    ParameterValue initial;
};

enum class ConditionOp { If, IfNot, Greater, Less, Equals, NotEquals };

struct TransitionCondition {
    std::string parameter;
    ConditionOp op = ConditionOp::If;
    float threshold = 0.0f;  // compared with ints and floats
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index, or any state
    int to = 0;
    std::vector<TransitionCondition> conditions;
    // Also waits for the state's normalised time (1 = one pass of the clip) to reach exit_time.
    bool has_exit_time = false;
    float exit_time = 1.0f;
    // Any-state transitions leave the target state alone unless this is set.
    bool to_self = false;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
};

struct AnimatorController {
    std::string name;
    std::vector<ParameterDefinition> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // checked in this order
    int default_state = 0;

    // -1 when there is no such state.
    int state_index(std::string_view state) const;
    // Every index in range and every state with frames to show; what the loader guarantees,
    // checked again for controllers made in code.
    bool playable() const;
};

}  // namespace gb
