/*
 * Builds a controller from JSON in dependency order: parameters, then clips and the states that
 * play them, then transitions, because each later step looks up names that the earlier ones
 * stored. Small helpers check one value each and leave through fail, passing a `where` text that
 * tells which part of the file is wrong. The first error abandons the whole controller, so a
 * partly read one is never returned. parse_animator_controller is the boundary where exceptions
 * become a log line and null; load_animator_controller reads the text and hands it over.
 */
#include "engine/anim/animator_controller_loader.h"

#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/real_from_chars.h"
#include "engine/resources/resources.h"

namespace gb {
namespace {

using nlohmann::json;

// Thrown inside the parser only; parse_animator_controller turns it into a log line.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn lets find_parameter end with this call although it has no reference to return.
[[noreturn]] void fail(const std::string& message) {
    throw FormatError(message);
}

// The reference points into the parsed document, which parse_animator_controller keeps alive for
// the whole read. Callers check that `object` is a JSON object first; on another type find matches
// nothing and the message would blame a missing key.
const json& member(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) fail(where + " has no \"" + key + "\"");
    return *it;
}

std::string text_of(const json& value, const std::string& where) {
    // The type test must come first, because get_ref throws the library's own error on a value
    // that is not a string.
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        fail(where + " must be a non-empty string");
    return value.get<std::string>();
}

float number_of(const json& value, const std::string& where) {
    // Integers count as numbers too, so 1 and 1.0 are both accepted.
    if (!value.is_number() || !std::isfinite(value.get<double>())) fail(where + " must be a number");
    return value.get<float>();
}

// Only an absent key gives the fallback. A key that is present with another type, such as 1 or
// "true", is an error, so a mistyped flag does not pass as the default.
bool flag_of(const json& object, const char* key, bool fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) fail(where + " \"" + key + "\" must be true or false");
    return it->get<bool>();
}

ParameterType parameter_type(const std::string& name, const std::string& where) {
    // Built on the first call and shared afterwards. The match is exact, so "Bool" is refused.
    static const std::map<std::string, ParameterType, std::less<>> kTypes = {
        {"bool", ParameterType::Bool},
        {"int", ParameterType::Int},
        {"float", ParameterType::Float},
        {"trigger", ParameterType::Trigger}};
    auto it = kTypes.find(name);
    if (it == kTypes.end()) fail(where + " has unknown type \"" + name + "\" (bool, int, float or trigger)");
    return it->second;
}

// Fills the type and, if the node has a "default", the one value field that belongs to that type.
// Without it, the fields keep what ParameterValue gives them.
ParameterDefinition read_parameter(const std::string& name, const json& node) {
    const std::string where = "parameter \"" + name + "\"";
    if (!node.is_object()) fail(where + " must be an object");
    ParameterDefinition def{name, {}};
    def.initial.type = parameter_type(text_of(member(node, "type", where), where + " type"), where);
    auto initial = node.find("default");
    if (initial == node.end()) return def;
    switch (def.initial.type) {
        case ParameterType::Bool:
        case ParameterType::Trigger:
            // The key is known to exist here, so flag_of serves as the type check and its fallback
            // is not used.
            def.initial.flag = flag_of(node, "default", false, where);
            break;
        case ParameterType::Int:
            // The library stores 2.0 as a floating-point number, so it is refused here while 2 is
            // accepted.
            if (!initial->is_number_integer()) fail(where + " default must be an integer");
            def.initial.integer = initial->get<int>();
            break;
        case ParameterType::Float:
            def.initial.number = number_of(*initial, where + " default");
            break;
    }
    return def;
}

// `frame_count` must be at least 1 for the range in the message to make sense; read_clip ensures
// this by refusing an empty frame list.
AnimationEvent read_event(const json& node, int frame_count, const std::string& where) {
    if (!node.is_object()) fail(where + " must be an object");
    AnimationEvent event;
    const json& frame = member(node, "frame", where);
    // The range is checked in 64 bits before the value is narrowed to int: 4294967296 fails here
    // instead of wrapping to 0 and passing as the first frame. With 4 frames, 0 to 3 pass and 4
    // fails.
    if (!frame.is_number_integer() || frame.get<int64_t>() < 0 || frame.get<int64_t>() >= frame_count) {
        fail(where + " frame must be a frame index from 0 to " + std::to_string(frame_count - 1));
    }
    event.frame = frame.get<int>();
    event.method = text_of(member(node, "method", where), where + " method");
    // An event without "int" keeps the argument that AnimationEvent starts with.
    if (auto arg = node.find("int"); arg != node.end()) {
        if (!arg->is_number_integer()) fail(where + " int must be an integer");
        event.argument = arg->get<int>();
    }
    return event;
}

