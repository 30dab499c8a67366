/*
 * Assembles the playable field in one pass: systems, camera, maps, hero, HUD, windows, fishing,
 * clock, covers, story, sensors and battle. The builder makes the parts and joins them by writing
 * pointers and callbacks into their public fields, many of them on the field controller. The order
 * of the steps carries the dependencies, because a pointer is handed on as it stands at that
 * moment. The joystick and the virtual camera are made inside helpers and kept in the builder for
 * the steps that need them later.
 */
#include "game/scenes/game_scene.h"

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "engine/ui/typewriter.h"
#include "game/battle/flog_collector_controller.h"
#include "game/field/collision_layers.h"
#include "game/field/fish_maker_manager.h"
#include "game/field/fish_shadow_controller.h"
#include "game/field/fishing_float.h"
#include "game/field/fishing_world_builder.h"
#include "game/field/game_ui_controller.h"
#include "game/field/hero_builder.h"
#include "game/field/main_player_controller.h"
#include "game/field/sea_area_builder.h"
#include "game/foundation/localize.h"
#include "game/menus/new_item_window.h"
#include "game/scenes/catch_display.h"
#include "game/scenes/day_night.h"
#include "game/scenes/field_hud.h"
#include "game/scenes/field_sensors_scene.h"
#include "game/scenes/hole_side_event_scene.h"
#include "game/scenes/island_map.h"
#include "game/scenes/map_window_scene.h"
#include "game/scenes/menu_windows.h"
#include "game/scenes/battle_scene.h"
#include "game/scenes/boost_windows.h"
#include "game/scenes/craft_windows.h"
#include "game/scenes/item_box_windows.h"
#include "game/menus/rest_window.h"
#include "game/scenes/rest_windows.h"
#include "game/scenes/shop_windows.h"
#include "game/scenes/scene_audio.h"
#include "game/scenes/scene_layout.h"
#include "game/scenes/scene_store_binding.h"
#include "game/scenes/townspeople_scene.h"
#include "game/scenes/stage_name_banner.h"
#include "game/scenes/story_scene.h"
#include "game/services/main_review_window.h"
#include "game/story/field_message_window.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/title/image_quality.h"
#include "game/ui_anim/ani_load_dots.h"
#include "game/title/load_manager.h"
#include "game/title/sprite_mng.h"
#include "game/world/disp_change_manager.h"
#include "game/world/stage_name_view.h"

namespace gb::game {
namespace {

constexpr int FIELD_CANVAS_ORDER = 0;
// The higher order puts the covers over the field canvas, HUD included.
constexpr int COVER_CANVAS_ORDER = 100;
// The full view is 15 units high, so 15 x 16 = 240 pixels. The camera and the virtual camera's
// lens both take this value, which keeps them in agreement.
constexpr float CAMERA_ORTHO_SIZE = 7.5f;  // half the view height in world units (16 px each)
// The open sea between the maps has the colour of the deep-sea tiles (5b6ee1).
constexpr gb::Color DEEP_SEA{0x5b / 255.0f, 0x6e / 255.0f, 0xe1 / 255.0f, 1.0f};
constexpr float JOYSTICK_RADIUS = 120.0f;
constexpr float CAMERA_DAMPING_SECONDS = 0.5f;

// Lives only for the single Build call, so the callbacks set here capture the controller or the
// clock, which are components of the scene, and never the builder or its layout.
class GameSceneBuilder {
public:
    explicit GameSceneBuilder(gb::Engine& engine)
        : engine_(engine), layout_(SceneLayout::Load(engine.resources(), GAME_LAYOUT_FILE)) {}

