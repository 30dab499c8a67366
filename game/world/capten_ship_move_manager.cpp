/*
 * Runs the captain's ferry between the quays. Bind must come first: it finds the scene objects by
 * names built from the tables below and exposes the entry points by name. PUB_CaptenRest sets
 * captain and ship at the current quay, and PUB_CaptenShipMove turns the chosen button into a
 * route. It then queues one tween sequence through Board, Sail, Land and Arrive, whose callbacks
 * run later and record the stage in m_CntSequence. Quay numbers index the tables, so the tables
 * must keep the same order.
 */
#include "game/world/capten_ship_move_manager.h"

#include <span>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "game/field/fish_maker_manager.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/save_keys.h"
#include "game/story/story_manager.h"
#include "game/story/story_voyage.h"
#include "game/story/story_walker.h"
#include "game/world/pepole_controller.h"
#include "game/world/stage_name_view.h"

namespace gb::game {
namespace {

using D = EN_DIRECT;
using I = EN_ISLANDNUM;

constexpr float IDOUTIME = 0.45f;
constexpr float IDOUTIME_LOW = 0.3f;
// Camera damping put back after the landing; Board switches to NONE_DAMPING for the voyage.
constexpr float DEF_DAMPING = 0.5f;
constexpr float START_DELAY = 1.0f;    // the captain's line before anyone moves
constexpr float ARRIVED_PAUSE = 0.5f;  // the banner shows before the walk off
constexpr float MESOFF_DELAY = 1.0f;   // the arrival line stays before the controls return

// The position in this list is the quay number. The names are also the prefixes of the scene
// objects that Bind looks up, so they must match the scene's spelling.
constexpr std::array<std::string_view, CaptenShipMoveManager::QUAYS> QUAY_MAPS{"FIRSTISLAND", "Cossack",
                                                                               "DADAN", "THE_PADOC"};
constexpr std::array<I, CaptenShipMoveManager::QUAYS> QUAY_ISLANDS{I::FIRSTISLAND, I::Cossack, I::DADAN,
                                                                   I::THE_PADOC};

// By quay, then destination in the order the captain offers them.
constexpr CaptenShipMoveManager::Route ROUTES[] = {
    {I::FIRSTISLAND,
     I::Cossack,
     5,
     {{{D::Migi, 0.5f}, {D::Ue, 1.0f}, {D::Migi, 1.0f}, {D::Ue, 1.0f}, {D::Hidari, 0.25f}}}},
    {I::FIRSTISLAND,
     I::DADAN,
     5,
     {{{D::MigiSita, 0.5f}, {D::Migi, 1.0f}, {D::MigiSita, 0.25f}, {D::Migi, 1.0f}, {D::Sita, 1.0f}}}},
    {I::FIRSTISLAND,
     I::THE_PADOC,
     7,
     {{{D::MigiSita, 0.5f},
       {D::Migi, 1.0f},
       {D::MigiSita, 0.25f},
       {D::Migi, 1.0f},
       {D::MigiSita, 1.0f},
       {D::Sita, 1.5f},
       {D::Migi, 0.25f}}}},
    {I::Cossack,
     I::FIRSTISLAND,
     5,
     {{{D::Migi, 0.25f}, {D::Sita, 1.0f}, {D::Hidari, 1.0f}, {D::Sita, 1.0f}, {D::Hidari, 0.5f}}}},
    {I::Cossack, I::DADAN, 2, {{{D::MigiSita, 1.5f}, {D::Sita, 1.5f}}}},
    {I::Cossack,
     I::THE_PADOC,
     5,
     {{{D::MigiSita, 1.0f}, {D::Sita, 1.0f}, {D::MigiSita, 1.0f}, {D::Sita, 1.0f}, {D::Migi, 0.25f}}}},
    {I::DADAN,
     I::FIRSTISLAND,
     5,
     {{{D::Ue, 1.0f}, {D::Hidari, 1.0f}, {D::HidariUe, 0.25f}, {D::Hidari, 1.0f}, {D::HidariUe, 0.5f}}}},
    {I::DADAN, I::Cossack, 2, {{{D::Ue, 1.5f}, {D::HidariUe, 1.5f}}}},
    {I::DADAN, I::THE_PADOC, 3, {{{D::Migi, 1.0f}, {D::Sita, 1.5f}, {D::Migi, 0.25f}}}},
    {I::THE_PADOC,
     I::FIRSTISLAND,
     7,
     {{{D::Hidari, 0.25f},
       {D::Ue, 1.5f},
       {D::HidariUe, 1.0f},
       {D::Hidari, 1.0f},
       {D::HidariUe, 0.25f},
       {D::Hidari, 1.0f},
       {D::HidariUe, 0.5f}}}},
    {I::THE_PADOC,
     I::Cossack,
     5,
     {{{D::Hidari, 0.25f}, {D::Ue, 1.5f}, {D::HidariUe, 1.0f}, {D::Ue, 0.5f}, {D::HidariUe, 1.5f}}}},
    {I::THE_PADOC, I::DADAN, 3, {{{D::Hidari, 0.25f}, {D::Ue, 1.5f}, {D::Hidari, 0.5f}}}},
};
// Checks the number of routes only. Their order matters as much, because RouteOf computes an index
// instead of searching.
static_assert(std::size(ROUTES) == CaptenShipMoveManager::QUAYS * CaptenShipMoveManager::DESTINATIONS);

// Index of THE_PADOC in the two quay lists; it has to follow if they are reordered.
constexpr int32_t PADOC_QUAY = 3;

// The heading the ship shows at rest: up at every berth but THE_PADOC's, which faces left.
EN_DIRECT DirectLast(int32_t quay) {
    return quay == PADOC_QUAY ? D::Hidari : D::Ue;
}

}  // namespace

// Gives the quay that serves an island, or nothing if none does.
std::optional<int32_t> CaptenShipMoveManager::QuayOf(EN_ISLANDNUM last) {
    // MITURIN shares quay 2 with DADAN, so IslandOfQuay does not lead back to it: it returns DADAN
    // for that quay.
    if (last == I::MITURIN) return 2;
    for (int32_t quay = 0; quay < QUAYS; ++quay)
        if (QUAY_ISLANDS[quay] == last) return quay;
    return std::nullopt;
}

// The quay must be within 0 to QUAYS - 1; the index is not checked, here or in QuayMap.
EN_ISLANDNUM CaptenShipMoveManager::IslandOfQuay(int32_t quay) {
    return QUAY_ISLANDS[quay];
}

std::string_view CaptenShipMoveManager::QuayMap(int32_t quay) {
    return QUAY_MAPS[quay];
}

// Searches the quay's own block of routes. No route ends where it begins, so asking for the quay's
// own island gives nothing, as does asking for MITURIN.
std::optional<int32_t> CaptenShipMoveManager::DestinationOf(int32_t quay, EN_ISLANDNUM island) {
    for (int32_t destination = 0; destination < DESTINATIONS; ++destination)
        if (RouteOf(quay, destination).to == island) return destination;
    return std::nullopt;
}

const CaptenShipMoveManager::Route& CaptenShipMoveManager::RouteOf(int32_t quay, int32_t destination) {
    // Quay 1 (Cossack) with destination 2 gives 1 * 3 + 2 = 5, the route to THE_PADOC.
    return ROUTES[quay * DESTINATIONS + destination];
}

// Quay 1 with "ShipBerth" gives "Cossack_ShipBerth".
std::string CaptenShipMoveManager::QuayPoint(int32_t quay, std::string_view point) {
    return std::string(QUAY_MAPS[quay]) + "_" + std::string(point);
}

// The route from Cossack to THE_PADOC gives "Cossack_ShipRoute_THE_PADOC". Both ends are in the
// quay list, so the optionals always hold a value here.
std::string CaptenShipMoveManager::RouteName(const Route& route) {
    return QuayPoint(*QuayOf(route.from), "ShipRoute_") + std::string(QUAY_MAPS[*QuayOf(route.to)]);
}

bool CaptenShipMoveManager::Quay::complete() const {
    return m_BridgePos && m_RidePos && m_ShipWaitPos && m_StopPos_Player && m_StopPos_Capten &&
           m_CaptenRestPos && m_ShipBerth;
}

gb::Object* CaptenShipMoveManager::Need(gb::Engine& engine, const std::string& name) {
    gb::Object* found = engine.find(name);
    if (!found) {
        gb::log::error("the ferry: the scene has no " + name);
        // The search carries on after a failure, so one Bind logs every missing name, while
        // m_Bound stays false and bars the captain's rest and the voyages.
        m_Bound = false;
    }
    return found;
}

// Keeps the address of `story`, which must therefore outlive this component's use of it. The
// captain's talk is not made here but at the first call of CaptenTalk.
void CaptenShipMoveManager::Bind(StoryManager& story, std::function<PepoleController*()> captainTalk) {
    gb::Engine& engine = this->engine();
    m_StoryManager = &story;
    m_CaptenTalkMaker = std::move(captainTalk);
    // Has to be set before the first Need, which clears it when an object is missing.
    m_Bound = true;
    m_CP1_7_Capten = Need(engine, "m_CP1_7_Capten");
    m_CaptenFacing = Need(engine, "m_CP1_7_CaptenCamera");
    m_CaptenShip = Need(engine, "m_CaptenShip");
    for (int32_t q = 0; q < QUAYS; ++q) {
        Quay& quay = m_Quays[q];
        quay.m_BridgePos = Need(engine, QuayPoint(q, "Quay_BridgePos"));
        quay.m_RidePos = Need(engine, QuayPoint(q, "Quay_RidePos"));
        quay.m_ShipWaitPos = Need(engine, QuayPoint(q, "Quay_ShipWaitPos"));
        quay.m_StopPos_Player = Need(engine, QuayPoint(q, "Quay_StopPos_Player"));
        quay.m_StopPos_Capten = Need(engine, QuayPoint(q, "Quay_StopPos_Capten"));
        quay.m_CaptenRestPos = Need(engine, QuayPoint(q, "CaptenRestPos"));
        quay.m_ShipBerth = Need(engine, QuayPoint(q, "ShipBerth"));
    }
    // Slot r matches ROUTES[r], so Sail can find the points with the same index that RouteOf uses.
    // The leg points are looked up by path, such as "Cossack_ShipRoute_DADAN/0" and "/1" for that
    // route's two legs.
    for (size_t r = 0; r < std::size(ROUTES); ++r) {
        const std::string name = RouteName(ROUTES[r]);
        for (int32_t leg = 0; leg < ROUTES[r].legs; ++leg)
            m_ShipMovePos[r][leg] = Need(engine, name + "/" + std::to_string(leg));
    }
    bind_method_int("PUB_CaptenTalk", [this](int paid) { PUB_CaptenTalk(paid != 0); });
    bind_method_int("PUB_CaptenShipMove", [this](int button) { PUB_CaptenShipMove(button); });
    bind_method("PUB_CaptenRest", [this] { PUB_CaptenRest(); });
}

void CaptenShipMoveManager::PUB_CaptenTalk(bool FlagRes) {
    if (!CaptenTalk()) return;
    m_CaptenPepole->PUB_SpecialMessage(FlagRes ? EN_STR_KEY_MES_SPECIAL::SPECIALPP_SHIPMOVE
                                               : EN_STR_KEY_MES_SPECIAL::SPECIALPP_SHIPMOVE_NGMONEY);
}

PepoleController* CaptenShipMoveManager::CaptenTalk() {
    // Made once and then reused; if the maker returns null, the next call tries again.
    if (!m_CaptenPepole && m_CaptenTalkMaker) m_CaptenPepole = m_CaptenTalkMaker();
    return m_CaptenPepole;
}

bool CaptenShipMoveManager::HasOwnShip() const {
    return Common::Get_SlotInt(Common::KEY_IMPORTANT_GETSHIP, 0) != 0;
}

// Does nothing once the player has a ship of their own. An island without a quay falls back to
// THE_PADOC's, for the position and the headings alike.
void CaptenShipMoveManager::PUB_CaptenRest() {
    if (!m_Bound || HasOwnShip()) return;
    // This call also fills m_CaptenPepole, which the last lines of the method use unchecked.
    if (!CaptenTalk()) {
        gb::log::error("the ferry: the captain cannot be talked to");
        return;
    }
    GameUiController& ui = *m_StoryManager->m_GameUiController;
    const std::optional<int32_t> quay = QuayOf(ui.PUB_GetKEY_STORY_OLDMAP());
    const Quay& at = m_Quays[quay.value_or(PADOC_QUAY)];
    m_CP1_7_Capten->set_active(true);
    m_CP1_7_Capten->set_position(at.m_CaptenRestPos->position());
    StoryWalker::Person(*m_CP1_7_Capten, *m_CaptenFacing).Face(quay.value_or(PADOC_QUAY) == PADOC_QUAY);
    m_CaptenShip->set_active(true);
    m_CaptenShip->set_position(at.m_ShipBerth->position());
    SetShipHeading(*m_CaptenShip, DirectLast(quay.value_or(PADOC_QUAY)));
    m_CaptenPepole->PUB_SetFlag_m_SpecialMes(true);
    m_CaptenPepole->PUB_SetFlag_SelectMes(true);
    m_CaptenPepole->PUB_SetSelectMesNum_Multi(PepoleController::CAPTAIN_SPECIALMES_MULTI);
}

// Checks the choice, then queues the whole voyage at once; the steps themselves run later, as the
// sequence plays.
void CaptenShipMoveManager::PUB_CaptenShipMove(int32_t selectbutton) {
    GameUiController& ui = *m_StoryManager->m_GameUiController;
    // The destination buttons must follow the order of EN_ISLANDNUM: the button two after
    // FIRSTISLAND gives island number 2.
    const auto island =
        static_cast<EN_ISLANDNUM>(selectbutton - static_cast<int32_t>(EN_SELECTBUTTON::FIRSTISLAND));
    const std::optional<int32_t> from = QuayOf(ui.PUB_GetKEY_STORY_OLDMAP());
    const std::optional<int32_t> to = from ? DestinationOf(*from, island) : std::nullopt;
    // Tested before any state changes, so a refused call leaves the map and the fish makers alone
    // and only returns the fare and the controls.
    if (!m_Bound || !CaptenTalk() || !from || !to || m_CntSequence != SEQ_IDLE) {
        // The offer never shows such a button; the fare goes back rather than being lost.
        gb::log::warning("the ferry: no voyage for button " + std::to_string(selectbutton));
        ui.PUB_UPDGold(FARE);
        ui.PUB_ChangeJoystick(true);
        return;
    }
    // Sail reads both indices while it is being queued, so they must be set before it is called.
    m_idxnowmap = *from;
    m_idxnextmap = *to;
    if (ui.m_FishMakerManager) ui.m_FishMakerManager->PUB_Set_ShipMoveFlag(true);
    ui.PUB_UPDMoveMap(island, false);
    const Route& route = RouteOf(*from, *to);
    // DestinationOf matched this island to a route's end, and every route ends at a quay island,
    // so QuayOf has a value here and below.
    const Quay& arrival = m_Quays[*QuayOf(island)];
    gb::TweenSystem& tweens = engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(object());
    sequence.append_interval(START_DELAY);
    Board(sequence, m_Quays[*from]);
    Sail(sequence, route, island);
    Land(sequence, arrival, *QuayOf(island) == PADOC_QUAY);
    Arrive(sequence, arrival);
}

// Both blocks stay on for the whole voyage, until Arrive lifts them.
void CaptenShipMoveManager::TakeControls() {
    m_CaptenPepole->PUB_FukidasiActive(false);
    m_CaptenPepole->PUB_Set_NameBlock(true);
    m_CaptenPepole->PUB_Set_FukidasiBlock(true);
}

// Queues the captain's boarding and then the hero's, along the same path.
void CaptenShipMoveManager::Board(gb::SequenceHandle& sequence, const Quay& quay) {
    StoryManager& sm = *m_StoryManager;
    const StoryWalker captain = StoryWalker::Person(*m_CP1_7_Capten, *m_CaptenFacing);
    const StoryWalker hero = StoryWalker::Hero(*sm.m_Player);
    // Compares addresses, so `quay` must refer to an element of m_Quays and not to a copy.
    const bool padoc = &quay == &m_Quays[PADOC_QUAY];
    // The walker is captured by value because the callback runs after Board has returned and its
    // locals are gone.
    sequence.append_callback([this, &sm, captain] {
        m_CntSequence = SEQ_RIDEONSHIP;
        TakeControls();
        m_CaptenPepole->PUB_Exit(false, false);
        m_CaptenPepole->PUB_FlagAct(true);
        sm.Set_StorySeqBtn(true);
        sm.Change_Joystick(false);
        sm.SetCameraDamping(StoryManager::NONE_DAMPING);
        captain.Face(false);
    });
    gb::TweenSystem& tweens = engine().tweens();
    BoardingPath path{quay.m_BridgePos, quay.m_RidePos, quay.m_ShipWaitPos, IDOUTIME, IDOUTIME, IDOUTIME_LOW};
    path.right_from_bridge = !padoc;
    AppendBoarding(tweens, sequence, captain, path, nullptr);
    sequence.append_callback([hero] { hero.Face(false); });
    // The flag set with the hero's boarding stays up through the sailing; Land clears it.
    AppendBoarding(tweens, sequence, hero, path, [&sm] { sm.m_FlagCaptenShip = true; });
}

void CaptenShipMoveManager::Sail(gb::SequenceHandle& sequence, const Route& route, EN_ISLANDNUM arrival) {
    StoryManager& sm = *m_StoryManager;
    // The same index as RouteOf, so the points belong to the route passed in.
    const auto& ends = m_ShipMovePos[m_idxnowmap * DESTINATIONS + m_idxnextmap];
    // Only the first route.legs entries are filled and passed on: Cossack to DADAN uses two, of
    // 1.5 s each. The array ends with this method, so the span must not be kept beyond the call.
    std::array<VoyageLeg, MAX_LEGS> legs{};
    for (int32_t i = 0; i < route.legs; ++i)
        legs[i] = {ends[i], route.table[i].direct, route.table[i].seconds};
    gb::Object* last = ends[route.legs - 1];
    // Captain and hero are put at the end of the last leg as the sailing begins, while the camera
    // follows the ship instead of them.
    sequence.append_callback([this, &sm, last] {
        m_CntSequence = SEQ_MOVESHIP;
        m_CaptenShip->set_active(true);
        m_CaptenShip->set_layer(StoryManager::LAYER_SHIP);
        m_CP1_7_Capten->set_position(last->position());
        sm.m_Player->object().set_position(last->position());
        sm.SetCameraFollow(m_CaptenShip);
    });
    const int32_t quay = *QuayOf(arrival);
    // The final heading is the berth's, not the last leg's: the routes to THE_PADOC end on a Migi
    // leg, yet the ship comes to rest at Hidari.
    AppendSailing(engine().tweens(), sequence, *m_CaptenShip, std::span(legs.data(), route.legs),
                  DirectLast(quay), gb::Ease::InOutSine);
    sequence.append_callback([&sm, arrival] {
        if (sm.m_IslandBanner) sm.m_IslandBanner->PUB_IslandShow(arrival, false, false);
    });
    sequence.append_interval(ARRIVED_PAUSE);
}

// Mirrors Board: the captain lands first, then the hero, with the short step at the start instead
// of the end. leftQuay is true only for THE_PADOC.
void CaptenShipMoveManager::Land(gb::SequenceHandle& sequence, const Quay& quay, bool leftQuay) {
    StoryManager& sm = *m_StoryManager;
    const StoryWalker captain = StoryWalker::Person(*m_CP1_7_Capten, *m_CaptenFacing);
    const StoryWalker hero = StoryWalker::Hero(*sm.m_Player);
    // `quay` is captured by reference, which holds because it is an element of the member m_Quays;
    // a temporary would be gone by the time this runs.
    sequence.append_callback([this, &sm, &quay, captain, leftQuay] {
        m_CntSequence = SEQ_RIDEOFFSHIP;
        sm.m_FlagCaptenShip = false;
        sm.SetCameraFollow(quay.m_BridgePos);
        captain.Face(leftQuay);
    });
    gb::TweenSystem& tweens = engine().tweens();
    AppendLanding(tweens, sequence, captain,
                  {quay.m_RidePos, quay.m_BridgePos, quay.m_StopPos_Capten, IDOUTIME_LOW, IDOUTIME, IDOUTIME},
                  {true, leftQuay});
    sequence.append_callback([hero, leftQuay] { hero.Face(leftQuay); });
    AppendLanding(tweens, sequence, hero,
                  {quay.m_RidePos, quay.m_BridgePos, quay.m_StopPos_Player, IDOUTIME_LOW, IDOUTIME, IDOUTIME},
                  {leftQuay, !leftQuay});
    sequence.append_callback([&sm] { sm.SetCameraDamping(DEF_DAMPING); });
}

// Ends the voyage in two steps: the captain's arrival line with the camera on him, then,
// MESOFF_DELAY later, the return of camera and controls to the hero.
void CaptenShipMoveManager::Arrive(gb::SequenceHandle& sequence, const Quay& quay) {
    StoryManager& sm = *m_StoryManager;
    sequence.append_callback([this, &sm] {
        m_CntSequence = SEQ_FIN;
        // Undoes the blocks of TakeControls before the captain is given his line.
        m_CaptenPepole->PUB_Set_NameBlock(false);
        m_CaptenPepole->PUB_Set_FukidasiBlock(false);
        m_CaptenPepole->PUB_FlagAct(false);
        sm.SetCameraFollow(m_CP1_7_Capten);
        m_CaptenPepole->PUB_SpecialMessage(EN_STR_KEY_MES_SPECIAL::SPECIALPP_SHIPMOVEFIN);
    });
    sequence.append_interval(MESOFF_DELAY);
    sequence.append_callback([this, &sm, &quay] {
        sm.SetCameraFollow(&sm.m_Player->object());
        m_CaptenPepole->PUB_Exit(false, true);
        // The same spot where PUB_CaptenRest places him at this quay.
        m_CP1_7_Capten->set_position(quay.m_CaptenRestPos->position());
        sm.Change_Joystick(true);
        sm.Set_StorySeqBtn(false);
        // PUB_CaptenShipMove accepts a new voyage only in this state, so it is set last, after
        // everything else has been handed back.
        m_CntSequence = SEQ_IDLE;
    });
}

}  // namespace gb::game