std::shared_ptr<const AnimationClip> read_clip(const std::string& name, const json& node) {
    const std::string where = "clip \"" + name + "\"";
    if (!node.is_object()) fail(where + " must be an object");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    const json& frames = member(node, "frames", where);
    if (!frames.is_array() || frames.empty())
        fail(where + " frames must be a non-empty list of sprite names");
    for (const json& frame : frames)
        clip->frames.push_back(text_of(frame, where + " frame"));
    clip->frame_time = number_of(member(node, "frame_time", where), where + " frame_time");
    // number_of has already refused values that are not finite, so this comparison only has to
    // catch zero and negative times.
    if (clip->frame_time <= 0.0f) fail(where + " frame_time must be above 0");
    clip->loop = flag_of(node, "loop", true, where);
    if (auto events = node.find("events"); events != node.end()) {
        if (!events->is_array()) fail(where + " events must be a list");
        // Events are checked against the finished frame list, so the frames must be read before
        // them.
        const int frame_count = static_cast<int>(clip->frames.size());
        for (const json& event : *events)
            clip->events.push_back(read_event(event, frame_count, where + " event"));
    }
    return clip;
}

// The reference points into controller.parameters and holds only while that vector is unchanged.
// This is why all parameters are read before the first condition.
const ParameterDefinition& find_parameter(const AnimatorController& controller, const std::string& name,
                                          const std::string& where) {
    for (const auto& def : controller.parameters) {
        if (def.name == name) return def;
    }
    fail(where + " names unknown parameter \"" + name + "\"");
}

// "Move" (bool true or trigger set), "!Move" (bool false), or "<name> <op> <number>" with
// op one of > < == != (== and != for ints only).
TransitionCondition read_condition(const AnimatorController& controller, const json& node,
                                   const std::string& where) {
    const std::string text = text_of(node, where);
    std::istringstream words(text);
    std::string name, op, number, extra;
    // Splits on white space: "Speed > 0.5" gives the name Speed, the op > and the number 0.5, with
    // extra left empty. "Speed>0.5" is one word, so the lookup below takes it all as a parameter
    // name.
    words >> name >> op >> number >> extra;
    TransitionCondition condition;
    // The length test leaves a lone "!" as a plain name instead of negating an empty one.
    const bool negated = name.size() > 1 && name[0] == '!';
    condition.parameter = negated ? name.substr(1) : name;
    const ParameterType type = find_parameter(controller, condition.parameter, where).initial.type;
    const bool flag_type = type == ParameterType::Bool || type == ParameterType::Trigger;
    // A lone name is a test of a flag, so int and float parameters are refused here; they have no
    // true or false to read.
    if (op.empty()) {
        if (!flag_type) fail(where + " \"" + text + "\" needs a comparison for a number parameter");
        if (negated && type == ParameterType::Trigger)
            fail(where + " \"" + text + "\" cannot negate a trigger");
        condition.op = negated ? ConditionOp::IfNot : ConditionOp::If;
        return condition;
    }
    static const std::map<std::string, ConditionOp, std::less<>> kOps = {{">", ConditionOp::Greater},
                                                                         {"<", ConditionOp::Less},
                                                                         {"==", ConditionOp::Equals},
                                                                         {"!=", ConditionOp::NotEquals}};
    auto it = kOps.find(op);
    // Once there is an op, one test covers the remaining mistakes: "!Speed > 1" is negated, "Move
    // > 1" compares a flag, "Speed >" lacks its number and "Speed > 1 2" has a word too many.
    if (negated || flag_type || it == kOps.end() || number.empty() || !extra.empty()) {
        fail(where + " \"" + text + "\" is not of the form \"name\", \"!name\" or \"name > number\"");
    }
    const bool equality = it->second == ConditionOp::Equals || it->second == ConditionOp::NotEquals;
    // Equality is left to ints, whose values holds converts to float before comparing them with
    // the threshold.
    if (equality && type == ParameterType::Float)
        fail(where + " \"" + text + "\" compares a float for equality");
    condition.op = it->second;
    const char* end = number.data() + number.size();
    auto [stop, error] = real_from_chars(number.data(), end, condition.threshold);
    // Parsing must also reach the end of the word, so that a number with text after it, such as
    // 0.5x, is refused rather than cut short.
    if (error != std::errc() || stop != end) fail(where + " \"" + text + "\" has a bad number");
    return condition;
}

// Turns a state name into its index in controller.states, so it can only be called once the states
// are filled in.
int state_named(const AnimatorController& controller, const json& node, const std::string& where) {
    const std::string name = text_of(node, where);
    const int index = controller.state_index(name);
    if (index < 0) fail(where + " names unknown state \"" + name + "\"");
    return index;
}

