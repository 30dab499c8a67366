/*
 * Checks how controller JSON is turned into states, clips, parameters and transitions, and how bad
 * input is turned down. One well-formed document serves both sides: it is read back field by
 * field, and each malformed case changes a single thing in a fresh copy. The parser takes text and
 * a name used in its reports, while the loader finds the text by name in the content folder; both
 * return null on failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include <unistd.h>

#include "engine/anim/animator_controller_loader.h"
#include "engine/resources/resources.h"
#include "tests/support/log_capture.h"

namespace gb {
namespace {

using nlohmann::json;

// Holds at least one of each thing the parser knows about in these tests: the four parameter
// types, a looping and a one-pass clip, events with and without a number, and transitions by
// condition, by exit time and from any state. The malformed cases reach into it by key and index,
// so reordering the transitions or events changes what they damage.
json valid_controller() {
    return json::parse(R"({
        "parameters": { "Move": { "type": "bool" }, "State": { "type": "int", "default": 2 },
                        "speed": { "type": "float", "default": 0.5 }, "Skill": { "type": "trigger" } },
        "clips": {
            "idle": { "frames": ["i0", "i1"], "frame_time": 0.25 },
            "cast": { "frames": ["c0", "c1", "c2"], "frame_time": 0.1, "loop": false,
                      "events": [ { "frame": 2, "method": "ANM_Cast", "int": 4 }, { "frame": 0, "method": "Go" } ] }
        },
        "states": { "Idle": "idle", "Cast": "cast" },
        "default_state": "Idle",
        "transitions": [
            { "from": "Idle", "to": "Cast", "when": ["Skill", "State != 1", "speed > 0.25"] },
            { "from": "Cast", "to": "Idle", "exit_time": 1.0 },
            { "from": "*", "to": "Idle", "when": ["!Move", "State == 0"], "to_self": true }
        ]
    })");
}

TEST(AnimControllerLoader, ReadsEveryPartOfAWellFormedController) {
    auto controller = parse_animator_controller(valid_controller().dump(), "hero");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->name, "hero");
    ASSERT_EQ(controller->parameters.size(), 4u);
    ASSERT_EQ(controller->states.size(), 2u);
    EXPECT_EQ(controller->states[static_cast<size_t>(controller->default_state)].name, "Idle");

    // The state is looked up by name, as its place in the list is not something to rely on here.
    const AnimationClip& cast =
        *controller->states[static_cast<size_t>(controller->state_index("Cast"))].clip;
    EXPECT_EQ(cast.frames, (std::vector<std::string>{"c0", "c1", "c2"}));
    EXPECT_FALSE(cast.loop);
    // The length follows from the frames: three of 0.1 s each make 0.3 s.
    EXPECT_FLOAT_EQ(cast.length(), 0.3f);
    ASSERT_EQ(cast.events.size(), 2u);
    // Events keep the order of the file: the one at frame 2 is written first and stays first,
    // ahead of the one at frame 0.
    EXPECT_EQ(cast.events[0].method, "ANM_Cast");
    EXPECT_EQ(cast.events[0].argument, 4);
    // An event without "int" holds no argument at all, which stays distinct from an argument of 0.
    EXPECT_EQ(cast.events[1].argument, std::nullopt);

    ASSERT_EQ(controller->transitions.size(), 3u);
    const AnimatorTransition& to_cast = controller->transitions[0];
    ASSERT_EQ(to_cast.conditions.size(), 3u);
    // The conditions follow the order of "when", so index 1 is "State != 1" and index 2 is "speed
    // > 0.25".
    EXPECT_EQ(to_cast.conditions[1].op, ConditionOp::NotEquals);
    EXPECT_FLOAT_EQ(to_cast.conditions[2].threshold, 0.25f);
    EXPECT_TRUE(controller->transitions[1].has_exit_time);
    EXPECT_EQ(controller->transitions[2].from, AnimatorTransition::kAnyState);
    // The leading "!" of "!Move" becomes an operator of its own and is not kept as part of the
    // parameter name.
    EXPECT_EQ(controller->transitions[2].conditions[0].op, ConditionOp::IfNot);
    EXPECT_TRUE(controller->transitions[2].to_self);
}

// One way to break the document: a label for the test output, the change made to the JSON, and a
// piece of the message that must be reported for it.
struct Malformed {
    const char* what;
    std::function<void(json&)> damage;
    const char* reported;
};

TEST(AnimControllerLoader, MalformedControllersAreReportedAndNotUsed) {
    // Several values sit right at the edge of a rule. The cast clip has three frames, so event
    // frame 3 is the first one past the end; a frame time of 0 is refused, not just negative ones;
    // and the transition that loses its exit time has no conditions either, so nothing would hold
    // it back. The same condition slot is rewritten for each bad form of "when".
    const Malformed cases[] = {
        {"no clips", [](json& j) { j.erase("clips"); }, "has no \"clips\""},
        {"no frames", [](json& j) { j["clips"]["idle"]["frames"] = json::array(); },
         "non-empty list of sprite names"},
        {"number frame", [](json& j) { j["clips"]["idle"]["frames"][0] = 3; },
         "frame must be a non-empty string"},
        {"zero frame time", [](json& j) { j["clips"]["idle"]["frame_time"] = 0; },
         "frame_time must be above 0"},
        {"text frame time", [](json& j) { j["clips"]["idle"]["frame_time"] = "fast"; },
         "frame_time must be a number"},
        {"loop not a flag", [](json& j) { j["clips"]["idle"]["loop"] = 1; }, "must be true or false"},
        {"event past the end", [](json& j) { j["clips"]["cast"]["events"][0]["frame"] = 3; },
         "frame index from 0 to 2"},
        {"event without method", [](json& j) { j["clips"]["cast"]["events"][0].erase("method"); },
         "no \"method\""},
        {"unknown clip", [](json& j) { j["states"]["Idle"] = "nope"; }, "plays unknown clip \"nope\""},
        {"no states", [](json& j) { j["states"] = json::object(); }, "states must be a non-empty object"},
        {"unknown default", [](json& j) { j["default_state"] = "Run"; }, "unknown state \"Run\""},
        {"unknown target", [](json& j) { j["transitions"][1]["to"] = "Run"; }, "unknown state \"Run\""},
        {"unknown type", [](json& j) { j["parameters"]["Move"]["type"] = "string"; },
         "unknown type \"string\""},
        {"unknown parameter", [](json& j) { j["transitions"][0]["when"][0] = "Jump"; },
         "unknown parameter \"Jump\""},
        {"bare number parameter", [](json& j) { j["transitions"][0]["when"][0] = "State"; },
         "needs a comparison"},
        {"negated trigger", [](json& j) { j["transitions"][0]["when"][0] = "!Skill"; },
         "cannot negate a trigger"},
        {"missing number", [](json& j) { j["transitions"][0]["when"][0] = "State >"; }, "is not of the form"},
        {"compared flag", [](json& j) { j["transitions"][0]["when"][0] = "Move == 1"; },
         "is not of the form"},
        {"bad number", [](json& j) { j["transitions"][0]["when"][0] = "speed > fast"; }, "has a bad number"},
        {"float equality", [](json& j) { j["transitions"][0]["when"][0] = "speed == 1"; },
         "float for equality"},
        {"nothing to wait for", [](json& j) { j["transitions"][1].erase("exit_time"); }, "fire every frame"},
        {"transitions not a list", [](json& j) { j["transitions"] = json::object(); },
         "transitions must be a list"},
        {"int default not int", [](json& j) { j["parameters"]["State"]["default"] = 1.5; },
         "must be an integer"},
        {"not an object", [](json& j) { j = json::array(); }, "one JSON object"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.what);
        // A new document for each case, so one damage never carries over into the next.
        json broken = valid_controller();
        c.damage(broken);
        test::LogCapture log;
        EXPECT_EQ(parse_animator_controller(broken.dump(), "broken.json"), nullptr);
        // Exactly one line is wanted, even where the damage has consequences further on: without
        // states, the default state and the transitions point nowhere too, but only the first
        // cause is reported. The assertion also guards the lines()[0] used below.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("broken.json")) << log.lines()[0];
        EXPECT_TRUE(log.contains(c.reported)) << log.lines()[0];
    }
}

TEST(AnimControllerLoader, TextThatIsNotJsonOrAMissingFileIsReported) {
    test::LogCapture log;
    EXPECT_EQ(parse_animator_controller("{ \"clips\": ", "cut.json"), nullptr);
    EXPECT_TRUE(log.contains("cut.json: not valid JSON"));

    Resources resources;
    // The folder does not exist. Setting it is accepted, and the failure shows only when a
    // controller is asked for.
    resources.set_content_dir(std::filesystem::temp_directory_path() / "gb_anim_no_such_dir");
    EXPECT_EQ(load_animator_controller(resources, "hero"), nullptr);
    EXPECT_TRUE(log.contains("cannot read anim/hero.json"));
}

TEST(AnimControllerLoader, LoadsByNameFromTheContentFolder) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("gb_anim_loader_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "anim");
    std::ofstream(dir / "anim" / "hero.json") << valid_controller().dump();
    Resources resources;
    resources.set_content_dir(dir);
    auto controller = load_animator_controller(resources, "hero");
    // The folder is removed before the assertion, which would leave the test early on failure and
    // skip the cleanup. The controller is already in memory and no longer needs its file.
    std::filesystem::remove_all(dir);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->states[static_cast<size_t>(controller->default_state)].name, "Idle");
}

}  // namespace
}  // namespace gb