    void Build() {
        layout_.ReportIfUnreadable(engine_.resources());
        gb::Object& systems = engine_.create_object("Systems");
        systems.add_component<SceneStoreBinding>(engine_.save());
        ApplyStoredImageQuality(engine_);
        systems.add_component<Localize>();
        // The hero is dressed from the appearance sets when it is built.
        systems.add_component<SpriteMng>().PUB_SetSets(SpriteMng::LoadSets(engine_.resources()));
        AudioManager& audio = BuildSceneAudio(engine_, systems, SceneLoops::FootstepsAndRod);
        gb::Object& camera = engine_.create_object("Main Camera");
        camera.set_tag("MainCamera");
        auto& main_camera = camera.add_component<gb::Camera>();
        main_camera.set_ortho_size(CAMERA_ORTHO_SIZE);
        main_camera.set_background(DEEP_SEA);
        SeparateFieldSolidLayers(engine_.physics());
        KeepFishWaterApart(engine_.physics());
        gb::Object* island = BuildWorldMaps(engine_, WORLD_FILE, camera);
        // Must come before the hero: this call fills joystick_, and the hero is given the
        // pointer's value, which would still be null.
        gb::Object& field = BuildField();
        // `island` may be null here; the hero then starts at the camera's position.
        MainPlayerController& hero = BuildHeroOnIsland(island, camera, audio);
        GameUiController& ui = BuildFieldHud(engine_, layout_, systems, field, audio);
        StageNameView& banner = BuildStageNameView(engine_, layout_, field, ui);
        ui.m_Player = &hero;
        ui.m_FloatingJoystick = joystick_;
        // Comes before the workshops, which use the bag, lists and notice of these windows.
        BuildMenuWindows(engine_, ui, hero, audio);
        BuildShopWindows(engine_, ui, audio);
        BuildCraftWindows(engine_, ui, audio);
        BuildItemBoxWindows(engine_, ui, audio);
        RestWindow& rest = BuildRestWindow(engine_, ui, audio);
        BuildBoostWindows(engine_, ui, audio);
        ui.m_MainCamera = &main_camera;
        BuildCatchDisplay(engine_, layout_, field, ui, hero);
        // Needs the maps and the hero in place. It sets the controller's fish spawner, which the
        // night check below depends on.
        BuildFishing(MapRoots(engine_), ui, hero);
        // The night lamps are created under the hero's object, so they follow him, and he has to
        // exist by now.
        DispChangeManager& clock = BuildDayNight(engine_, layout_, systems, field, hero.object(), audio);
        BuildMapWindow(engine_, layout_, field, ui);
        // Golden frogs come out only at night.
        if (ui.m_FishMakerManager) ui.m_FishMakerManager->m_IsNight = [&clock] { return clock.m_FlagNIGHT; };
        // Has to run before the sensors are built, as they take the load manager from the
        // controller.
        ui.m_LoadManager = &BuildCovers(systems);
        clock.m_LoadManager = ui.m_LoadManager;
        ui.m_DayNightManager = &clock;
        rest.m_DayNightMng = &clock;
        StoryManager& story = BuildStory(engine_, {ui, hero, virtual_camera_, island});
        story.m_IslandBanner = &banner;
        // The story asks for a review once, when the hero arrives for chapter 3.
        if (gb::Object* windows = engine_.find("MenuWindows"))
            if (gb::Object* review = windows->find_descendant("MainReviewWindow"))
                story.m_MainReviewWindow = review->get_component<MainReviewWindow>();
        // The window for spoken lines is built on the story's message manager. Without one `said`
        // stays null, and the sensors are linked with no place to send their lines.
        FieldMessages* said = story.m_MessageManager
                                  ? &systems.add_component<FieldMessageWindow>(*story.m_MessageManager, hero.object())
                                  : nullptr;
        BuildFieldSensors(engine_, layout_, field, ui, hero, banner, audio, said);
        BuildFlogCollector(ui, story);
        BuildBattle(engine_, ui, story, hero);
        for (gb::Object* map : MapRoots(engine_))
            PlaceTownspeople(engine_, *map, ui, story.m_MessageManager);
        WireHoleSideEvent(engine_);
        BuildStoryChapters(engine_, story);
    }

private:
    // The golden-frog collector's logic; the person who stands for him calls it by name.
    void BuildFlogCollector(GameUiController& ui, StoryManager& story) {
        auto& collector = engine_.create_object("FlogCollector").add_component<FlogCollectorController>();
        collector.m_MessageManager = story.m_MessageManager;
        collector.m_StoryManager = &story;
        // Taken as it stands now, so the item list has to be on the controller before this runs.
        collector.m_MainItemListWindow = ui.m_ItemList;
        collector.m_GameUiController = &ui;
        // Found by its object name, so renaming that window would leave the collector with a null
        // notice and no warning.
        gb::Object* notice = engine_.find("NewItemWindow");
        collector.m_NewItemWind = notice ? notice->get_component<NewItemWindow>() : nullptr;
        // His explanation's pages open their gate when the bubble has typed them.
        if (story.m_MessageManager && story.m_MessageManager->m_Text) {
            // The typewriter sits on the same object as the message text. Where it is missing, no
            // listener is added and the collector is not told when a text has been shown.
            if (auto* typer = story.m_MessageManager->m_Text->object().get_component<gb::Typewriter>())
                typer->on_text_shown().add_method(collector, "PUB_FukiDashi_OnTextShowed");
        }
    }

