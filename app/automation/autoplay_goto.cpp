#include "app/automation/autoplay_goto.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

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

constexpr double kSceneWait = 5.0;   // for the field to come up
constexpr double kButtonWait = 5.0;  // for the stick to be takeable
constexpr double kOfferWait = 1.0;   // for the check button to light once there
constexpr int kTries = 3;            // townspeople wander: plan again when one walked off

struct GotoGoal {
    game::EN_CHECK kind = game::EN_CHECK::NULL_;
    int nth = 0;
};

GotoGoal parse_goto_goal(std::span<const std::string> options) {
    if (options.empty()) throw UsageError("autoplay goto: needs a check kind (TALK, SHOP, INN, CHEST, ...)");
    GotoGoal goal;
    const auto kind = game::ValueOf<game::EN_CHECK>(options[0]);
    if (!kind || *kind == game::EN_CHECK::NULL_)
        throw UsageError("autoplay goto: " + in_quotes(options[0]) +
                         " is no check kind (TALK, SHOP, INN, CHEST, ...)");
    goal.kind = *kind;
    for (size_t i = 1; i < options.size(); ++i) {
        if (options[i] != "--nth")
            throw UsageError("autoplay goto: unknown option " + in_quotes(options[i]) +
                             " (it takes --nth N)");
        if (i + 1 >= options.size()) throw UsageError("autoplay goto: --nth needs a number");
        const std::string& text = options[++i];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), goal.nth);
        if (error != std::errc() || end != text.data() + text.size() || goal.nth < 0)
            throw UsageError("autoplay goto: --nth takes a whole number from 0, not " + in_quotes(text));
    }
    return goal;
}

// A thing the check button can act on: the component that registers itself with the button.
struct Checkable {
    const Component* owner;
    std::vector<WorldShape> triggers;  // the hero's feet inside one light the button
};

template <class T>
void gather(Engine& engine, const Object* stage, game::EN_CHECK kind, std::vector<Checkable>& found) {
    for (const auto& root : engine.roots()) {
        if (stage && root.get() != stage && root->get_component<MapObjectProperties>()) continue;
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

std::vector<Checkable> checkables(Engine& engine, const Object& hero, game::EN_CHECK kind) {
    std::vector<Checkable> found;
    const Object* stage = stage_under(engine, hero.position().xy());
    gather<game::PepoleController>(engine, stage, kind, found);
    gather<game::ChestSenser>(engine, stage, kind, found);
    gather<game::BedSenser>(engine, stage, kind, found);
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

// Every reachable thing of the kind, nearest on foot first.
std::vector<Way> ways(Engine& engine, const Object& hero, const std::vector<Checkable>& things) {
    const GroundMap ground(engine, hero);
    std::vector<Way> found;
    for (const Checkable& thing : things) {
        float walked = std::numeric_limits<float>::max();
        auto spot = ground.cheapest([&](Vec2 feet, Vec2, float w) -> std::optional<float> {
            const bool inside =
                std::any_of(thing.triggers.begin(), thing.triggers.end(), [&](const WorldShape& s) {
                    return shape_contains(s, {feet.x, feet.y});
                });
            if (!inside) return std::nullopt;
            walked = std::min(walked, w);
            return w;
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

class Goer {
public:
    Goer(GameSession& session, std::ostream& out) : session_(session), out_(out) {}

    Failure go(const GotoGoal& goal) {
        const std::string kind(game::NameOf(goal.kind));
        game::GameUiController* ui = nullptr;
        for (int64_t left = frames_in(kSceneWait); !(ui = field_controller(session_)) || !ui->m_Player;
             --left) {
            if (left <= 0) return "goto " + kind + ": no field stage is up";
            session_.step();
        }
        const Object& hero = ui->m_Player->object();
        const auto things = checkables(session_.engine(), hero, goal.kind);
        if (things.empty()) return "goto " + kind + ": there is no " + kind + " on this stage";
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const auto found = ways(session_.engine(), hero, checkables(session_.engine(), hero, goal.kind));
            if (static_cast<size_t>(goal.nth) >= found.size())
                return "goto " + kind + ": only " + std::to_string(found.size()) + " " + kind + " of " +
                       std::to_string(things.size()) + " on this stage can be reached on foot, no --nth " +
                       std::to_string(goal.nth);
            const Way& way = found[static_cast<size_t>(goal.nth)];
            if (walk(hero, way.spot.path) && wait_for_offer(*ui, goal.kind, way.owner)) {
                out_ << "at " << kind << ": " << way.owner->object().name() << " after " << way.walked
                     << " m\n";
                return std::nullopt;
            }
        }
        return "goto " + kind + ": the check button did not offer it after " + std::to_string(kTries) +
               " walks";
    }

private:
    bool walk(const Object& hero, const std::vector<Vec2>& path) {
        StickThumb thumb(session_);
        bool took = true;
        const auto grab = [&] {
            for (int64_t left = frames_in(kButtonWait); thumb.grab() && left > 0; --left)
                session_.step();
            took = thumb.down();
        };
        const bool arrived = walk_path(
                                 thumb, hero, path, [&] { session_.step(); }, grab) &&
                             took;
        thumb.lift();
        session_.step();
        return arrived;
    }

    bool wait_for_offer(const game::GameUiController& ui, game::EN_CHECK kind, const Component* owner) {
        for (int64_t left = frames_in(kOfferWait); !offers(ui, kind, owner); --left) {
            if (left <= 0) return false;
            session_.step();
        }
        return true;
    }

    GameSession& session_;
    std::ostream& out_;
};

}  // namespace

void check_goto_options(std::span<const std::string> options) {
    parse_goto_goal(options);
}

Failure go_to_check(GameSession& session, game::EN_CHECK kind, int nth, std::ostream& out) {
    return Goer(session, out).go({kind, nth});
}

int run_goto_autoplay(GameSession& session, std::span<const std::string> options, std::ostream& out) {
    const GotoGoal goal = parse_goto_goal(options);
    if (const Failure failure = go_to_check(session, goal.kind, goal.nth, out)) {
        out << *failure << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace gb::app
