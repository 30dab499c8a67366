#include "app/automation/autoplay_goto.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "app/automation/autoplay_goto_route.h"
#include "app/automation/autoplay_walk.h"
#include "app/automation/field_lookup.h"
#include "app/automation/input_actions.h"
#include "app/exit_status.h"
#include "app/game_session.h"
#include "app/usage_error.h"
#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/world/map_object_properties.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/enum_names.h"
#include "game/world/bed_senser.h"
#include "game/world/chest_senser.h"
#include "game/world/pepole_controller.h"

namespace gb::app {
namespace {

constexpr double kSceneWait = 5.0;    // for the field to come up
constexpr double kButtonWait = 5.0;   // for the stick to be takeable
constexpr double kOfferWait = 1.0;    // for the check button to light once there
constexpr double kPassageWait = 6.0;  // for a warp's cover or a boarding to be over
constexpr double kAnswerWait = 3.0;   // for the captain's destinations to show
constexpr double kVoyageWait = 40.0;  // for a ferry's voyage to land the hero
constexpr std::string_view kLoadingCover = "DispMoveImage";
constexpr std::string_view kStick = "Floating Joystick";
constexpr float kPersonPull = 20.0f;  // metres of walk worth a metre nearer the captain
constexpr int kTries = 3;             // townspeople wander: plan again when one walked off
constexpr int kMostPassages = 24;     // tries through doors and quays before giving up
constexpr int kMostLegs = 8;          // legs of a voyage longer than one plan reaches
constexpr float kLegGain = 10.0f;     // how much nearer a leg must bring the ship
constexpr float kArrivalReach = 1.5f; // a warp has moved the hero once he is this near its destination
constexpr float kTouchRoom = 0.15f;   // a body this near a trigger is pressed into it
constexpr float kStill = 0.001f;      // a hero moving less a frame stands still
constexpr int kStillFrames = 5;
constexpr float kLeaveRoom = 2.0f;    // how far off a quay the hero goes to come onto it again
// A twentieth of a metre at a time across and along: the feet (with the grid's room) fit a
// jetty or a door one tile wide within a tenth of a metre.
constexpr float kShiftStep = 0.05f;
constexpr int kShiftSteps = 10;  // the shifts span one grid cell

// What the mode goes to: the N-th nearest checkable thing of a kind, or a stage by name.
struct GotoGoal {
    game::EN_CHECK kind = game::EN_CHECK::NULL_;
    std::string stage;
    int nth = 0;
};

int parse_nth(const std::string& text) {
    int nth = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), nth);
    if (error != std::errc() || end != text.data() + text.size() || nth < 0)
        throw UsageError("autoplay goto: --nth takes a whole number from 0, not " + in_quotes(text));
    return nth;
}

GotoGoal parse_goto_goal(std::span<const std::string> options) {
    if (options.empty()) throw UsageError("autoplay goto: needs a check kind (TALK, SHOP, INN, CHEST, ...)");
    GotoGoal goal;
    size_t i = 1;
    if (options[0] == "STAGE") {
        if (options.size() < 2) throw UsageError("autoplay goto: STAGE needs the name of a stage's map");
        goal.stage = options[1];
        i = 2;
    } else {
        const auto kind = game::ValueOf<game::EN_CHECK>(options[0]);
        if (!kind || *kind == game::EN_CHECK::NULL_)
            throw UsageError("autoplay goto: " + in_quotes(options[0]) +
                             " is no check kind (TALK, SHOP, INN, CHEST, ...) nor STAGE");
        goal.kind = *kind;
    }
    for (; i < options.size(); ++i) {
        if (options[i] != "--nth" || !goal.stage.empty())
            throw UsageError("autoplay goto: unknown option " + in_quotes(options[i]) +
                             (goal.stage.empty() ? " (it takes --nth N)" : " (STAGE takes none)"));
        if (i + 1 >= options.size()) throw UsageError("autoplay goto: --nth needs a number");
        goal.nth = parse_nth(options[++i]);
    }
    return goal;
}

// A thing the check button can act on: the component that registers itself with the button.
struct Checkable {
    const Component* owner;
    std::vector<WorldShape> triggers;  // the hero's feet inside one light the button
};