    // Fish shadows in every stage's areas, and the hero's float and marker, all reporting to
    // the field controller.
    void BuildFishing(const std::vector<gb::Object*>& maps, GameUiController& ui, MainPlayerController& hero) {
        // The hero and the controller point at each other; the other half, ui.m_Player, is set in
        // Build.
        hero.m_GameUiController = &ui;
        ui.m_UkiZones = hero.m_UkiZones;
        const FishingFloat fishing_float = AttachFishingFloat(engine_);
        ui.m_FishMaker = fishing_float.marker;
        for (UkiController* zone : fishing_float.zones) {
            if (!zone) continue;
            // Passes the bite on unchanged, so what follows from it is decided in the controller
            // alone. The controller is held by reference and has to outlive the zones.
            zone->m_OnBite = [&ui](const ST_FIHS_PARA& para, gb::Object& shadow, bool tutorial) {
                ui.PUB_FishHit_OnBite(para, shadow, tutorial);
            };
        }
        // With no maps the area builder is not called and an empty result takes its place, so the
        // code below runs the same way in both cases.
        const FishingWorld fishing = maps.empty() ? FishingWorld{} : BuildFishingAreas(engine_, maps);
        // The areas and the float report their problems in the same form. They are logged as
        // warnings and building goes on.
        for (const std::vector<std::string>* problems : {&fishing.problems, &fishing_float.problems}) {
            for (const std::string& problem : *problems)
                gb::log::warning(problem);
        }
        for (gb::Object* map : maps) {
            // The stage name view is read from the controller here, so the banner has to be built
            // before fishing.
            for (const std::string& problem : AttachSeaAreaSensers(*map, ui.m_StageNameView).problems)
                gb::log::warning(problem);
        }
        // What follows exists only with a spawner. Without one the controller gets no fish manager
        // from here, and the shadows get no rod check.
        if (!fishing.spawner) return;
        ui.m_FishMakerManager = fishing.spawner;
        fishing.spawner->m_GameUiController = &ui;
        // Asks the controller at each call instead of storing a number, so the spawner keeps up
        // when the map changes.
        fishing.spawner->m_GetStage = [&ui] { return static_cast<int32_t>(ui.PUB_GetKEY_STORY_OLDMAP()); };
        for (FishShadowController* shadow : fishing.shadows) {
            // The shadow asks through a callback, which leaves the rod rule in one place, the
            // controller.
            shadow->m_CheckHitRod = [&ui](int32_t kind) { return ui.PUB_CheckHitRod(kind); };
        }
    }

