/*
 * Turns map objects of the townsperson class into working people. Person checks the name key, the
 * kind and the lines before it adds anything to the object, so a rejected one gets no components
 * here. Body then assembles the scaled root, the reach trigger, the sprites and the animators, and
 * Person copies the remaining properties into the controller. People and problems gather in one
 * result.
 */
#include "game/world/townspeople_builder.h"

#include <sstream>

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world/map_object_properties.h"
#include "game/field/character_part.h"
#include "game/foundation/text_keys.h"
#include "game/story/story_start_senser.h"
#include "game/world/pepole_controller.h"

namespace gb::game {
namespace {

// The root is scaled by 2 and the unit under it by 1/2, a net scale of 1, so the root's X scale
// can carry the turns without enlarging the pictures.
constexpr float ART_SCALE = 1.0f / PepoleController::TURN_SCALE;  // art stays at 16 pixels a unit
constexpr float REACH_RADIUS = 1.2f;                // in the person's own units, so 2.4 world units
constexpr gb::Vec3 NECK{0.0f, 9.0f / 16.0f, 0.0f};  // the feet stand on the origin
// Measured in the unit's space, whose net scale is 1, so the bubble hangs 1.7 world units above
// the feet.
constexpr gb::Vec3 BUBBLE{0.0f, 1.7f, 0.0f};
constexpr const char* ANIMATOR = "townsperson";
constexpr int SENSOR_LAYER = 0;

class Builder {
public:
    Builder(gb::Engine& engine, gb::Object& map_root) : engine_(engine), map_(map_root) {}

    Townspeople Build() {
        for (gb::Object* spot : gb::map_objects_of_class(map_, PEPOLE_CLASS))
            Person(*spot);
        // The result is moved out, so a Builder serves one run only.
        return std::move(built_);
    }

private:
    void Problem(const gb::Object& spot, const std::string& text) {
        built_.problems.push_back(map_.name() + ": " + spot.name() + ": " + text);
    }

    void Person(gb::Object& spot) {
        const gb::MapProperties& p = spot.get_component<gb::MapObjectProperties>()->properties();
        const std::string name_key = p.string_or("name_key", "");
        if (!ValueOf(NamesOf<EN_STR_KEY_NAME>(), name_key)) {
            Problem(spot, "name_key '" + name_key + "' is no person-name key; the person is left out");
            return;
        }
        const std::string kind_name = p.string_or("kind", "TALK");
        const std::optional<EN_CHECK> kind = ValueOf(NamesOf<EN_CHECK>(), kind_name);
        // These are valid EN_CHECK names, so the lookup alone would let them through. A value
        // added to EN_CHECK later counts as a person unless it is listed here too.
        if (!kind || *kind == EN_CHECK::NULL_ || *kind == EN_CHECK::CHEST || *kind == EN_CHECK::LOCK_CHEST ||
            *kind == EN_CHECK::OBJECT || *kind == EN_CHECK::MYBED) {
            Problem(spot, "kind '" + kind_name + "' is no kind of person; the person is left out");
            return;
        }
        // Parsed before the body is built, so an unknown face mode is reported even when the
        // person is then left out for want of lines.
        std::vector<ST_PEPOLE> lines = Lines(spot, p.string_or("lines", ""));
        if (lines.empty()) {
            Problem(spot, "no lines; the person is left out");
            return;
        }
        const int face_type = p.int_or("face_type", 0);
        if (face_type < 0 || face_type >= FACE_TYPE_COUNT)
            Problem(spot, "face_type out of 0..16; set 0 is worn");

        auto& person = Body(spot, face_type, p.string_or("look", ""));
        person.m_Type = *kind;
        person.m_PName = name_key;
        person.m_pep = std::move(lines);
        person.m_FaceType = face_type;
        person.m_ShopKind = p.int_or("shop_kind", -1);
        person.m_InnGold = p.int_or("inn_gold", PepoleController::DEFAULT_INN_GOLD);
        person.m_NOCHANGE_Face = p.bool_or("no_face_change", false);
        person.m_BlockDirectChange = p.bool_or("block_turn", false);
        const std::string senser = p.string_or("story_senser", "");
        if (!senser.empty()) person.m_StorySen = &StorySenser(spot, senser);
        built_.people.push_back(&person);
    }

