/*
 * Builds the story's side of the game scene on a field that already stands and cross-links the
 * two. BuildStory creates the StoryManager, hangs the bubble, hand pointers, notice and game-over
 * window on one canvas from the layout file, and passes a single MessageManager to the UI
 * controller, the side event and the story persons. Control comes back through click, close and
 * text-shown handlers that call StoryManager methods by name. BuildStoryChapters must run after it
 * on the returned StoryManager, because it reads the UI controller stored there and adds the ferry
 * before building the chapters.
 */
#include "game/scenes/story_scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/window_control.h"
#include "engine/world/map_object_properties.h"
#include "game/field/fish_area_senser.h"
#include "game/field/game_ui_controller.h"
#include "game/scenes/captain_ship.h"
#include "game/scenes/island_map.h"
#include "game/scenes/scene_layout.h"
#include "game/scenes/story_frog.h"
#include "game/scenes/story_persons.h"
#include "game/scenes/story_props.h"
#include "game/scenes/temple_figures.h"
#include "game/story/message_manager.h"
#include "game/story/short_message.h"
#include "game/story/story_chapters.h"
#include "game/story/story_manager.h"
#include "game/world/capten_ship_move_manager.h"
#include "game/story/story_sub_manager.h"
#include "game/title/game_over_window.h"
#include "game/title/load_manager.h"

namespace gb::game {
namespace {

// Over the field and its menus, under the catch windows, whose close buttons story steps wait for.
constexpr int STORY_CANVAS_ORDER = 20;
// A person's name label lies under the menu and the trade windows he opens, which cover him.
constexpr int NAME_CANVAS_ORDER = 8;
constexpr float TYPE_SPEED = 30.0f;  // characters a second
// Added to a size, so the negative values shrink the text against its bubble. Message uses the x
// part twice, for the rect and for the wrap width, and the two have to agree.
constexpr gb::Vec2 TEXT_INSET{-48.0f, -36.0f};

// Lives for one Build call. The lambdas made here must not capture the builder or links_, which
// can be gone when a button is pressed, so they hold a weak pointer to the StoryManager instead.
class StorySceneBuilder {
public:
    StorySceneBuilder(gb::Engine& engine, const StorySceneLinks& links)
        : engine_(engine), links_(links), layout_(SceneLayout::Load(engine.resources(), STORY_LAYOUT_FILE)) {}

    // Message has to run before m_MessageManager is copied to the UI and before SideEvent and
    // BuildStoryPersons, which pass the same pointer on. The UI controller must arrive with its
    // joystick, load manager and buttons already set: they are copied or bound here once, and a
    // later change would not reach the story.
    StoryManager& Build() {
        gb::Object& canvas = CanvasRoot(engine_, "StoryCanvas", STORY_CANVAS_ORDER);
        GameUiController& ui = links_.ui;
        auto& story = engine_.create_object("StoryManager").add_component<StoryManager>();
        story.m_GameUiController = &ui;
        story.m_Player = &links_.hero;
        story.m_FloatingJoystick = ui.m_FloatingJoystick;
        story.m_VirtualCamera = links_.camera;
        story.m_LoadManager = ui.m_LoadManager;
        story.m_StorySeqBtn = &StorySeqButton(canvas, story);
        story.m_MessageManager = &Message(canvas, story);
        Hands(canvas, story);
        StartPositions(story);
        QuietFishAreasAboard(story);
        ui.m_StoryManager = &story;
        ui.m_MessageManager = story.m_MessageManager;
        ui.m_ShortMessage = &Notice(canvas);
        if (ui.m_LoadManager) ui.m_LoadManager->m_StoryManager = &story;
        ui.m_StorySubManager = &SideEvent(ui, story);
        BindPresses(ui, story);
        GameOver(canvas, story);
        BuildStoryPersons(engine_, links_.island, ui, story.m_MessageManager);
        BuildCaptainShip(engine_, links_.island);
        BuildStoryProps(engine_);
        BuildStoryFrog(engine_, ui.m_AudioMng);
        BuildTempleFigures(engine_);
        return story;
    }

private:
    // The full-screen button the player taps to move a story scene on; Space and Enter too.
    gb::Button& StorySeqButton(gb::Object& canvas, StoryManager& story) {
        // Made first on the canvas, so the bubble, the hands and the notice are later siblings.
        // Their images have raycast targets off, which lets a tap on them still reach this button.
        gb::Button& button = layout_.ButtonNode(engine_, "StorySeqBtn", &canvas);
        button.bind_click(story, "BTN_StorySeq");
        button.object().add_component<gb::KeyShortcut>(gb::Key::Space);
        button.object().add_component<gb::KeyShortcut>(gb::Key::Enter);
        return button;
    }

