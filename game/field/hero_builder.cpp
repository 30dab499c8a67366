/*
 * Builds the hero as a tree of objects and hands the pieces to MainPlayerController through its
 * member pointers. Build makes the root and the controller first, because the later steps store
 * into player_. Walking body, rod, dust and ship hang under the root, while the marker, float and
 * fishing line are created without a parent, so the hero's position and scale don't carry over to
 * them.
 */
#include "game/field/hero_builder.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/field/character_part.h"
#include "game/field/hero_pose_rig.h"
#include "game/field/hero_rod_sprite.h"
#include "game/field/main_player_controller.h"
#include "game/field/player_animation_reciver.h"
#include "game/title/sprite_mng.h"

namespace gb::game {
namespace {

// The offsets below are counted in art pixels and turned into units by this factor.
constexpr float PX = HeroPoseRig::ART_PIXEL;
constexpr const char* HERO_LAYER = CHARACTER_LAYER;
constexpr int HERO_SORT_ORDER = 30;
// Undoes the root's scale for the art: with a CHARA_SCALE of 2 this is 0.5, and 2 x 0.5 draws it
// at its own size.
constexpr float ART_SCALE = 1.0f / MainPlayerController::CHARA_SCALE;
constexpr gb::Vec3 LINE_START{-20.0f * PX, 4.0f * PX, 0.0f};  // the rod tip held out over the water
// Given in world units; Build converts it to the hero's scaled space.
constexpr gb::Vec3 MARKER_START{-2.0f, -0.5f, 0.0f};          // in front of the hero, facing left
// The three zones share the float's centre, so they nest: hit 0.3, escape 0.6, hit-move 2.0.
constexpr float UKI_HIT_RADIUS = 0.3f;
constexpr float UKI_HITMOVE_RADIUS = 2.0f;
constexpr float UKI_ESCAPE_RADIUS = 0.6f;

// Joints of the 16 x 20 character box, from its centre, y up.
constexpr gb::Vec3 NECK{0.0f, -1.0f * PX, 0.0f};
// Near and far are as the viewer sees them: BuildBody gives the near arm and leg a higher sorting
// order than the far ones.
constexpr gb::Vec3 NEAR_SHOULDER{-5.0f * PX, -2.0f * PX, 0.0f};
constexpr gb::Vec3 FAR_SHOULDER{4.0f * PX, -2.0f * PX, 0.0f};
constexpr gb::Vec3 NEAR_HIP{-2.0f * PX, -6.0f * PX, 0.0f};
constexpr gb::Vec3 FAR_HIP{1.0f * PX, -6.0f * PX, 0.0f};

// Used once per hero. It keeps a reference to the links, so they have to outlive it, and player_
// is null until Build has added the controller.
class HeroAssembly {
public:
    HeroAssembly(gb::Engine& engine, const HeroLinks& links) : engine_(engine), links_(links) {}

    MainPlayerController& Build(gb::Object* parent) {
        gb::Object& hero = engine_.create_object("Player", parent);
        hero.set_tag("Player");
        hero.set_layer(MainPlayerController::LAND_LAYER);
        hero.set_position(links_.start);
        hero.set_local_scale({MainPlayerController::CHARA_SCALE, MainPlayerController::CHARA_SCALE, 1.0f});
        hero.add_component<gb::Rigidbody2D>(gb::BodyType::Dynamic);
        hero.add_component<gb::CircleCollider2D>(HERO_FEET_RADIUS).set_offset(HERO_FEET_OFFSET);
        player_ = &hero.add_component<MainPlayerController>();
        player_->m_Joystick = links_.joystick;
        player_->m_AudioManager = links_.audio;
        player_->m_VirtualCamera = links_.camera;
        // The camera is optional; without one, nothing is set to follow the hero.
        if (links_.camera != nullptr) links_.camera->set_follow(&hero);

        // The hero's scale of 2 is the facing convention; the art itself stays at 16 pixels a unit.
        gb::Object& walk = engine_.create_object("WalkBody", &hero);
        walk.set_local_scale({ART_SCALE, ART_SCALE, 1.0f});
        // Sorts as one picture between a townsperson above it on screen (29) and one below (31).
        walk.add_component<gb::SortingGroup>(HERO_SORT_ORDER).set_sorting_layer(HERO_LAYER);
        player_->m_WalkBody = &walk;
        BuildBody(walk);
        BuildRod(walk);
        player_->m_LineStart = &engine_.create_object("LineStart", &walk);
        player_->m_LineStart->set_local_position(LINE_START);
        BuildFootSteps(walk);
        // A sibling of WalkBody, so ART_SCALE does not reach it and it takes on the hero's full
        // scale.
        player_->m_ShipBody = &engine_.create_object("ShipBody", &hero);
        player_->m_ShipAnimator = &player_->m_ShipBody->add_component<gb::Animator>();
        player_->m_FishMakerStartPos = &engine_.create_object("FishMakerStartPos", &hero);
        // A child's local position is multiplied by the root's scale, so it is divided out first:
        // -2.0 / 2 is stored as -1.0 and lands 2 units to the left again.
        player_->m_FishMakerStartPos->set_local_position({MARKER_START.x / MainPlayerController::CHARA_SCALE,
                                                          MARKER_START.y / MainPlayerController::CHARA_SCALE,
                                                          0.0f});
        BuildMarker();
        BuildUki();
        return *player_;
    }

private:
    gb::SpriteRenderer& Sprite(const char* name, gb::Object& parent, gb::Vec3 at, int order) {
        return CharacterPart(engine_, name, parent, at, order);
    }

