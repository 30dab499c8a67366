/*
 * Builds the tween sequences that carry the captain, the Brave and the hero aboard, across and
 * ashore. WalkerOf gives the three one common shape, so boarding and landing share their code. The
 * callbacks keep the story manager and the voyage by reference, so both must outlive the
 * sequences. Only the hero's sequences and the sailing move the story on; the captain's and the
 * Brave's just end. m_FlagCaptenShip goes up when the hero is aboard and down when the captain
 * starts to land.
 */
#include "game/story/captain_voyage.h"

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/tween/tween_system.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/story/story_manager.h"
#include "game/story/story_moves.h"
#include "game/story/story_person.h"
#include "game/world/stage_name_view.h"

namespace gb::game {
namespace {

// Seconds for each stretch. Boarding walks 1.5 + 1.5 + 1 = 4 s, and with the hold and the hero's
// extra wait the next step comes 5 s after he sets off. Landing takes 1 + 1.5 + 1.5 = 4 s.
constexpr float TO_BRIDGE = 1.5f;
constexpr float UP_GANGWAY = 1.5f;
constexpr float TO_SHIP_SIDE = 1.0f;
constexpr float HOLD_ABOARD = 0.5f;
constexpr float NEXT_AFTER_HERO = 0.5f;  // with the hold, 1 s after the hero reached the ship
constexpr float AFTER_ARRIVAL = 0.5f;
constexpr float DOWN_GANGWAY = 1.0f;
constexpr float TO_QUAY = 1.5f;
constexpr float TO_STOP = 1.5f;

// One walker as the voyage moves it: the body, the anchor it turns by, its walk flag.
struct Walker {
    gb::Object* body;
    std::function<void(bool right)> face;
    std::function<void(bool on)> move;
};

// Reads v.brave without a check, so callers must rule out a null Brave first.
Walker WalkerOf(StoryManager& sm, const CaptainVoyage& v, VoyageWalker who) {
    MainPlayerController& hero = *sm.m_Player;
    switch (who) {
    case VoyageWalker::Captain:
        return {v.captain->body(), [&v](bool right) { FacePerson(*v.captain_face, right); },
                [&v](bool on) { v.captain->MoveFlag(on); }};
    case VoyageWalker::Brave:
        return {v.brave->body(), [&v](bool right) { FacePerson(*v.brave_face, right); },
                [&v](bool on) { v.brave->MoveFlag(on); }};
    case VoyageWalker::Hero: break;
    }
    return {&hero.object(), [&hero](bool right) { hero.PUB_Face(right); },
            [&hero](bool on) { HeroMoveFlag(hero, on); }};
}

// A ship without an animator still sails; it just shows no change of heading.
void Heading(gb::Object& ship, EN_DIRECT heading) {
    if (auto* animator = ship.get_component<gb::Animator>()) animator->set_float("Direct", static_cast<float>(heading));
}

// The ship gathers speed on the first leg and slows on the last: three legs give InCubic, Linear,
// OutCubic. The first test wins, so a single leg gets InCubic.
gb::Ease LegEase(size_t leg, size_t legs) {
    if (leg == 0) return gb::Ease::InCubic;
    if (leg + 1 == legs) return gb::Ease::OutCubic;
    return gb::Ease::Linear;
}

}  // namespace

// For an absent Brave this returns without starting anything, and does not run the next step
// either.
void BoardWalker(StoryManager& sm, const CaptainVoyage& v, VoyageWalker who) {
    if (who == VoyageWalker::Brave && !v.brave) return;
    gb::TweenSystem& tweens = sm.engine().tweens();
    const Walker w = WalkerOf(sm, v, who);
    w.move(true);
    // The callbacks copy the walker, because they run long after this function has returned.
    gb::SequenceHandle walk = StorySequence(sm)
                                  .append(WalkTo(tweens, *w.body, *v.bridge, TO_BRIDGE))
                                  .append_callback([w] { w.face(true); })
                                  .append(WalkTo(tweens, *w.body, *v.ride, UP_GANGWAY))
                                  .append(WalkTo(tweens, *w.body, *v.wait, TO_SHIP_SIDE))
                                  .append_callback([w] { w.move(false); })
                                  .append_interval(HOLD_ABOARD);
    if (who != VoyageWalker::Hero) {
        walk.append_callback([w] { w.body->set_active(false); });
        return;
    }
    // The hero boards last, so his sequence alone marks the ship as manned and puts it on its
    // sailing layer.
    walk.append_callback([&sm, &v, w] {
            sm.m_FlagCaptenShip = true;
            v.ship->set_layer(StoryManager::LAYER_SHIP);
            w.body->set_active(false);
        })
        .append_interval(NEXT_AFTER_HERO)
        .append_callback([&sm] { sm.PUB_StorySeq(); });
}

void SailWaypoints(StoryManager& sm, const CaptainVoyage& v) {
    gb::TweenSystem& tweens = sm.engine().tweens();
    v.ship->set_layer(StoryManager::LAYER_SHIP);
    for (VoyageWalker who : {VoyageWalker::Captain, VoyageWalker::Brave, VoyageWalker::Hero}) {
        if (who == VoyageWalker::Brave && !v.brave) continue;
        gb::Object& body = *WalkerOf(sm, v, who).body;
        const gb::Vec3 side = v.landing_wait->position();
        // The walkers, hidden since boarding, are moved ahead to the landing side, so LandWalker
        // starts them from there. Each keeps its own z.
        body.set_position({side.x, side.y, body.position().z});
    }
    sm.SetCameraFollow(v.ship);
    gb::SequenceHandle sail = StorySequence(sm);
    for (size_t i = 0; i < v.legs.size(); ++i) {
        const VoyageLeg leg = v.legs[i];
        // The heading changes as its leg begins, not when the sequence is built. With no legs the
        // ship stays put and only the arrival part below runs.
        sail.append_callback([&v, leg] { Heading(*v.ship, leg.heading); })
            .append(WalkTo(tweens, *v.ship, *leg.waypoint, leg.seconds).ease(LegEase(i, v.legs.size())));
    }
    sail.append_callback([&v] { Heading(*v.ship, v.arrival_heading); })
        .append_interval(AFTER_ARRIVAL)
        .append_callback([&sm] { sm.PUB_StorySeq(); });
}

// The ship is in: the banner greets the island now stored, and everyone turns to the quay.
void BringShipIn(StoryManager& sm, const CaptainVoyage& v) {
    v.ship->set_layer(StoryManager::LAYER_DEFAULT);
    if (sm.m_IslandBanner) {
        sm.m_IslandBanner->PUB_ClearAreaidx();
        sm.m_IslandBanner->PUB_IslandShow(sm.m_GameUiController->m_EN_ISLANDNUM, true, false);
    }
    sm.m_FlagCaptenShip = false;
    sm.SetCameraFollow(v.landing_bridge);
    for (VoyageWalker who : {VoyageWalker::Captain, VoyageWalker::Brave, VoyageWalker::Hero})
        if (who != VoyageWalker::Brave || v.brave) WalkerOf(sm, v, who).face(false);
}

// The captain must land first, since his turn brings the ship in. `arrived` is used for the hero
// alone and dropped for the others.
void LandWalker(StoryManager& sm, const CaptainVoyage& v, VoyageWalker who, std::function<void()> arrived) {
    if (who == VoyageWalker::Brave && !v.brave) return;
    if (who == VoyageWalker::Captain) BringShipIn(sm, v);
    gb::TweenSystem& tweens = sm.engine().tweens();
    const Walker w = WalkerOf(sm, v, who);
    const bool hero = who == VoyageWalker::Hero;
    gb::Object* stop = hero ? v.hero_stop : (who == VoyageWalker::Captain ? v.captain_stop : v.brave_stop);
    w.body->set_active(true);
    w.move(true);
    gb::SequenceHandle walk = StorySequence(sm).append(WalkTo(tweens, *w.body, *v.landing_ride, DOWN_GANGWAY));
    // Everyone was turned left when the ship came in. The captain and the Brave turn right at the
    // gangway's end and left again at their stops; the hero keeps his facing until the end.
    if (!hero) walk.append_callback([w] { w.face(true); });
    walk.append(WalkTo(tweens, *w.body, *v.landing_bridge, TO_QUAY)).append(WalkTo(tweens, *w.body, *stop, TO_STOP));
    if (!hero) {
        walk.append_callback([w] {
            w.face(false);
            w.move(false);
        });
        return;
    }
    // `arrived` moves into the callback, which outlives this call; it may be empty. The camera
    // damping returns to its default before the chapter goes on.
    walk.append_callback([&sm, &v, w, arrived = std::move(arrived)] {
        w.face(v.hero_faces_right_at_end);
        w.move(false);
        sm.SetCameraDamping(StoryManager::DEF_DAMPING);
        if (arrived) arrived();
    });
}

}  // namespace gb::game
