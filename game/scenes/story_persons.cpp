#include "game/scenes/story_persons.h"

#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/story/story_manager.h"
#include "game/world/pepole_controller.h"
#include "game/story/story_start_senser.h"

namespace gb::game {
namespace {

struct StoryPersonLinks {
    GameUiController* ui;
    MessageManager* bubble;
};

constexpr const char* PERSON_LAYER = "Character";  // the hero's, so the two sort by their feet
constexpr float ART_SCALE = 0.5f;                  // under the facing scale of 2: 16 art pixels a unit
constexpr gb::Vec2 TALK_REACH{1.5f, 1.5f};         // the hero's feet within this box start the talk
constexpr int SENSOR_LAYER = 0;
constexpr gb::Vec3 NECK{0.0f, 11.0f / 16.0f, 0.0f};
// The speech anchor stands over the head, so the bubble and the camera keep the face in view.
constexpr float ANCHOR_HEIGHT = 20.0f / 16.0f;

void Sprite(gb::Engine& engine, gb::Object& art, const char* name, std::string sprite, gb::Vec3 at, int order) {
    gb::Object& part = engine.create_object(name, &art);
    part.set_local_position(at);
    auto& renderer = part.add_component<gb::SpriteRenderer>(std::move(sprite));
    renderer.set_sorting_layer(PERSON_LAYER);
    renderer.set_sorting_order(order);
}


constexpr float REACH_RADIUS = 1.2f;  // under the facing scale of 2, as the townspeople's
constexpr gb::Vec3 MARKER_AT{0.0f, 1.7f, 0.0f};
constexpr const char* OWN_LINE = "CP01_4_4";  // what he says when nobody has given him a line

// Who a story person is to the check button: his kind, his name plate and his own line.
struct TalkIdentity {
    EN_CHECK type;
    std::string_view name_key;
    const char* line;
};

constexpr TalkIdentity BRAVE_TALK{EN_CHECK::YUSYA, BRAVE_NAME_KEY, OWN_LINE};
// The captain at his post asks where to sail; the ferry turns his offer on and off.
constexpr TalkIdentity CAPTAIN_TALK{EN_CHECK::TALK, "MAP_ID07_NAME_PP01", "SPECIALPP_CAPTEN_SHIPMOVE"};

struct PersonLook {
    std::string_view name, anchor, senser, body, head;
    bool senser_on_anchor;  // the captain's anchor carries his sensor, the Brave's stands beside
    const TalkIdentity* talk;  // talked to with the check button, as whom; null for no one
};

// The townsperson part sits on the speech anchor, which carries the facing scale it turns.
PepoleController& Townsperson(gb::Engine& engine, gb::Object& person, gb::Object& anchor, gb::Object& art,
                              StoryStartSenser& senser, const StoryPersonLinks& links, const TalkIdentity& who) {
    anchor.add_component<gb::Rigidbody2D>(gb::BodyType::Kinematic);
    anchor.add_component<gb::CircleCollider2D>(REACH_RADIUS).set_trigger(true);
    auto& talk = anchor.add_component<PepoleController>();
    talk.m_Type = who.type;
    talk.m_PName = std::string(who.name_key);
    talk.m_pep = {{who.line, EN_FACE_MODE::NORMAL}};
    talk.m_pep_SPECIALMES_MULTI = who.line;
    talk.m_NOCHANGE_Face = true;  // his own head art, not a face set's
    talk.m_Sort = person.get_component<gb::SortingGroup>();
    talk.m_StorySen = &senser;
    talk.m_GameUiController = links.ui;
    talk.m_MesMng = links.bubble;
    gb::Object& marker = engine.create_object("Fukidasi", &art);
    marker.set_local_position(MARKER_AT);
    marker.add_component<gb::SpriteRenderer>("people/marker/bubble").set_sorting_layer(PERSON_LAYER);
    talk.m_Fukidasi = &marker;
    return talk;
}

// Root at the feet; the speech anchor over the head carries the facing scale and the art;
// the sensor around the feet.
void BuildPersonOn(gb::Engine& engine, const PersonLook& look, gb::Object& person, const StoryPersonLinks& links) {
    person.add_component<gb::SortingGroup>().set_sorting_layer(PERSON_LAYER);
    gb::Object& anchor = engine.create_object(std::string(look.anchor), &person);
    anchor.set_local_position({0.0f, ANCHOR_HEIGHT, 0.0f});
    anchor.set_local_scale(StoryManager::LeftLook);
    gb::Object& art = engine.create_object("Art", &anchor);
    art.set_local_position({0.0f, -ANCHOR_HEIGHT / StoryManager::LeftLook.y, 0.0f});
    art.set_local_scale({ART_SCALE, ART_SCALE, 1.0f});
    Sprite(engine, art, "Body", std::string(look.body), {}, 0);
    Sprite(engine, art, "Head", std::string(look.head), NECK, 1);

    if (look.senser.empty()) return;
    gb::Object& sensor = engine.create_object(std::string(look.senser), look.senser_on_anchor ? &anchor : &person);
    sensor.set_layer(SENSOR_LAYER);
    sensor.add_component<gb::BoxCollider2D>(TALK_REACH).set_trigger(true);
    auto& senser = sensor.add_component<StoryStartSenser>();
    senser.m_kindStoryProgress = StoryStartSenser::EN_KIND_STORYPROGRESS::STORYSENSOR_TRIGGER;
    if (look.talk) Townsperson(engine, person, anchor, art, senser, links, *look.talk);
}

void BuildPerson(gb::Engine& engine, const PersonLook& look, const gb::Object& start, const StoryPersonLinks& links) {
    gb::Object& person = engine.create_object(std::string(look.name));
    person.set_position(start.position());
    BuildPersonOn(engine, look, person, links);
}

}  // namespace

void BuildStoryPersons(gb::Engine& engine, gb::Object* island, GameUiController& ui, MessageManager* bubble) {
    if (!island) return;
    const StoryPersonLinks links{&ui, bubble};
    const PersonLook people[] = {
        {BRAVE, BRAVE_ANCHOR, BRAVE_SENSER, "people/brave/body", "people/brave/head", false, &BRAVE_TALK},
        {CAPTAIN, CAPTAIN_ANCHOR, CAPTAIN_SENSER, "people/captain/body", "people/captain/head", true, nullptr},
    };
    const std::string_view starts[] = {BRAVE_START, CAPTAIN_START};
    for (size_t i = 0; i < std::size(people); ++i) {
        const gb::Object* start = island->find_descendant(starts[i]);
        if (!start) {
            gb::log::error("the island's map has no " + std::string(starts[i]) + ": " + std::string(people[i].name) +
                           " is left out");
            continue;
        }
        BuildPerson(engine, people[i], *start, links);
    }
}

gb::Object& BuildStoryFigure(gb::Engine& engine, std::string_view name, gb::Vec3 at, std::string_view body,
                             std::string_view head) {
    gb::Object& figure = engine.create_object(std::string(name));
    figure.set_position(at);
    BuildPersonOn(engine, {name, FIGURE_LOOK, "", body, head, false, nullptr}, figure, {});
    return figure;
}

PepoleController* GiveCaptainHisTalk(gb::Engine& engine, GameUiController& ui, MessageManager* bubble) {
    gb::Object* captain = engine.find(CAPTAIN);
    gb::Object* anchor = captain ? captain->find_descendant(CAPTAIN_ANCHOR) : nullptr;
    gb::Object* art = anchor ? anchor->find_descendant("Art") : nullptr;
    gb::Object* sensor = anchor ? anchor->find_descendant(CAPTAIN_SENSER) : nullptr;
    StoryStartSenser* senser = sensor ? sensor->get_component<StoryStartSenser>() : nullptr;
    if (!art || !senser) return nullptr;
    if (auto* talk = anchor->get_component<PepoleController>()) return talk;
    return &Townsperson(engine, *captain, *anchor, *art, *senser, {&ui, bubble}, CAPTAIN_TALK);
}

}  // namespace gb::game