    // Back to front: back hair, far arm, legs, body, near arm, face, front hair.
    void BuildBody(gb::Object& walk) {
        gb::Object& body = engine_.create_object("PlayerBody", &walk);
        auto& rig = body.add_component<HeroPoseRig>();
        player_->m_PlayerAnimator = &body.add_component<gb::Animator>();
        player_->m_PlayerAnimator->set_controller("hero");
        body.add_component<PlayerAnimationReciver>();

        const SpriteMng* sets = SpriteMng::Instance();
        // Without a SpriteMng the count is 0, so no back hair is made and sets is never read in
        // the loop.
        const size_t back_count = sets != nullptr ? sets->BackHairSprites().size() : 0;
        for (size_t type = 0; type < back_count; ++type) {
            gb::SpriteRenderer& back = Sprite(("BackHair_" + std::to_string(type)).c_str(), body, NECK, 0);
            back.set_sprite(sets->BackHairSprites()[type]);
            rig.AddPart(back.object(), HeroPoseRig::PartGroup::Upper);
            // Added in type order, so the index in m_BackHairs is the hair type.
            player_->m_BackHairs.push_back(&back.object());
        }
        // In both arrays index 0 is the near, right limb and 1 the far, left one. The last
        // argument is the sorting order, which runs from 0 for back hair to 7 for front hair and
        // gives the layering.
        player_->m_Arms[1] = &Sprite("LeftArm", body, FAR_SHOULDER, 1);
        player_->m_Legs[1] = &Sprite("LeftLeg", body, FAR_HIP, 2);
        player_->m_Legs[0] = &Sprite("RightLeg", body, NEAR_HIP, 3);
        player_->m_Body = &Sprite("BodySprite", body, NECK, 4);
        player_->m_Arms[0] = &Sprite("RightArm", body, NEAR_SHOULDER, 5);
        player_->m_Face = &Sprite("FaceSprite", body, NECK, 6);
        player_->m_Hair = &Sprite("HairSprite", body, NECK, 7);
        // The legs are missing here because each has a group of its own, so the rig can tell them
        // apart; the back hairs joined Upper in the loop above.
        for (gb::SpriteRenderer* upper :
             {player_->m_Arms[1], player_->m_Body, player_->m_Arms[0], player_->m_Face, player_->m_Hair}) {
            rig.AddPart(upper->object(), HeroPoseRig::PartGroup::Upper);
        }
        rig.AddPart(player_->m_Legs[0]->object(), HeroPoseRig::PartGroup::NearLeg);
        rig.AddPart(player_->m_Legs[1]->object(), HeroPoseRig::PartGroup::FarLeg);
    }