    MessageManager& Message(gb::Object& canvas, StoryManager& story) {
        gb::Object& root = layout_.Node(engine_, "MessageManager", &canvas);
        auto& message = root.add_component<MessageManager>();
        gb::Object& bubble = layout_.Panel(engine_, "MesWind", &root).object();
        message.m_MesWind = &bubble;
        message.m_Layout = &bubble.add_component<gb::LayoutElement>();
        layout_.Panel(engine_, "MesTail", &bubble).set_raycast_target(false);
        bubble.get_component<gb::Image>()->set_raycast_target(false);
        gb::Text& text = layout_.Label(engine_, "MessageText", &bubble);
        text.set_rich_text(true);
        text.object().rect()->size_delta = TEXT_INSET;
        // The wrap width does not follow from the rect and is derived again from the bubble: one
        // 600 wide would wrap at 600 - 48 = 552.
        text.set_wrap_width(MessageManager::BUBBLE_SIZE.x + TEXT_INSET.x);
        auto& typer = text.object().add_component<gb::Typewriter>(TYPE_SPEED);
        typer.on_text_shown().add_method(story, "PUB_FukiDashi_OnTextShowed");
        message.m_Text = &text;
        message.m_TextAnimatorPlayer = &typer;
        gb::Object& names = CanvasRoot(engine_, "NameCanvas", NAME_CANVAS_ORDER);
        gb::Object& name = layout_.Panel(engine_, "NameWind", &names).object();
        name.get_component<gb::Image>()->set_raycast_target(false);
        message.m_NameWind = &name;
        message.m_NameText = &layout_.Label(engine_, "NameText", &name);
        return message;
    }

    // The pointers and the anchors the second one travels to share a parent, so a move is
    // a tween of the anchored position.
    void Hands(gb::Object& canvas, StoryManager& story) {
        story.HANDSearchBtnpos = &layout_.Node(engine_, "HANDSearchBtnpos", &canvas);
        story.HANDfishpos = &layout_.Node(engine_, "HANDfishpos", &canvas);
        story.m_HandGesture = &Hand("HandGesture", canvas);
        story.m_HandGesture_new = &Hand("HandGesture_new", canvas);
    }

    gb::Object& Hand(const char* name, gb::Object& canvas) {
        // Both the image and the group let input through; a hand drawn over the control it points
        // to would otherwise take the tap meant for it.
        gb::Image& hand = layout_.Panel(engine_, name, &canvas);
        hand.set_raycast_target(false);
        hand.object().add_component<gb::CanvasGroup>(1.0f).set_blocks_input(false);
        return hand.object();
    }

    // The lost battle's window, over everything of the story; its retry closes it and restarts
    // the battle through the story engine.
    void GameOver(gb::Object& canvas, StoryManager& story) {
        gb::Object& root = layout_.Node(engine_, "GameOverWindow", &canvas);
        layout_.Panel(engine_, "GameOverDim", &root);
        auto& control = root.add_component<gb::WindowControl>("GameOverWindow");
        auto& window = root.add_component<GameOverWindow>();
        window.m_ThisWind = &control;
        window.m_AudioMng = links_.ui.m_AudioMng;
        gb::Object& panel = layout_.Panel(engine_, "GameOverPanel", &root).object();
        layout_.Panel(engine_, "GameOverEmblem", &panel).set_raycast_target(false);
        gb::Text& message = layout_.Label(engine_, "GameOverMes", &panel);
        window.m_MesText = &message;
        window.m_MesTyping = &message.object().add_component<gb::Typewriter>();
        gb::Button& retry = layout_.ButtonNode(engine_, "GameOverRetryBtn", &panel);
        // Retry is wired twice: this click tells the story, and add_close_button below lets the
        // window control close the window.
        retry.bind_click(story, "PUB_GameOverWindowClose");
        control.add_close_button(retry);
        window.m_RetryText = &layout_.Label(engine_, "GameOverRetryText", &retry.object());
        root.set_active(false);
    }

    gb::Component& Notice(gb::Object& canvas) {
        gb::Image& panel = layout_.Panel(engine_, "ShortMessage", &canvas);
        panel.set_raycast_target(false);
        auto& notice = panel.object().add_component<ShortMessage>();
        notice.m_PanelRect = &panel.object();
        notice.m_Mes = &layout_.Label(engine_, "ShortMessageText", &panel.object());
        return notice;
    }