template <class T>
void gather(Engine& engine, game::EN_CHECK kind, std::vector<Checkable>& found) {
    for (const auto& root : engine.roots()) {
        std::vector<T*> all;
        root->get_components_in_children(all);
        for (const T* thing : all) {
            if (!thing->is_active_and_enabled()) continue;
            if constexpr (std::is_same_v<T, game::PepoleController>) {
                if (thing->m_Type != kind || thing->m_PetFlag || thing->m_BlockMessage) continue;
            } else if constexpr (std::is_same_v<T, game::ChestSenser>) {
                if (thing->m_Type != kind || thing->PUB_IsOpen()) continue;
            } else if (kind != game::EN_CHECK::MYBED) {
                continue;
            }
            found.push_back({thing, {}});
        }
    }
}

// Every thing of the kind in the world, on whichever stage.
std::vector<Checkable> checkables(Engine& engine, game::EN_CHECK kind) {
    std::vector<Checkable> found;
    gather<game::PepoleController>(engine, kind, found);
    gather<game::ChestSenser>(engine, kind, found);
    gather<game::BedSenser>(engine, kind, found);
    for (const Collider2D* c : placed_colliders(engine)) {
        if (!c->is_trigger()) continue;
        for (Checkable& thing : found) {
            if (&c->object() == &thing.owner->object()) thing.triggers.push_back(c->world_shape());
        }
    }
    return found;
}

struct Way {
    const Component* owner;
    GroundSpot spot;
    float walked;
};

// Whether the hero standing with his feet at a point is inside one of the triggers, and what
// standing there costs beside the walk; nothing when he is not inside.
using Inside = std::function<std::optional<float>(Vec2 feet, const std::vector<WorldShape>& triggers)>;

// The check button lights once the feet stand inside the thing's trigger.
std::optional<float> feet_inside(Vec2 feet, const std::vector<WorldShape>& triggers) {
    const bool inside = std::any_of(triggers.begin(), triggers.end(),
                                    [&](const WorldShape& s) { return shape_contains(s, {feet.x, feet.y}); });
    return inside ? std::optional<float>(0.0f) : std::nullopt;
}

// A warp or a quay reacts as soon as the hero's body touches it: a walk that went on to stand
// inside would be cut short by the warp. `room` counts a body that near as touching.
Inside body_touches(const Object& hero, float room = 0.0f) {
    float radius = room;
    if (const auto* circle = hero.get_component<CircleCollider2D>()) {
        const Vec3 scale = hero.lossy_scale();
        radius += circle->radius() * std::max(std::abs(scale.x), std::abs(scale.y));
    }
    return [radius](Vec2 feet, const std::vector<WorldShape>& triggers) -> std::optional<float> {
        ShapePiece body;
        body.points[0] = {feet.x, feet.y};
        body.count = 1;
        body.radius = radius;
        const WorldShape shape{std::span<const ShapePiece>(&body, 1), b2Transform(b2Vec2_zero, b2Rot(0.0f))};
        const bool touches = std::any_of(triggers.begin(), triggers.end(),
                                         [&](const WorldShape& s) { return shapes_overlap(shape, s); });
        return touches ? std::optional<float>(0.0f) : std::nullopt;
    };
}

// Inside the trigger, as close to the person as the ground lets him, so that no neighbour's
// talk is offered instead.
Inside close_to(const Object& person) {
    const Vec2 at = person.position().xy();
    return [at](Vec2 feet, const std::vector<WorldShape>& triggers) -> std::optional<float> {
        if (!feet_inside(feet, triggers)) return std::nullopt;
        return kPersonPull * (feet - at).length();
    };
}

// Every thing the hero can walk (or sail) to be inside of, nearest first.
template <class Thing>
std::vector<Way> ways(Engine& engine, const Object& hero, const std::vector<Thing>& things, const Inside& inside,
                      Vec2 shift = {}) {
    const GroundMap ground(engine, hero, shift);
    std::vector<Way> found;
    for (const Thing& thing : things) {
        float walked = std::numeric_limits<float>::max();
        auto spot = ground.cheapest([&](Vec2 feet, Vec2, float w) -> std::optional<float> {
            const auto extra = inside(feet, thing.triggers);
            if (!extra) return std::nullopt;
            walked = std::min(walked, w);
            return w + *extra;
        });
        if (spot) found.push_back({thing.owner, std::move(*spot), walked});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Way& a, const Way& b) { return a.walked < b.walked; });
    return found;
}