    // Drawn behind the hero at the same point; the rod sheet's pivots put the grip in his hand.
    void BuildRod(gb::Object& walk) {
        gb::Object& rod = engine_.create_object("Rod", &walk);
        // Order -1 puts the rod below the back hair at 0. The renderer sits on a child, while the
        // animator and HeroRodSprite sit on the rod object itself.
        gb::SpriteRenderer& sprite = Sprite("RodSprite", rod, {}, -1);
        player_->m_RodSprite = &rod.add_component<HeroRodSprite>(&sprite);
        player_->m_RodAnimator = &rod.add_component<gb::Animator>();
        player_->m_RodAnimator->set_controller("hero_rod");
        player_->m_Rod = &rod;
    }

    void BuildFootSteps(gb::Object& walk) {
        gb::Object& dust = engine_.create_object("FootStep", &walk);
        // Nine pixels below the centre, just above the lower edge of the 20 pixel box at -10.
        dust.set_local_position({0.0f, -9.0f * PX, 0.0f});
        auto& emitter = dust.add_component<gb::ParticleEmitter>();
        emitter.set_rate(8.0f);
        emitter.set_lifetime(0.32f);
        emitter.set_speed(0.3f);
        emitter.set_size(0.15f);
        emitter.set_color({0.85f, 0.78f, 0.62f, 0.8f});
        player_->m_FootStep = &emitter;
    }

    void BuildMarker() {
        gb::Object& marker = engine_.create_object("FishMaker");
        auto& icon = marker.add_component<gb::SpriteRenderer>("field/marker/marker_ng");
        icon.set_sorting_layer(HERO_LAYER);
        // Within the shared layer the marker at 20 is drawn over the float at 10 and under the
        // hero at 30.
        icon.set_sorting_order(20);
        marker.set_tag("Maker");  // what the fishing lesson's story sensor reacts to
        // A trigger reports overlaps without pushing anything, and the kinematic body keeps forces
        // from moving the marker, so it stays where code puts it.
        marker.add_component<gb::CircleCollider2D>(0.1f).set_trigger(true);
        marker.add_component<gb::Rigidbody2D>(gb::BodyType::Kinematic);
        // Starts out inactive, so whoever uses m_FishMaker has to activate it first.
        marker.set_active(false);
        player_->m_FishMaker = &marker;
    }

    gb::Object& Zone(const char* name, gb::Object& parent, float radius) {
        gb::Object& zone = engine_.create_object(name, &parent);
        // Being a child of the float, the zone moves along with it.
        zone.add_component<gb::CircleCollider2D>(radius).set_trigger(true);
        return zone;
    }

    // "Uki" with its main object and three zones; the zones' behaviour is added by the fishing code.
    void BuildUki() {
        gb::Object& uki = engine_.create_object("Uki");
        uki.add_component<gb::Rigidbody2D>(gb::BodyType::Kinematic);
        gb::Object& main = engine_.create_object("UkiMain", &uki);
        auto& sprite = main.add_component<gb::SpriteRenderer>();
        sprite.set_sorting_layer(HERO_LAYER);
        sprite.set_sorting_order(10);
        auto& animator = main.add_component<gb::Animator>();
        animator.set_controller("float");
        player_->m_UkiAnimators.push_back(&animator);
        // The escape zone is left out of m_UkiZones, so code that goes through that list reaches
        // only the two zones below.
        Zone("UkiEscape", uki, UKI_ESCAPE_RADIUS);
        player_->m_UkiZones.push_back(&Zone("UkiHitMove", uki, UKI_HITMOVE_RADIUS));
        player_->m_UkiZones.push_back(&Zone("UkiHit", uki, UKI_HIT_RADIUS));
        player_->m_Uki = &uki;

        // The line gets only its colour here; its points have to be set by whoever uses m_Line.
        gb::Object& line = engine_.create_object("FishingLine");
        player_->m_Line = &line.add_component<gb::LineRenderer>();
        player_->m_Line->set_color({0.95f, 0.95f, 0.95f, 1.0f});
    }

    gb::Engine& engine_;
    const HeroLinks& links_;
    MainPlayerController* player_ = nullptr;
};

}  // namespace

MainPlayerController& BuildHero(gb::Engine& engine, gb::Object* parent, const HeroLinks& links) {
    // The builder is a temporary and gone after this statement, but the returned controller
    // belongs to the hero object, not to the builder.
    return HeroAssembly(engine, links).Build(parent);
}

}  // namespace gb::game
