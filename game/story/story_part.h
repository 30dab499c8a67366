#pragma once
// A chapter part as a list of steps, each with what it does and how it hands over to the
// next, so that a chapter file reads beside its table line by line:
//
//   part.step([&] { sm.ShowLine(*brave_cam, EN_STR_KEY_STORYMES::CP01_2_2); }, Handover::Tap());
//   part.step([&] { sm.ShowLine(*brave_cam, EN_STR_KEY_STORYMES::CP01_2_3); }, Handover::Tap());
//   part.step([&] { ... }, Handover::NextPart(EN_CP_IDX::CP1_3));
//
// The actors and anchors a part uses are looked up by name through a StoryCast when the
// part is built, so a missing one is reported at scene start, not when a player gets there.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/common_enums.h"
#include "game/story/story_enums.h"

namespace gb {
class Engine;
class Object;
}

namespace gb::game {

class StoryStartSenser;

// How a step hands over to the next one.
struct Handover {
    enum class Kind {
        Tap,        // the first tap on the story-advance button after the line is typed
        Timer,      // a delayed PUB_StorySeq after `seconds`
        AtOnce,     // the next step runs within the same call
        Press,      // a press of `press` (PUB_BTNTAP_StoryProgress)
        CatchGoal,  // `count` fish of stage (or, with `boss`, of fish kind) `target` landed
        Sensor,     // `senser` armed for (chapter, part), the counter set to `step` first
        TweenEnd,   // the end of the step's last timed move, then `seconds`
        Jump,       // the counter set to `step`, which runs at once
        NextPart,   // `part` of the same chapter starts at step 0
        NextChapter,  // part `part` of chapter `chapter` starts at step 0
        Answer,     // the answer buttons under the line call the story as their kinds say
        Window,     // another window sets the step
        Idle,       // the story goes idle (chapter and part -1, step 0)
        Sequence,   // the step's own sequence runs the next step as its last call
    };

    static Handover Tap() { return {Kind::Tap}; }
    static Handover Timer(float seconds) { return {Kind::Timer, seconds}; }
    static Handover AtOnce() { return {Kind::AtOnce}; }
    static Handover Press(EN_ACTSTORY_KIND kind) { return {.kind = Kind::Press, .press = kind}; }
    static Handover CatchGoal(int32_t count, int32_t target, bool boss) {
        return {.kind = Kind::CatchGoal, .count = count, .target = target, .boss = boss};
    }
    static Handover Sensor(StoryStartSenser* senser, EN_CP_NUM chapter, EN_CP_IDX part, int32_t step) {
        return {.kind = Kind::Sensor, .step = step, .chapter = chapter, .part = part, .senser = senser};
    }
    static Handover TweenEnd(float then_seconds = 0.0f) { return {Kind::TweenEnd, then_seconds}; }
    static Handover Jump(int32_t step) { return {.kind = Kind::Jump, .step = step}; }
    static Handover NextPart(EN_CP_IDX part) { return {.kind = Kind::NextPart, .part = part}; }
    static Handover NextChapter(EN_CP_NUM chapter, EN_CP_IDX part) {
        return {.kind = Kind::NextChapter, .chapter = chapter, .part = part};
    }
    static Handover Answer() { return {Kind::Answer}; }
    static Handover Window() { return {Kind::Window}; }
    static Handover Idle() { return {Kind::Idle}; }
    static Handover Sequence() { return {Kind::Sequence}; }

    Kind kind = Kind::AtOnce;
    float seconds = 0.0f;
    EN_ACTSTORY_KIND press = EN_ACTSTORY_KIND::NONEUSE;
    int32_t count = 0;
    int32_t target = 0;
    bool boss = false;
    int32_t step = 0;
    EN_CP_NUM chapter = EN_CP_NUM::NONE;
    EN_CP_IDX part = EN_CP_IDX::NONE;
    StoryStartSenser* senser = nullptr;
};

struct StoryStep {
    std::function<void()> does;
    Handover next;
};

class StoryPart {
public:
    StoryPart(EN_CP_NUM chapter, EN_CP_IDX part) : chapter_(chapter), part_(part) {}

    // Adds the next step (its number is its place in the list, from 0).
    StoryPart& step(std::function<void()> does, Handover next);
    // A step number the table leaves empty: the story waits there until something sets another.
    StoryPart& empty_step();

    EN_CP_NUM chapter() const { return chapter_; }
    EN_CP_IDX part() const { return part_; }
    // The step of that number; null when the part has none.
    const StoryStep* at(int32_t step) const;

private:
    EN_CP_NUM chapter_;
    EN_CP_IDX part_;
    std::vector<StoryStep> steps_;
};

// The scene objects a chapter names, found once when its parts are built. Every name that
// is not there is remembered as a problem of the chapter that asked for it.
class StoryCast {
public:
    StoryCast(const gb::Engine& engine, std::string who) : engine_(engine), who_(std::move(who)) {}

    // The scene object named `name` (or a path a/b/c); null, and a problem, when none.
    gb::Object* Need(std::string_view name);
    template <class T>
    T* NeedComponent(std::string_view name);

    const std::vector<std::string>& problems() const { return problems_; }

private:
    const gb::Engine& engine_;
    std::string who_;
    std::vector<std::string> problems_;
};

}  // namespace gb::game

#include "engine/core/object.h"

namespace gb::game {

template <class T>
T* StoryCast::NeedComponent(std::string_view name) {
    gb::Object* found = Need(name);
    if (!found) return nullptr;
    T* component = found->get_component<T>();
    if (!component) problems_.push_back(who_ + ": " + std::string(name) + " lacks the component it needs");
    return component;
}

}  // namespace gb::game