bool offers(const game::GameUiController& ui, game::EN_CHECK kind, const Component* owner) {
    if (ui.m_CheckMode != kind) return false;
    return kind == game::EN_CHECK::MYBED || ui.m_PepCon == owner || ui.m_ChestSen == owner;
}

std::string name_of(const Object* stage) {
    return stage ? stage->name() : "the open sea";
}

class Goer {
public:
    Goer(GameSession& session, std::ostream& out) : session_(session), out_(out) {}

    Failure go(const GotoGoal& goal) {
        for (int64_t left = frames_in(kSceneWait); !(ui_ = field_controller(session_)) || !ui_->m_Player;
             --left) {
            if (left <= 0) return Failure("goto: no field stage is up");
            session_.step();
        }
        hero_ = &ui_->m_Player->object();
        // A person starts once he can move: the resumed stage is up and the stick is back.
        if (!run_until([&] { return ready(); }, kSceneWait)) return Failure("goto: the stick never came up");
        return goal.stage.empty() ? go_to_thing(goal) : go_to_stage(goal.stage);
    }

private:
    Engine& engine() { return session_.engine(); }
    Place here() { return place_of(engine(), *ui_, *hero_); }

    Failure go_to_stage(const std::string& name) {
        const Object* stage = stage_named(engine(), name);
        if (!stage) return Failure("goto STAGE: there is no stage " + in_quotes(name) + " in the world");
        if (!reach(stage)) return Failure("goto STAGE: no way from " + name_of(here().stage) + " to " + name);
        out_ << "at STAGE: " << name << '\n';
        return std::nullopt;
    }