AnimatorTransition read_transition(const AnimatorController& controller, const json& node,
                                   const std::string& where) {
    if (!node.is_object()) fail(where + " must be an object");
    AnimatorTransition transition;
    const json& from = member(node, "from", where);
    // The wildcard is recognised for "from" alone; in "to", "*" is looked up like an ordinary
    // state name.
    transition.from =
        from == "*" ? AnimatorTransition::kAnyState : state_named(controller, from, where + " from");
    transition.to = state_named(controller, member(node, "to", where), where + " to");
    if (auto when = node.find("when"); when != node.end()) {
        if (!when->is_array()) fail(where + " when must be a list of conditions");
        for (const json& c : *when)
            transition.conditions.push_back(read_condition(controller, c, where));
    }
    // The presence of the key sets the flag, so an exit_time of 0 is kept apart from having none.
    if (auto exit = node.find("exit_time"); exit != node.end()) {
        transition.has_exit_time = true;
        transition.exit_time = number_of(*exit, where + " exit_time");
    }
    transition.to_self = flag_of(node, "to_self", false, where);
    // An empty "when" list counts as no conditions, the same as leaving the key out.
    if (transition.conditions.empty() && !transition.has_exit_time) {
        fail(where + " needs conditions or an exit_time, or it would fire every frame");
    }
    return transition;
}

// The clips are gathered in a local map and handed to the states as shared pointers. Two states
// that name the same clip share one object, and a clip that no state plays is still checked, then
// freed on return.
void read_states(AnimatorController& controller, const json& root) {
    const json& clips = member(root, "clips", "the controller");
    if (!clips.is_object()) fail("clips must be an object of named clips");
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> by_name;
    for (const auto& [name, node] : clips.items())
        by_name[name] = read_clip(name, node);
    const json& states = member(root, "states", "the controller");
    if (!states.is_object() || states.empty())
        fail("states must be a non-empty object of state to clip names");
    // nlohmann::json keeps object keys sorted, so state indices follow the names and not the order
    // in the file: with "Run" written before "Idle", Idle gets index 0 and Run gets 1.
    for (const auto& [name, clip] : states.items()) {
        const std::string clip_name = text_of(clip, "state \"" + name + "\" clip");
        auto it = by_name.find(clip_name);
        if (it == by_name.end()) fail("state \"" + name + "\" plays unknown clip \"" + clip_name + "\"");
        controller.states.push_back({name, it->second});
    }
    // Resolved after the loop because the lookup searches the states just added.
    controller.default_state =
        state_named(controller, member(root, "default_state", "the controller"), "default_state");
}

std::shared_ptr<const AnimatorController> read_controller(const json& root, std::string_view source) {
    if (!root.is_object()) fail("the file must hold one JSON object");
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::string(source);
    // The section is optional, but without it every condition in a transition fails as naming an
    // unknown parameter.
    if (auto params = root.find("parameters"); params != root.end()) {
        if (!params->is_object()) fail("parameters must be an object of named parameters");
        for (const auto& [name, node] : params->items())
            controller->parameters.push_back(read_parameter(name, node));
    }
    read_states(*controller, root);
    if (auto transitions = root.find("transitions"); transitions != root.end()) {
        if (!transitions->is_array()) fail("transitions must be a list");
        // Transitions are a list and keep their file order. They have no names, so messages give
        // the index counted from 0: "transition 2" is the third one.
        for (size_t i = 0; i < transitions->size(); ++i) {
            controller->transitions.push_back(
                read_transition(*controller, (*transitions)[i], "transition " + std::to_string(i)));
        }
    }
    return controller;
}

}  // namespace

std::shared_ptr<const AnimatorController> parse_animator_controller(std::string_view text,
                                                                    std::string_view source) {
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        log::error("animator controller " + std::string(source) + ": not valid JSON");
        return nullptr;
    }
    try {
        // Catching std::exception and not just FormatError also turns errors thrown by the JSON
        // library during the read into a log line and null.
        return read_controller(root, source);
    } catch (const std::exception& e) {
        log::error("animator controller " + std::string(source) + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<const AnimatorController> load_animator_controller(const Resources& resources,
                                                                   std::string_view name) {
    // For the name "hero" this reads anim/hero.json, and the controller is called
    // content/anim/hero.json.
    const std::string relative = "anim/" + std::string(name) + ".json";
    auto text = resources.load_file(relative);
    if (!text) {
        log::error("animator controller " + std::string(name) + ": cannot read " + relative);
        return nullptr;
    }
    // Named after its file, so that every message about it says where to look.
    return parse_animator_controller(*text, "content/" + relative);
}

}  // namespace gb