    // The hole's villager, anchors and warp come with the map of DADAN.
    StorySubManager& SideEvent(GameUiController& ui, StoryManager& story) {
        auto& side = engine_.create_object("StorySubManager").add_component<StorySubManager>();
        side.m_GameUiController = &ui;
        side.m_MessageManager = story.m_MessageManager;
        side.m_StoryManager = &story;
        return side;
    }

    // Each stage's map holds its start point; the map's "island" property says which stage it is.
    void StartPositions(StoryManager& story) {
        // The stage number is the index, so a map with "island" 2 fills m_StartPos[2]. A map
        // without the property reads as -1 and is passed over, as is a number at or past the
        // array's size, so no write goes out of range. With two maps of the same number the later
        // one wins. The properties are read with no null test, so MapRoots must return only
        // objects that carry them.
        for (gb::Object* map : MapRoots(engine_)) {
            const int island = map->get_component<gb::MapObjectProperties>()->properties().int_or("island", -1);
            gb::Object* start = map->find_descendant(PLAYER_START);
            if (start && island >= 0 && static_cast<size_t>(island) < story.m_StartPos.size())
                story.m_StartPos[static_cast<size_t>(island)] = start;
        }
    }

    // The fishing areas stay quiet while the hero rides the captain's ship in a scripted voyage.
    void QuietFishAreasAboard(StoryManager& story) {
        std::vector<FishShadowAreaSenser*> areas;
        for (gb::Object* map : MapRoots(engine_))
            map->get_components_in_children(areas, true);
        // The areas keep these callbacks and may ask after the story is gone. The answer is then
        // false, the same as not being aboard. The static cast holds because the pointer was taken
        // from a StoryManager.
        std::weak_ptr<gb::Component> weak = story.weak_from_this();
        for (FishShadowAreaSenser* area : areas) {
            area->m_IsCaptenShip = [weak] {
                const auto locked = std::static_pointer_cast<StoryManager>(weak.lock());
                return locked && locked->PUB_Check_FlagCaptenShip();
            };
        }
    }

    // The buttons a press step can wait for report to the story besides doing their own work.
    static void BindPresses(GameUiController& ui, StoryManager& story) {
        // A control that is null is skipped. The reports are added to the events beside the
        // handlers already there, and the new-fish window reports on its close event, not on a
        // button's click.
        if (ui.m_RadyBtn.m_Button) ui.m_RadyBtn.m_Button->on_click().add(ReportPress(story, EN_ACTSTORY_KIND::RADYBTN));
        if (ui.m_FishingBtn.m_Button)
            ui.m_FishingBtn.m_Button->on_click().add(ReportPress(story, EN_ACTSTORY_KIND::FISHINGBTN));
        if (ui.m_Catch.m_NewFishWindow)
            ui.m_Catch.m_NewFishWindow->on_close().add(ReportPress(story, EN_ACTSTORY_KIND::NEWFISHWINDOWCLOSEBTN));
    }

    // The kind travels as an int because the story's method is called by name. Locking keeps the
    // story alive during the call, and a press after it is gone does nothing.
    static std::function<void()> ReportPress(StoryManager& story, EN_ACTSTORY_KIND kind) {
        std::weak_ptr<gb::Component> weak = story.weak_from_this();
        return [weak, kind] {
            if (auto locked = weak.lock()) locked->call_method("PUB_BTNTAP_StoryProgress", static_cast<int>(kind));
        };
    }

    gb::Engine& engine_;
    const StorySceneLinks& links_;
    SceneLayout layout_;
};

}  // namespace

StoryManager& BuildStory(gb::Engine& engine, const StorySceneLinks& links) {
    return StorySceneBuilder(engine, links).Build();
}

void BuildStoryChapters(gb::Engine& engine, StoryManager& story) {
    // The ferry first: from chapter 4 on the story puts the captain at his post through it.
    auto& ferry = story.object().add_component<CaptenShipMoveManager>();
    // A callback and not the part itself, since the captain becomes a townsperson only when he
    // takes his post; it may return null. The engine and the story are captured by reference, so
    // both must outlive the ferry's use of it.
    ferry.Bind(story, [&engine, &story] {
        return GiveCaptainHisTalk(engine, *story.m_GameUiController, story.m_MessageManager);
    });
    story.m_GameUiController->m_CaptenShipMoveManager = &ferry;
    BuildChapters(engine, story, ChapterScripts());
}

}  // namespace gb::game