    Failure go_to_thing(const GotoGoal& goal) {
        const std::string kind(game::NameOf(goal.kind));
        const auto things = checkables(engine(), goal.kind);
        if (things.empty()) return Failure("goto " + kind + ": there is no " + kind + " in the world");
        const auto order = reachable_in_order(things);
        if (static_cast<size_t>(goal.nth) >= order.size())
            return Failure("goto " + kind + ": only " + std::to_string(order.size()) + " " + kind + " of " +
                        std::to_string(things.size()) + " can be reached from here, no --nth " +
                        std::to_string(goal.nth));
        const Component* owner = order[static_cast<size_t>(goal.nth)];
        const Object* stage = stage_under(engine(), owner->object().position().xy());
        if (!reach(stage))
            return Failure("goto " + kind + ": no way from " + name_of(here().stage) + " to " + name_of(stage));
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const auto found = ways(engine(), *hero_, checkables(engine(), goal.kind), feet_inside);
            const auto way = std::find_if(found.begin(), found.end(), [&](const Way& w) { return w.owner == owner; });
            if (way == found.end()) break;
            if (walk(way->spot.path) && wait_for_offer(goal.kind, owner)) {
                out_ << "at " << kind << ": " << owner->object().name() << " after " << way->walked << " m\n";
                return std::nullopt;
            }
        }
        return Failure("goto " + kind + ": the check button did not offer " + owner->object().name() + " after " +
                    std::to_string(kTries) + " walks");
    }

    // Those on the hero's stage that he can walk to, nearest first; then those behind doors
    // and across the sea, the fewest passages first, then the nearest as the crow flies.
    std::vector<const Component*> reachable_in_order(const std::vector<Checkable>& things) {
        const Place at = here();
        std::vector<const Component*> order;
        std::vector<Checkable> elsewhere;
        for (const Checkable& thing : things) {
            const Object* stage = stage_under(engine(), thing.owner->object().position().xy());
            if (at.aboard || stage != at.stage) elsewhere.push_back(thing);
        }
        if (!at.aboard) {
            for (const Way& way : ways(engine(), *hero_, things, feet_inside)) {
                if (stage_under(engine(), way.owner->object().position().xy()) == at.stage) order.push_back(way.owner);
            }
        }
        const auto all = passages(engine(), *ui_);
        std::vector<std::tuple<int, float, const Component*>> far;
        for (const Checkable& thing : elsewhere) {
            const Object* stage = stage_under(engine(), thing.owner->object().position().xy());
            const auto hops = passages_between(all, at, [&](Place p) { return !p.aboard && p.stage == stage; });
            if (!hops || *hops == 0) continue;
            far.emplace_back(*hops, (thing.owner->object().position().xy() - hero_->position().xy()).length(),
                             thing.owner);
        }
        std::stable_sort(far.begin(), far.end(), [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
        });
        for (const auto& [hops, distance, owner] : far)
            order.push_back(owner);
        return order;
    }

    // Through doors and by sea until the hero walks on the stage; a passage that could not be
    // taken is left out from where it was tried until another one has been taken.
    bool reach(const Object* stage) {
        const auto arrived = [stage](Place p) { return !p.aboard && p.stage == stage; };
        Blocked blocked;
        for (int left = kMostPassages; left > 0 && !arrived(here()); --left) {
            const auto all = passages(engine(), *ui_);
            const Place from = here();
            const auto next = first_passage(all, from, arrived, blocked);
            if (!next) return false;
            if (take(all[*next]))
                blocked.clear();
            else
                blocked.insert({all[*next].owner, from});
        }
        return arrived(here());
    }

    bool take(const Passage& passage) {
        const bool ferry = passage.by == Passage::By::Ferry;
        const bool quay = passage.by == Passage::By::Board || passage.by == Passage::By::Land;
        const std::string name = passage.owner->object().name();  // a voyage may outlive its captain's part
        if (!arrive_at(passage)) return false;
        // A quay arms the ride button as the hero comes onto it: one he is on already (he has
        // just boarded there) he leaves and comes back to.
        if (quay && !ride(passage) && !(leave(passage) && arrive_at(passage) && ride(passage))) return false;
        if (ferry && !sail_with_the_captain(passage)) return false;
        const auto there = [&] {
            const Place at = here();
            const bool moved = passage.by != Passage::By::Warp ||
                               (hero_->position().xy() - passage.arrival).length() <= kArrivalReach;
            return moved && at.aboard == passage.to.aboard && (at.aboard || at.stage == passage.to.stage) &&
                   (hero_->layer() == game::MainPlayerController::LAND_LAYER) != at.aboard;
        };
        // The passage is over once the loading cover has lifted and the stick is back.
        if (!run_until([&] { return there() && ready(); }, ferry ? kVoyageWait : kPassageWait)) return false;
        // Landing carries the hero ashore for a moment more.
        Vec2 last = hero_->position().xy();
        int still = 0;
        run_until(
            [&] {
                const Vec2 now = hero_->position().xy();
                still = (now - last).length() < kStill ? still + 1 : 0;
                last = now;
                return still >= kStillFrames;
            },
            kOfferWait);
        static constexpr const char* kHow[] = {"through", "aboard at", "ashore at", "by ferry with"};
        out_ << kHow[static_cast<int>(passage.by)] << ' ' << name << " to "
             << name_of(here().stage) << '\n';
        return true;
    }

    // Walks or sails into the passage's trigger; true once there (or carried off by a warp on
    // the way, which the arrival tells).
    bool arrive_at(const Passage& passage) {
        const Inside inside = passage.by == Passage::By::Ferry  ? close_to(passage.owner->object())
                              : passage.by == Passage::By::Warp ? body_touches(*hero_)
                                                                : body_touches(*hero_, kTouchRoom);
        std::vector<Way> found;
        for (int leg = 0; (found = ways_to(passage, inside)).empty(); ++leg) {
            if (leg >= kMostLegs || !here().aboard || !sail_toward(passage)) return false;
        }
        return walk(found.front().spot.path) || passage.by == Passage::By::Warp;
    }

    // Out of the trigger, a few metres off it.
    bool leave(const Passage& passage) {
        const Inside touches = body_touches(*hero_);
        const GroundMap ground(engine(), *hero_);
        const auto spot = ground.cheapest([&](Vec2 feet, Vec2, float walked) -> std::optional<float> {
            const bool clear = !touches({feet.x + kLeaveRoom, feet.y}, passage.triggers) &&
                               !touches({feet.x - kLeaveRoom, feet.y}, passage.triggers) &&
                               !touches({feet.x, feet.y + kLeaveRoom}, passage.triggers) &&
                               !touches({feet.x, feet.y - kLeaveRoom}, passage.triggers);
            return clear ? std::optional<float>(walked) : std::nullopt;
        });
        return spot && walk(spot->path);
    }

    // The grid through the hero's feet, then grids shifted by part of a cell: a jetty or a
    // gangway barely wider than the feet fits only some of them.
    std::vector<Way> ways_to(const Passage& passage, const Inside& inside) {
        for (int step = 0; step < kShiftSteps; ++step) {
            const float by = kShiftStep * static_cast<float>(step);
            for (const Vec2 shift : {Vec2{0.0f, by}, Vec2{by, 0.0f}}) {
                auto found = ways(engine(), *hero_, std::vector<Passage>{passage}, inside, shift);
                if (!found.empty()) return found;
                if (step == 0) break;
            }
        }
        return {};
    }

    // The sea between the islands is wider than one plan reaches: the ship sails as close as it
    // can, and plans again from there.
    bool sail_toward(const Passage& passage) {
        if (passage.triggers.empty()) return false;
        const b2AABB box = shape_bounds(passage.triggers.front());
        const Vec2 goal{(box.lowerBound.x + box.upperBound.x) / 2, (box.lowerBound.y + box.upperBound.y) / 2};
        const float now = (goal - hero_->position().xy()).length();
        const GroundMap sea(engine(), *hero_);
        const auto spot = sea.cheapest([&](Vec2 feet, Vec2, float) -> std::optional<float> {
            return (goal - feet).length();
        });
        if (!spot || (goal - spot->feet).length() > now - kLegGain) return false;
        return walk(spot->path);
    }

    // Talk to the captain and choose the island; the fare is taken and the voyage plays itself.
    bool sail_with_the_captain(const Passage& passage) {
        if (!wait_for_offer(game::EN_CHECK::TALK, passage.owner)) return false;
        if (press(session_, "GameUiController.BTN_Check", kOfferWait)) return false;
        return !press(session_, "GameUiController.BTN_SelectBtn_Multi(" + std::to_string(passage.button) + ")",
                      kAnswerWait);
    }

    // The quay has armed the ride button: press it. A quay is a pier the ship cannot sail
    // into, which it touches only when pressed against its side.
    bool ride(const Passage& passage) {
        const auto armed = [&] { return ui_->m_RideOn || ui_->m_RideOff; };
        if (!armed()) press_toward(passage, armed);
        if (!run_until(armed, kOfferWait)) return false;
        return !press(session_, "GameUiController.BTN_MV_ShioRide", kOfferWait);
    }

    bool ready() {
        const Object* cover = engine().find(kLoadingCover);
        const Object* stick = engine().find(kStick);
        return !(cover && cover->active_in_hierarchy()) && stick && stick->active_in_hierarchy();
    }

    void press_toward(const Passage& passage, const std::function<bool()>& done) {
        if (passage.triggers.empty()) return;
        const b2AABB box = shape_bounds(passage.triggers.front());
        const Vec2 centre{(box.lowerBound.x + box.upperBound.x) / 2, (box.lowerBound.y + box.upperBound.y) / 2};
        StickThumb thumb(session_);
        for (int64_t left = frames_in(kOfferWait); !done() && left > 0; --left) {
            if (!thumb.down() && thumb.grab()) break;
            thumb.steer(clipped((centre - hero_->position().xy()) * 100.0f));
            session_.step();
        }
        thumb.lift();
        session_.step();
    }

    bool run_until(const std::function<bool()>& done, double seconds) {
        for (int64_t left = frames_in(seconds); !done(); --left) {
            if (left <= 0) return false;
            session_.step();
        }
        return true;
    }

    bool walk(const std::vector<Vec2>& path) {
        StickThumb thumb(session_);
        bool took = true;
        const auto grab = [&] {
            for (int64_t left = frames_in(kButtonWait); thumb.grab() && left > 0; --left)
                session_.step();
            took = thumb.down();
        };
        const bool arrived = walk_path(
                                 thumb, *hero_, path, [&] { session_.step(); }, grab) &&
                             took;
        thumb.lift();
        session_.step();
        return arrived;
    }

    bool wait_for_offer(game::EN_CHECK kind, const Component* owner) {
        return run_until([&] { return offers(*ui_, kind, owner); }, kOfferWait);
    }

    GameSession& session_;
    std::ostream& out_;
    game::GameUiController* ui_ = nullptr;
    const Object* hero_ = nullptr;
};

}  // namespace

void check_goto_options(std::span<const std::string> options) {
    parse_goto_goal(options);
}

Failure go_to_check(GameSession& session, game::EN_CHECK kind, int nth, std::ostream& out) {
    return Goer(session, out).go({kind, {}, nth});
}

int run_goto_autoplay(GameSession& session, std::span<const std::string> options, std::ostream& out) {
    if (const Failure failure = Goer(session, out).go(parse_goto_goal(options))) {
        out << *failure << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace gb::app
