/*
 * Builds the frog battle's objects in code and wires them to the field controller, the story
 * manager and the hero. One pass makes the frog at its home anchor, hangs the shadow and the stars
 * under it, makes the acid balls apart from it, and fills the battle controller with anchors
 * looked up by name. The story manager and the field controller get pointers back to the result.
 * The map, the message manager and the game-over window have to stand before this runs, since the
 * lookups happen once and what is missing then stays null.
 */
#include "game/scenes/battle_scene.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/acid_ball_pool.h"
#include "game/battle/battle_flag_controller.h"
#include "game/battle/flog_throw_path.h"
#include "game/battle/homing_controller.h"
#include "game/field/fish_shadow_controller.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/scenes/story_persons.h"
#include "game/story/story_manager.h"
#include "game/title/game_over_window.h"
#include "game/world/battle_senser.h"

namespace gb::game {
namespace {

constexpr const char* FROG = "CP5_2_VSFlog_BattleFlagController";
constexpr const char* FROG_HOME = "pos_CP5_2_VSFlog_BattleFlagController";
constexpr const char* SORTING = "Character";  // the hero's, so the frog and the balls sort by their feet
constexpr float SHADOW_RADIUS = 0.1f;         // before the size-class scale of 7
constexpr float SHADOW_ART_SCALE = 0.3f;
constexpr float BALL_RADIUS = 0.2f;
constexpr int FIGHT_POSITIONS = 6;
constexpr gb::Vec3 STARS_AT{0.0f, 2.2f, 0.0f};
// That is -0.3125 and 0.4375, local to the art object the sword hangs under, so the sword moves
// with the Brave.
constexpr gb::Vec3 SWORD_AT{-5.0f / 16.0f, 7.0f / 16.0f, 0.0f};  // in the Brave's art, at his hand

class BattleBuilder {
public:
    BattleBuilder(gb::Engine& engine, GameUiController& ui, StoryManager& story, MainPlayerController& hero)
        : engine_(engine), ui_(ui), story_(story), hero_(hero) {}

    // Returns before making anything when the home anchor is missing, so the story and the field
    // controller keep whatever battle links they had. Past that point a missing anchor costs a
    // warning and a null link, not the battle.
    void Build() {
        gb::Object* home = engine_.find(FROG_HOME);
        if (!home) return;  // a world without the temple
        gb::Object& frog = engine_.create_object(FROG);
        frog.set_position(home->position());
        auto& picture = frog.add_component<gb::SpriteRenderer>("battle/frog/idle_0");
        picture.set_sorting_layer(SORTING);
        frog.add_component<gb::Animator>().set_controller("battle_frog");
        auto& battle = frog.add_component<BattleFlagController>();
        battle.m_Throw = &frog.add_component<FlogThrowPath>();
        battle.m_Throw->m_Middle = Anchor("m_BattleFlog_FishHitPos/Middle");
        // Runs before the story links below, because it fills m_BattleFlog_Shadow, which the story
        // manager then copies.
        Shadow(frog, battle);
        battle.m_Piyo2EF = &Stars(frog);
        battle.m_AcidBallOya = &Balls();
        Links(battle);
        story_.m_BattleFlog = &battle;
        story_.m_BattleFlogObject = &frog;
        story_.m_BattleFlog_Shadow = battle.m_BattleFlog_Shadow;
        story_.pos_CP5_2_VSFlog_BattleFlagController = home;
        ui_.m_BattleFrog = &battle;
        // The list takes positions and skips a missing anchor, so it can hold fewer than six and
        // its indices close up: without anchor 2, the position of anchor 3 sits at index 2.
        for (int i = 0; i < FIGHT_POSITIONS; ++i) {
            if (gb::Object* at = Anchor("CP5_2_VSBrave_VSPosOya/" + std::to_string(i)))
                battle.m_SceneVSPos.push_back(at->position());
        }
        // The temple's own frog stands for it until the battle brings it out.
        frog.set_active(false);
    }

private:
    // Returns null after a warning when the map lacks the name; callers store the null or test for
    // it.
    gb::Object* Anchor(const std::string& name) {
        gb::Object* found = engine_.find(name);
        if (!found) gb::log::warning("the frog battle has no " + name + " in the temple's map");
        return found;
    }

    // The shadow is the frog's child, so hiding the frog at the end of Build hides it too.
    void Shadow(gb::Object& frog, BattleFlagController& battle) {
        gb::Object& shadow = engine_.create_object("BattleFlog_Shadow", &frog);
        shadow.add_component<gb::SpriteRenderer>("field/shadows/shadow_s").set_draw_scale(SHADOW_ART_SCALE);
        shadow.add_component<gb::Rigidbody2D>(gb::BodyType::Kinematic);
        shadow.add_component<gb::CircleCollider2D>(SHADOW_RADIUS).set_trigger(true);
        auto& fish = shadow.add_component<FishShadowController>();
        fish.m_FlagBossBattle = true;
        fish.m_CheckHitRod = [this](int32_t kind) { return ui_.PUB_CheckHitRod(kind); };
        battle.m_BattleFlog_Shadow = &shadow;
        battle.m_FishShadowController = &fish;
    }

