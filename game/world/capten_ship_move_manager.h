#pragma once
// The captain's ferry between the four quay islands: for a paid fare the captain and then the
// hero walk aboard, the ship sails the route's legs to the chosen island with the camera on it,
// the two walk off, and the captain says they have arrived. The whole voyage is one sequence on
// this object; the player has no control meanwhile.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "game/foundation/common.h"
#include "game/story/story_enums.h"

namespace gb {
class Engine;
class Object;
class SequenceHandle;
}  // namespace gb

namespace gb::game {

class PepoleController;
class StoryManager;

class CaptenShipMoveManager : public gb::Component {
public:
    static constexpr int32_t QUAYS = 4;
    static constexpr int32_t DESTINATIONS = 3;
    static constexpr int32_t MAX_LEGS = 7;
    static constexpr int32_t FARE = 30;

    CaptenShipMoveManager() : gb::Component("CaptenShipMoveManager") {}

    enum Step : int32_t {
        SEQ_RIDEONSHIP = 0,
        SEQ_MOVESHIP = 1,
        SEQ_RIDEOFFSHIP = 2,
        SEQ_FIN = 3,
        SEQ_IDLE = 4
    };

    // One leg of a route as the route table gives it.
    struct Leg {
        EN_DIRECT direct;
        float seconds;
    };
    struct Route {
        EN_ISLANDNUM from, to;
        int32_t legs;
        std::array<Leg, MAX_LEGS> table;
    };

    // The quay a last island sails from: MITURIN shares DADAN's, and islands without a quay have none.
    static std::optional<int32_t> QuayOf(EN_ISLANDNUM last);
    static EN_ISLANDNUM IslandOfQuay(int32_t quay);
    static std::string_view QuayMap(int32_t quay);
    // The island's place among the three the captain offers at the quay.
    static std::optional<int32_t> DestinationOf(int32_t quay, EN_ISLANDNUM island);
    static const Route& RouteOf(int32_t quay, int32_t destination);
    // The quay's points the walkers stop at: on walkable ground.
    static constexpr std::array<std::string_view, 3> STOP_POINTS{"Quay_StopPos_Player", "Quay_StopPos_Capten",
                                                                 "CaptenRestPos"};
    static constexpr std::array<std::string_view, 4> SHIP_POINTS{"Quay_BridgePos", "Quay_RidePos",
                                                                 "Quay_ShipWaitPos", "ShipBerth"};
    // The map objects of a quay and of a route ("<FROM>_ShipRoute_<TO>", children "0", "1", ...).
    static std::string QuayPoint(int32_t quay, std::string_view point);
    static std::string RouteName(const Route& route);

    // Finds the captain, his ship, the quays and the routes in the scene; reports what is missing.
    // `captainTalk` makes the captain a townsperson when he first takes his post.
    void Bind(StoryManager& story, std::function<PepoleController*()> captainTalk);

    // The fare paid (FlagRes) or refused: the captain's line.
    void PUB_CaptenTalk(bool FlagRes);
    // Starts the voyage to the island of the button (`EN_SELECTBUTTON` FIRSTISLAND .. THE_PADOC).
    void PUB_CaptenShipMove(int32_t selectbutton);
    // The captain stands at his rest spot on the last island's quay, his ship at its berth, and
    // offers his voyages, while the hero has no ship of his own.
    void PUB_CaptenRest();
    // His townsperson part, made the first time a voyage, his post or the story needs it.
    PepoleController* CaptenTalk();

    int32_t m_CntSequence = SEQ_IDLE;
    int32_t m_idxnowmap = 0;
    int32_t m_idxnextmap = 0;

private:
    struct Quay {
        gb::Object* m_BridgePos = nullptr;
        gb::Object* m_RidePos = nullptr;
        gb::Object* m_ShipWaitPos = nullptr;
        gb::Object* m_StopPos_Player = nullptr;
        gb::Object* m_StopPos_Capten = nullptr;
        gb::Object* m_CaptenRestPos = nullptr;
        gb::Object* m_ShipBerth = nullptr;
        bool complete() const;
    };

    gb::Object* Need(gb::Engine& engine, const std::string& name);
    void Board(gb::SequenceHandle& sequence, const Quay& quay);
    void Sail(gb::SequenceHandle& sequence, const Route& route, EN_ISLANDNUM arrival);
    void Land(gb::SequenceHandle& sequence, const Quay& quay, bool leftQuay);
    void Arrive(gb::SequenceHandle& sequence, const Quay& quay);
    void TakeControls();
    bool HasOwnShip() const;

    StoryManager* m_StoryManager = nullptr;
    gb::Object* m_CP1_7_Capten = nullptr;
    gb::Object* m_CaptenFacing = nullptr;        // the captain's speech anchor, which carries his look
    PepoleController* m_CaptenPepole = nullptr;  // from his first post on
    std::function<PepoleController*()> m_CaptenTalkMaker;
    gb::Object* m_CaptenShip = nullptr;
    std::array<Quay, QUAYS> m_Quays{};
    std::array<std::array<gb::Object*, MAX_LEGS>, QUAYS * DESTINATIONS> m_ShipMovePos{};
    bool m_Bound = false;
};

}  // namespace gb::game
