#include "app/automation/autoplay_story_player.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/automation/autoplay_fish_angler.h"
#include "app/automation/autoplay_picture.h"
#include "app/automation/autoplay_title.h"
#include "app/automation/autoplay_walk.h"
#include "app/automation/field_lookup.h"
#include "app/automation/story_chapters.h"
#include "app/game_session.h"
#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/window_control.h"
#include "game/field/fish_gage_controller.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/enum_names.h"
#include "game/foundation/localize.h"
#include "game/menus/main_item_list_window.h"
#include "game/menus/main_shop_window.h"
#include "game/menus/recipe_materials.h"
#include "game/menus/rest_window.h"
#include "game/story/story_manager.h"
#include "game/story/story_start_senser.h"
#include "game/world/bed_senser.h"
#include "game/world/warp_senser.h"

namespace gb::app {
namespace {

using Senser = game::StoryStartSenser;
using Kind = game::EN_ACTSTORY_KIND;

constexpr std::string_view kTapLine = "StoryManager.BTN_StorySeq";
constexpr std::string_view kYes = "GameUiController.BTN_SelectBtn(true)";
constexpr std::string_view kFishMode = "GameUiController.BTN_MV_FishMode";
constexpr std::string_view kCast = "GameUiController.BTN_FS_Fishing";
constexpr std::string_view kMoveMode = "GameUiController.BTN_FS_MoveMode";
constexpr std::string_view kMorning = "RestWindow.BTN_Morning";

// Patience, in game seconds.
constexpr double kBudget = 3600.0;     // the whole of what is built takes a fraction of it
constexpr double kStall = 120.0;       // a step that waits this long for nothing has stalled
constexpr double kSceneWait = 30.0;    // for the game scene and its story to come up
constexpr double kButtonWait = 5.0;    // for a button to become pressable
constexpr double kOfferWait = 2.0;     // for the check button or a window to answer
constexpr double kDoorWait = 6.0;      // a door's cover, up and down again
constexpr int kDoorTries = 3;
constexpr double kCatchBudget = 600.0;  // one fish for a catch goal
constexpr int kAnglerTries = 3;
constexpr double kAnglerPause = 1.0;
constexpr double kCutWait = 5.0;       // a landed fish's materials into the bag
constexpr int kBarrenCatches = 10;     // fish in a row that bring nothing to sell
constexpr float kNear = 1.0f;          // a walk ends this near a trigger the feet cannot stand in
constexpr float kNearCost = 10.0f;     // a spot inside is worth this many metres of walking per metre
constexpr float kBoxCorner = 0.5f;     // what a cell in a trigger's box but outside its shape is off
constexpr float kStepOut = 1.0f;       // how far out of a sensor the hero steps to walk in again
constexpr float kLeanReach = 3.0f;     // then a push of the stick takes the hero in
constexpr double kLeanTime = 1.0;
constexpr double kFirstLineShot = 1.8;  // seconds into the Brave's first line, typed by then
constexpr double kVoyageShot = 2.5;    // seconds into the sailing, leaving the pier
constexpr float kAimGain = 0.7f;       // share of the way to the fish the marker covers per frame

// The talks that ask for gold, by the chapter part their sensor is armed for, and how much: the
// Brave's question before the second voyage, the hole's price, the third voyage's fare.
struct Fare {
    game::EN_CP_NUM chapter;
    game::EN_CP_IDX part;
    int gold;
};
constexpr std::array kFares{
    Fare{game::EN_CP_NUM::CP2_2, game::EN_CP_IDX::CP2_2_1, 150},
    Fare{game::EN_CP_NUM::CP3_1, game::EN_CP_IDX::CP3_1_1, 250},
    Fare{game::EN_CP_NUM::CP3_4, game::EN_CP_IDX::CP3_4_1, 50},
};

// The answers the player gives: the story's yes, its price paid and the shipwright's make.
constexpr std::array kAnswers{game::EN_SELECTBUTTON_TEXT::SELECTBUTTON_YES,
                              game::EN_SELECTBUTTON_TEXT::SELECTBUTTON_PAY,
                              game::EN_SELECTBUTTON_TEXT::SELECTBUTTON_SHIPMAKE};

}  // namespace

StoryPlayer::StoryPlayer(GameSession& session, std::optional<game::EN_CP_NUM> last,
                         std::optional<std::string> shots, std::ostream& out)
    : session_(session), last_(last), shots_(std::move(shots)), out_(out), aim_thumb_(session),
      first_frame_(session.engine().clock().frame()) {}

bool StoryPlayer::play() {
    try {
        if (const auto problem = leave_title(session_, out_)) throw GiveUp(*problem);
        find_scene();
        since_ = session_.engine().clock().frame();
        seen_ = place();
        while (!reached_end()) {
            act();
            watch_for_stalls();
        }
        return true;
    } catch (const GiveUp& reason) {
        out_ << "gave up: " << reason.what() << '\n';
        return false;
    }
}

void StoryPlayer::print_summary() const {
    const double seconds = static_cast<double>(session_.engine().clock().frame() - first_frame_) /
                           static_cast<double>(frames_in(1.0));
    std::string chapters;
    for (int chapter : finished_) {
        if (!chapters.empty()) chapters.push_back(' ');
        chapters.append(chapter_name(chapter));
    }
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", seconds);
    out_ << "story: " << (end_.empty() ? "stopped at " + place_name() : end_) << "; chapters finished: "
         << (chapters.empty() ? "none" : chapters) << "; fish landed " << (ui_ ? landed() : 0) << "; " << time
         << " s of game time\n";
}

void StoryPlayer::frame() {
    if (session_.quit_requested()) throw GiveUp("the game was closed");
    if (session_.engine().clock().frame() - first_frame_ >= frames_in(kBudget))
        throw GiveUp("the budget of " + std::to_string(static_cast<int>(kBudget)) + " s of game time ran out");
    session_.step();
}

template <class Done>
bool StoryPlayer::run_until(Done done, double seconds) {
    for (int64_t left = frames_in(seconds); !done(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

void StoryPlayer::press_now(std::string_view handler, double timeout) {
    if (const Failure failure = press(session_, handler, timeout))
        throw GiveUp("cannot press " + std::string(handler) + " at " + place_name() + ": " + *failure);
}

// press() runs a frame of its own for the tap; a button that is not there now is no failure.
bool StoryPlayer::try_press(std::string_view handler) {
    return !press(session_, handler, 0.0);
}

void StoryPlayer::find_scene() {
    const bool up = run_until(
        [&] {
            ui_ = field_controller(session_);
            Object* found = session_.engine().find("StoryManager");
            story_ = found ? found->get_component<game::StoryManager>() : nullptr;
            return ui_ && ui_->m_Player && story_;
        },
        kSceneWait);
    if (!up) throw GiveUp("no game scene with a story came up");
}

bool StoryPlayer::reached_end() {
    note_chapters();
    const game::EN_CP_NUM now = story_->m_Localnumcp;
    if (last_ && now != game::EN_CP_NUM::NONE && now > *last_) {
        const int chapter = chapter_of(*last_);
        const bool whole = last_part_of(chapter) == last_;
        end_ = "chapter " + (whole ? chapter_name(chapter) : std::string(game::NameOf(*last_))) +
               " finished as asked";
        return true;
    }
    // A part this build does not hold yet is where a player cannot go on.
    if (now != game::EN_CP_NUM::NONE && !story_->PUB_HasScript())
        throw GiveUp(place_name() + " is not in this build");
    return false;
}

// A chapter is finished when the story has moved on to a later one (the idle story, chapter
// NONE, moves nowhere).
void StoryPlayer::note_chapters() {
    const game::EN_CP_NUM now = story_->m_Localnumcp;
    if (now == game::EN_CP_NUM::NONE || now == chapter_) return;
    const int was = chapter_of(chapter_);
    if (chapter_ != game::EN_CP_NUM::NONE && now > chapter_ && chapter_of(now) != was && was > 0) {
        finished_.push_back(was);
        out_ << "chapter " << chapter_name(was) << " finished\n";
    }
    chapter_ = now;
}

void StoryPlayer::watch_for_stalls() {
    const int64_t now = session_.engine().clock().frame();
    if (place() != seen_) {
        seen_ = place();
        since_ = now;
        return;
    }
    if (now - since_ >= frames_in(kStall))
        throw GiveUp(place_name() + " waited " + std::to_string(static_cast<int>(kStall)) + " s for nothing");
}

// The moments --shots keeps: the Brave's first line, the lesson's explanation over the gauge,
// the dusk, the ship at sea (the guided purchase is kept by the shop visit).
void StoryPlayer::snap_moments() {
    if (!shots_) return;
    using game::EN_CP_IDX;
    const bool typed = !story_->m_BlockStorySeqBtnFlag;
    const int32_t step = story_->m_CntSequence;
    const EN_CP_IDX part = story_->m_Localidxcp;
    const double still = static_cast<double>(session_.engine().clock().frame() - since_) /
                         static_cast<double>(frames_in(1.0));
    if (part == EN_CP_IDX::CP1_1 && step == 2 && still >= kFirstLineShot) snap("story-brave");
    if (part == EN_CP_IDX::CP1_3 && step == 7 && typed) snap("story-lesson");
    if (part == EN_CP_IDX::CP1_4 && step == 2 && typed) snap("story-dusk");
    if (part == EN_CP_IDX::CP1_7 && step == 11 && still >= kVoyageShot) snap("story-voyage");
}

void StoryPlayer::snap(const std::string& moment) {
    if (snapped_.insert(moment).second) take_picture(session_, *shots_, moment, out_);
}

// One look at the screen and what it asks for; with nothing to do, the game runs a frame.
void StoryPlayer::act() {
    snap_moments();
    if (order_ship() || close_window() || answer() || tap_line() || press_awaited() || shop_for_lesson() || sleep_for_submarine() ||
        follow_sensor() ||
        go_to_bed() || fish_for_goal())
        return;
    aim_thumb_.lift();
    frame();
}

// Notices, tutorials and the review prompt close by the first of their closing buttons; the
// rest window belongs to going to bed.
bool StoryPlayer::close_window() {
    for (const WindowControl* window : session_.engine().ui().windows()) {
        if (!window->is_open() || window->window_name() == "RestWindow") continue;
        const std::string name = window->window_name();
        if (press_first(session_, name + ".Close") || try_press(name + ".BTN_Next")) return true;
    }
    return false;
}

bool StoryPlayer::answer() {
    if (!ui_->m_SelectMessage || !ui_->m_SelectMessage->active_in_hierarchy()) return false;
    return std::any_of(kAnswers.begin(), kAnswers.end(), [&](game::EN_SELECTBUTTON_TEXT text) {
        return answer_with(game::Localize::Get(text), 0.0);
    });
}

bool StoryPlayer::answer_with(std::string_view caption, double timeout) {
    return !press(session_, captioned(caption), timeout);
}

// The story-advance button takes a tap once the line on it is typed.
bool StoryPlayer::tap_line() {
    return story_line_shown() && !story_->m_BlockStorySeqBtnFlag && try_press(kTapLine);
}

bool StoryPlayer::story_line_shown() const {
    return story_->m_StorySeqBtn && story_->m_StorySeqBtn->object().active_in_hierarchy();
}

bool StoryPlayer::press_awaited() {
    if (!story_->m_Flag_ActStory_Other) return false;
    switch (story_->m_ActStory_Kind) {
    case Kind::RADYBTN: return try_press(kFishMode);
    case Kind::FISHINGBTN: return !ui_->m_Player->m_Waite && !hooked() && try_press(kCast);
    case Kind::NEWFISHWINDOWCLOSEBTN:
        if (hooked()) {
            const game::FishGageController* gauge = ui_->m_FishGage;
            if (!gauge || gauge->m_Flag_GageUpdStop) return false;  // the Brave is still explaining
            FishAngler(session_, FishGoal{}, frames_in(kCatchBudget), out_).land_hooked();
            return true;
        }
        // Cast by the lesson: its fish is on the way; otherwise the window comes with a new fish.
        if (ui_->m_Player->m_Waite || ui_->m_Player->m_FishOn || story_->m_Localidxcp == game::EN_CP_IDX::CP1_3)
            return false;
        fish_once();
        return true;
    default: return false;
    }
}

bool StoryPlayer::follow_sensor() {
    // A line on screen is read and tapped on before the hero walks anywhere.
    if (story_line_shown()) return false;
    std::vector<Senser*> sensers;
    for (const auto& root : session_.engine().roots())
        root->get_components_in_children(sensers);
    for (const Senser* senser : sensers) {
        if (!senser->m_FlagActSenser || !senser->is_active_and_enabled()) continue;
        if (senser->m_kindStoryProgress == Senser::EN_KIND_STORYPROGRESS::STORYSENSOR_TRIGGERFISHMAKER) {
            if (ui_->PUB_GetPlayerMode() != game::EN_PRM_MODE::FISH) continue;
            aim_at(senser->object());
            return true;
        }
        if (earn_fare(*senser) || talk_or_walk(*senser)) return true;
    }
    return false;
}

// A blocked sensor fires only through its person's talk: the check button, once in reach.
bool StoryPlayer::talk_or_walk(const Senser& senser) {
    if (!senser.m_SenserBlock)
        return walk_into(senser.object()) || walk_out_of(trigger_bounds(senser.object()));
    if (ui_->m_CheckMode == game::EN_CHECK::YUSYA && try_press(kCheck)) return true;
    if (walk_into(senser.object()) || (ui_->m_CheckMode != game::EN_CHECK::NULL_ && try_press(kCheck))) return true;
    // Standing there from the talk before, the check button offers him again once walked up anew.
    return walk_out_of(trigger_bounds(senser.object()));
}

// The shop's guided purchase waits for a buy from its first panel.
bool StoryPlayer::shop_for_lesson() {
    const auto* shop = find_in_scene<game::MainShopWindow>(session_.engine());
    const int32_t step = story_->m_CntSequence;
    if (!shop || !shop->m_FlagStoryAct || story_->m_Localidxcp != game::EN_CP_IDX::CP2_1_1 ||
        (step != 0 && step != 2))
        return false;
    buy_first_panel();
    return true;
}

// Before a talk that asks for more gold than the hero holds: a fish more, or the bag sold.
bool StoryPlayer::earn_fare(const Senser& senser) {
    const std::optional<int> fare = fare_of(senser);
    if (!fare || ui_->PUB_GetGold() >= *fare) return false;
    const int value = bag_value();
    if (ui_->PUB_GetGold() + value >= *fare) {
        sell_for(*fare);
        return true;
    }
    fish_once();
    // The knife's cut reaches the bag as the catch's result slides in; a fish beyond the knife
    // leaves nothing, and the next may do better.
    if (run_until([&] { return bag_value() > value; }, kCutWait))
        barren_catches_ = 0;
    else if (++barren_catches_ >= kBarrenCatches)
        throw GiveUp(std::to_string(kBarrenCatches) + " fish landed for the " + std::to_string(*fare) +
                     " gold " + place_name() + " asks for left nothing in the bag to sell");
    return true;
}

// The shipwright's talk asks for the next ship's price.
std::optional<int> StoryPlayer::fare_of(const Senser& senser) const {
    if (senser.m_numcp == game::EN_CP_NUM::CP4_3 && senser.m_idxcp == game::EN_CP_IDX::CP4_3_1) {
        const game::ST_RECIPE* ship = next_ship();
        if (!ship) return std::nullopt;
        return ship->Gold;
    }
    const auto fare = std::find_if(kFares.begin(), kFares.end(), [&](const Fare& f) {
        return f.chapter == senser.m_numcp && f.part == senser.m_idxcp;
    });
    if (fare == kFares.end()) return std::nullopt;
    return fare->gold;
}

// The day is over: home through the door if need be, to the bed, its answer, the morning.
bool StoryPlayer::go_to_bed() {
    const auto* rest = find_in_scene<game::RestWindow>(session_.engine());
    if (!rest || !rest->m_StoryFlag) return false;
    const auto* bed = find_in_scene<game::BedSenser>(session_.engine());
    if (!bed) throw GiveUp("the story sends the hero to bed, but there is no bed");
    if (ui_->m_CheckMode != game::EN_CHECK::MYBED && walk_into(bed->object())) return true;
    if (!run_until([&] { return ui_->m_CheckMode == game::EN_CHECK::MYBED; }, kOfferWait)) return true;
    press_now(kCheck, kButtonWait);
    press_now(kYes, kButtonWait);
    press_now(kMorning, kButtonWait);
    out_ << "slept until the morning\n";
    return true;
}

bool StoryPlayer::fish_for_goal() {
    if (ui_->m_MAXCntGetFish_StoryProcess <= 0) return false;
    fish_once();
    return true;
}

// A walk to the water cut short (a person in the way) or a fish lost is tried again, a moment later.
void StoryPlayer::fish_once() {
    FishGoal goal;
    goal.catches = 1;
    for (int tries = 1;; ++tries) {
        close_window();  // a prompt that came up meanwhile (the review) is answered first
        if (FishAngler(session_, goal, frames_in(kCatchBudget), out_).play()) return;
        if (tries >= kAnglerTries) throw GiveUp("the angler could not land a fish at " + place_name());
        run_until([] { return false; }, kAnglerPause);
    }
}

void StoryPlayer::aim_at(const Object& target) {
    const Object& marker = *ui_->m_Player->m_FishMaker;
    if (!aim_thumb_.down()) {
        if (const Failure failure = aim_thumb_.grab()) {
            frame();
            return;
        }
    }
    const Vec2 to = target.position().xy() - marker.position().xy();
    aim_thumb_.steer(clipped(to * (kAimGain / ui_->m_Player->m_RodSpeed)));
    frame();
}

// Walks up to the trigger (into it where the ground lets the feet in, else beside it) and then
// pushes the stick into it, as a player walks into a door or onto a bed.
std::vector<WorldShape> StoryPlayer::triggers_of(const Object& trigger_owner) {
    std::vector<WorldShape> shapes;
    for (const Collider2D* c : placed_colliders(session_.engine()))
        if (c->is_trigger() && &c->object() == &trigger_owner) shapes.push_back(c->world_shape());
    if (shapes.empty()) throw GiveUp(trigger_owner.name() + " has no place to walk into");
    return shapes;
}

b2AABB StoryPlayer::trigger_bounds(const Object& trigger_owner) {
    return shape_bounds(triggers_of(trigger_owner).front());
}

bool StoryPlayer::walk_into(const Object& trigger_owner) {
    const std::vector<WorldShape> shapes = triggers_of(trigger_owner);
    if (feet_inside(shapes)) return false;
    if (!walk_near(shapes.front())) {
        // Out of reach on foot: the door to its stage leads there.
        const Object* there = stage_under(session_.engine(), trigger_owner.position().xy());
        return there && there != hero_stage() && walk_to_stage(there);
    }
    if (!feet_inside(shapes)) lean_into(shape_bounds(shapes.front()));
    return true;
}

bool StoryPlayer::walk_to_stage(const Object* stage) {
    const Object* here = hero_stage();
    if (!here || !stage) return false;
    std::vector<game::WarpSenser*> doors;
    here->get_components_in_children(doors);
    for (const game::WarpSenser* door : doors) {
        if (!door->is_active_and_enabled() || door->m_FlagWarpNG || !door->m_MovePos) continue;
        if (stage_under(session_.engine(), door->m_MovePos->position().xy()) == stage)
            return go_through(door->object(), stage);
    }
    return false;
}

bool StoryPlayer::go_through(const Object& door, const Object* stage) {
    for (int tries = 0; tries < kDoorTries && hero_stage() != stage; ++tries) {
        walk_into(door);
        run_until([&] { return hero_stage() == stage; }, kDoorWait);
    }
    // The stage comes alive behind the cover; the stick is back when it has lifted.
    run_until([&] { return stick_grab(session_).has_value(); }, kDoorWait);
    return hero_stage() == stage;
}

const Object* StoryPlayer::hero_stage() const {
    return stage_under(session_.engine(), ui_->m_Player->object().position().xy());
}

// How far the feet are outside the box along its axes; 0 inside.
float StoryPlayer::outside(const b2AABB& box, Vec2 feet) {
    const float dx = std::max({box.lowerBound.x - feet.x, 0.0f, feet.x - box.upperBound.x});
    const float dy = std::max({box.lowerBound.y - feet.y, 0.0f, feet.y - box.upperBound.y});
    return std::max(dx, dy);
}

// Inside the shape where the ground lets the feet in; else as near its box as they get (a
// corner of the box outside a round trigger counts as a little way off).
bool StoryPlayer::walk_near(const WorldShape& shape) {
    const b2AABB box = shape_bounds(shape);
    return walk_to_spot([&](Vec2 feet, Vec2, float walked) -> std::optional<float> {
        if (shape_contains(shape, {feet.x, feet.y})) return walked;
        const float off = std::max(outside(box, feet), kBoxCorner);
        if (off > kNear) return std::nullopt;
        return walked + kNearCost * off;
    });
}

// A sensor hears the feet coming in, not standing there: a few steps out, to walk in again.
bool StoryPlayer::walk_out_of(const b2AABB& box) {
    return walk_to_spot([&](Vec2 feet, Vec2, float walked) -> std::optional<float> {
        if (outside(box, feet) < kStepOut) return std::nullopt;
        return walked;
    });
}

bool StoryPlayer::walk_to_spot(const GroundMap::SpotCost& cost) {
    leave_fishing();
    const Object& hero = ui_->m_Player->object();
    const auto spot = GroundMap(session_.engine(), hero).cheapest(cost);
    if (!spot) return false;
    aim_thumb_.lift();
    StickThumb thumb(session_);
    const auto grab = [&] {
        for (int64_t left = frames_in(kButtonWait); thumb.grab() && left > 0; --left)
            frame();
    };
    // A door on the way warps the hero off the path: the walk ends there, and the next look plans anew.
    walk_path(thumb, hero, spot->path, [&] { frame(); }, grab);
    thumb.lift();
    frame();
    return true;
}

void StoryPlayer::lean_into(const b2AABB& box) {
    const Vec2 centre{(box.lowerBound.x + box.upperBound.x) / 2.0f, (box.lowerBound.y + box.upperBound.y) / 2.0f};
    const Vec2 to = centre - ui_->m_Player->object().position().xy();
    if (to.length() > kLeanReach || to.length() <= 0.0f) return;
    hold_stick(session_, clipped(to * (1.0f / to.length())), kLeanTime);
}

// On foot the stick walks; with the rod out it would steer the marker.
void StoryPlayer::leave_fishing() {
    if (ui_->PUB_GetPlayerMode() != game::EN_PRM_MODE::FISH) return;
    press_now(kMoveMode, kButtonWait);
    if (!run_until([&] { return ui_->PUB_GetPlayerMode() == game::EN_PRM_MODE::MOVE; }, kButtonWait))
        throw GiveUp("the hero did not put the rod away at " + place_name());
}

bool StoryPlayer::feet_inside(const std::vector<WorldShape>& shapes) const {
    const game::MainPlayerController& hero = *ui_->m_Player;
    for (const Collider2D* c : placed_colliders(session_.engine())) {
        if (&c->object() != &hero.object() || c->is_trigger()) continue;
        const WorldShape feet = c->world_shape();
        for (const WorldShape& s : shapes)
            if (shapes_overlap(feet, s)) return true;
    }
    return false;
}

bool StoryPlayer::hooked() const {
    return ui_->m_FishHit;
}

int StoryPlayer::landed() const {
    return ui_->m_CntLanded;
}

StoryPlayer::Place StoryPlayer::place() const {
    return {story_->m_Localnumcp, story_->m_Localidxcp, story_->m_CntSequence, landed(), ui_->PUB_GetGold()};
}

std::string StoryPlayer::place_name() const {
    if (!story_) return "no story";
    return "chapter " + std::string(game::NameOf(story_->m_Localnumcp)) + " part " +
           std::string(game::NameOf(story_->m_Localidxcp)) + " step " + std::to_string(story_->m_CntSequence);
}

}  // namespace gb::app