    // The hero stands on the island's start point, with the virtual camera following it.
    MainPlayerController& BuildHeroOnIsland(gb::Object* island, const gb::Object& camera,
                                            AudioManager& audio) {
        // A missing island and a missing start point end the same way: the camera's position is
        // used instead.
        const gb::Object* start = island ? island->find_descendant(PLAYER_START) : nullptr;
        const gb::Vec3 at = start ? start->position() : camera.position();
        gb::Object& rig = engine_.create_object("Virtual Camera");
        // Depth is dropped for the rig and the hero alike: a start at (12, -3, 5) puts both at
        // (12, -3, 0).
        rig.set_position({at.x, at.y, 0.0f});
        auto& follow = rig.add_component<gb::VirtualCamera>();
        follow.set_lens_ortho_size(CAMERA_ORTHO_SIZE);
        follow.set_damping({CAMERA_DAMPING_SECONDS, CAMERA_DAMPING_SECONDS});
        // Kept because the story is built much later and needs this same camera.
        virtual_camera_ = &follow;
        return BuildHero(engine_, nullptr, {joystick_, &audio, &follow, {at.x, at.y, 0.0f}});
    }

    // The joystick lies under the HUD, which is built on the same canvas after it.
    gb::Object& BuildField() {
        gb::Object& field = CanvasRoot(engine_, "FieldCanvas", FIELD_CANVAS_ORDER);
        gb::Object& area = layout_.Node(engine_, "Floating Joystick", &field);
        joystick_ = &area.add_component<gb::Joystick>(JOYSTICK_RADIUS);
        // The knob is a child of the ring, so moving the ring carries the knob with it.
        gb::Object& ring = layout_.Panel(engine_, "JoystickRing", &area).object();
        gb::Object& knob = layout_.Panel(engine_, "JoystickKnob", &ring).object();
        joystick_->set_visuals(&ring, &knob);
        return field;
    }

    // A full-screen cover, hidden until the load manager shows it.
    gb::CanvasGroup& Cover(const char* name, const char* picture, gb::Object& parent) {
        gb::Object& cover = layout_.Node(engine_, name, &parent);
        // The cover is hidden twice, by zero opacity here and by being inactive below, so showing
        // it takes both changes. The group sits on the cover's root, so that whatever is placed
        // under it fades along.
        auto& group = cover.add_component<gb::CanvasGroup>(0.0f);
        layout_.Panel(engine_, picture, &cover);
        cover.set_active(false);
        return group;
    }

    // The joystick has to exist already, since the load manager is given its pointer. The manager
    // itself goes on the systems object, away from the covers, which are switched off and on.
    LoadManager& BuildCovers(gb::Object& systems) {
        gb::Object& covers = CanvasRoot(engine_, "CoverCanvas", COVER_CANVAS_ORDER);
        auto& load = systems.add_component<LoadManager>();
        load.m_FloatingJoystick = joystick_;
        load.m_DispBlackImage = &Cover("DispBlackImage", "DispBlackPicture", covers);
        // The caption and the moving dots below are children of their covers, so each one shows
        // and hides with its cover.
        load.m_Text_DispBlackImage =
            &layout_.Label(engine_, "DispBlackText", &load.m_DispBlackImage->object());
        load.m_DispWhiteImage = &Cover("DispWhiteImage", "DispWhitePicture", covers);
        load.m_DispMoveImage = &Cover("DispMoveImage", "DispMovePicture", covers);
        layout_.Panel(engine_, "DispMoveDots", &load.m_DispMoveImage->object()).object().add_component<AniLoadDots>();
        return load;
    }

    gb::Engine& engine_;
    // Loaded once in the constructor and then lent by reference to the builders that place parts
    // from it.
    SceneLayout layout_;
    // Belongs to the scene object it was added to, not to the builder. Null until BuildField has
    // run.
    gb::Joystick* joystick_ = nullptr;
    // Null until BuildHeroOnIsland has run, and likewise owned by its scene object.
    gb::VirtualCamera* virtual_camera_ = nullptr;
};

}  // namespace

void BuildGameScene(gb::Engine& engine) {
    GameSceneBuilder(engine).Build();
}

}  // namespace gb::game