    std::vector<ST_PEPOLE> Lines(const gb::Object& spot, const std::string& table) {
        std::vector<ST_PEPOLE> lines;
        std::istringstream entries(table);
        std::string entry;
        // "KEY_A;;KEY_B NORMAL" gives two lines: the empty piece in the middle yields no key and
        // is skipped.
        while (std::getline(entries, entry, ';')) {
            std::istringstream words(entry);
            ST_PEPOLE line;
            std::string face = "NORMAL";
            if (!(words >> line.key)) continue;
            // When the entry has no second word the read fails and leaves the default face in
            // place.
            words >> face;
            const std::optional<EN_FACE_MODE> mode = ValueOf(NamesOf<EN_FACE_MODE>(), face);
            if (!mode) Problem(spot, "line " + line.key + ": no face mode '" + face + "'; NORMAL is shown");
            line.FaceMode = mode.value_or(EN_FACE_MODE::NORMAL);
            lines.push_back(std::move(line));
        }
        return lines;
    }

    // The person stands with its feet on the map point; it sorts as one picture against the hero.
    // A person of his own `look` wears the body and heads of his sheet, "people/<look>", and
    // moves it by his own animator of that name.
    PepoleController& Body(gb::Object& spot, int face_type, const std::string& look) {
        spot.set_local_scale({PepoleController::TURN_SCALE, PepoleController::TURN_SCALE, 1.0f});
        auto& sort = spot.add_component<gb::SortingGroup>(PepoleController::SORT_FRONT);
        sort.set_sorting_layer(CHARACTER_LAYER);
        // A kinematic body lets code move the person and its trigger without gravity or collisions
        // pushing it.
        spot.add_component<gb::Rigidbody2D>(gb::BodyType::Kinematic);
        spot.add_component<gb::CircleCollider2D>(REACH_RADIUS).set_trigger(true);
        gb::Object& unit = engine_.create_object("UnitRoot", &spot);
        unit.set_local_scale({ART_SCALE, ART_SCALE, 1.0f});
        auto& person = spot.add_component<PepoleController>();
        person.m_Sort = &sort;
        // While it follows the hero, dust rises at its feet, behind the body.
        auto& steps = unit.add_component<gb::SpriteRenderer>();
        steps.set_sorting_layer(CHARACTER_LAYER);
        // Orders count within the person's sorting group: the dust at -1 lies under the body,
        // given 0, and the face, given 1.
        steps.set_sorting_order(-1);
        person.m_Animator = &unit.add_component<gb::Animator>();
        person.m_Animator->set_controller(ANIMATOR);
        gb::SpriteRenderer& body = CharacterPart(engine_, "Body", unit, {}, 0);
        if (look.empty()) {
            body.set_sprite(BodySprite(face_type));
        } else {
            body.set_sprite("people/" + look + "/body");
            // This second animator sits on the body object, while the one on the unit keeps the
            // common controller, so a person with a look runs both.
            body.object().add_component<gb::Animator>().set_controller(look);
            person.m_FaceSoce = GetFaceOf("people/" + look);
        }
        person.m_Face = &CharacterPart(engine_, "Face", unit, NECK, 1);
        gb::Object& bubble = engine_.create_object("Fukidasi", &unit);
        bubble.set_local_position(BUBBLE);
        bubble.add_component<gb::SpriteRenderer>("people/marker/bubble").set_sorting_layer(CHARACTER_LAYER);
        person.m_Fukidasi = &bubble;
        return person;
    }

    // The story sensor a story person carries: the hero coming within reach, or talking to
    // him, starts the part the story arms it with.
    StoryStartSenser& StorySenser(gb::Object& spot, const std::string& name) {
        // The sensor hangs on the scaled root and not on the unit, so its radius of 1.2 also spans
        // 2.4 world units, the same as the talk reach.
        gb::Object& senser = engine_.create_object(name, &spot);
        senser.set_layer(SENSOR_LAYER);
        // A body of its own, so the person's talk reach does not hear this area as well.
        senser.add_component<gb::Rigidbody2D>(gb::BodyType::Kinematic);
        senser.add_component<gb::CircleCollider2D>(REACH_RADIUS).set_trigger(true);
        return senser.add_component<StoryStartSenser>();
    }

    static std::string BodySprite(int face_type) {
        // Face sets share the few bodies in turn: face type 6 wears b2, since 6 % 4 is 2.
        return "people/body/b" + std::to_string(face_type % BODY_COUNT);
    }

    static constexpr int BODY_COUNT = 4;

    gb::Engine& engine_;
    gb::Object& map_;
    Townspeople built_;
};

}  // namespace

// The people returned are components on the map's own objects, so the pointers hold only as long
// as those objects live.
Townspeople BuildTownspeople(gb::Engine& engine, gb::Object& map_root) {
    return Builder(engine, map_root).Build();
}

}  // namespace gb::game