    // Also a child of the frog: the stars follow it, 2.2 units from its origin, and share its
    // hidden start.
    gb::Object& Stars(gb::Object& frog) {
        gb::Object& stars = engine_.create_object("Piyo2EF", &frog);
        stars.set_local_position(STARS_AT);
        auto& picture = stars.add_component<gb::SpriteRenderer>("battle/stars/spin_0");
        picture.set_sorting_layer(SORTING);
        picture.set_sorting_order(1);
        stars.add_component<gb::Animator>().set_controller("battle_stars");
        return stars;
    }

    AcidBallPool& Balls() {
        // The pool's object has no parent, so hiding the frog leaves it as it is.
        gb::Object& oya = engine_.create_object("AcidBallOya");
        auto& pool = oya.add_component<AcidBallPool>();
        // The pool is built first, as the loop below gives the balls it then holds their trigger
        // colliders and sensors.
        pool.Build();
        // One lookup serves the whole pool. If the window does not exist yet, or its object lacks
        // the component, the sensors get null.
        GameOverWindow* window = nullptr;
        if (gb::Object* found = engine_.find("GameOverWindow")) window = found->get_component<GameOverWindow>();
        for (gb::Object* ball : pool.m_AcidBall) {
            ball->add_component<gb::CircleCollider2D>(BALL_RADIUS).set_trigger(true);
            if (auto* picture = ball->get_component<gb::SpriteRenderer>()) picture->set_sorting_layer(SORTING);
            auto& senser = ball->add_component<BattleSenser>();
            senser.m_GameoverWindow = window;
            senser.m_StoryManager = &story_;
        }
        return pool;
    }

    void Links(BattleFlagController& battle) {
        battle.m_StoryManager = &story_;
        // Copied at this moment, so the story's own link has to be set beforehand.
        battle.m_MessageManager = story_.m_MessageManager;
        battle.m_GameUiController = &ui_;
        battle.m_Player = &hero_;
        // Looked up without Anchor, so a missing tap effect passes without a warning.
        battle.m_TapMaker = engine_.find("TapEffect");
        battle.m_Trans_FlogMovePos_MAX = Anchor("m_Trans_FlogMovePos_MAX");
        battle.m_Trans_FlogMovePos_MIN = Anchor("m_Trans_FlogMovePos_MIN");
        battle.m_BattleFlog_FishHitPos = Anchor("m_BattleFlog_FishHitPos");
        battle.m_BattleFlog_WaterInPos = Anchor("m_BattleFlog_WaterInPos");
        battle.m_Brave_FishHitPos = Anchor("m_Brave_FishHitPos");
        battle.m_Brave_AttackPos = Anchor("m_Brave_AttackPos");
        battle.m_Player_FishHitPos = Anchor("m_Player_FishHitPos");
        battle.m_CameraPos_BraveAttack = Anchor("m_CameraPos_BraveAttack");
        battle.m_CameraPos_Battle = Anchor("CP5_2_VS_CameraPos");
        // The Brave's links come last because the method stops here without him; those above are
        // set either way.
        gb::Object* brave = engine_.find(BRAVE);
        if (!brave) return;
        battle.m_Brave = StoryPerson(brave, story_.m_MessageManager);
        battle.m_Brave_Facing = brave->find_descendant(BRAVE_ANCHOR);
        gb::Object* art = battle.m_Brave_Facing ? battle.m_Brave_Facing->find_descendant("Art") : nullptr;
        // Without the facing anchor or its art there is nothing to hang the sword on, and
        // m_Brave_Sword2_10 stays unset while m_Brave is already linked.
        if (!art) return;
        gb::Object& sword = engine_.create_object("m_Brave_Sword2_10", art);
        sword.set_local_position(SWORD_AT);
        auto& blade = sword.add_component<gb::SpriteRenderer>("battle/sword/sword");
        blade.set_sorting_layer(SORTING);
        blade.set_sorting_order(2);
        battle.m_Brave_Sword2_10 = &sword;
    }

    gb::Engine& engine_;
    GameUiController& ui_;
    StoryManager& story_;
    MainPlayerController& hero_;
};

}  // namespace

void BuildBattle(gb::Engine& engine, GameUiController& ui, StoryManager& story, MainPlayerController& hero) {
    BattleBuilder(engine, ui, story, hero).Build();
}

}  // namespace gb::game
