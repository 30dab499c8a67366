#include "game/scenes/field_hud.h"

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/field/game_ui_controller.h"
#include "game/scenes/scene_layout.h"
#include "game/ui_anim/ani_move_x.h"

namespace gb::game {
namespace {

// Seconds the ticker takes to cross its window once.
constexpr float INFO_SCROLL_TIME = 14.0f;

class FieldHudBuilder {
public:
    FieldHudBuilder(gb::Engine& engine, const SceneLayout& layout, gb::Object& systems, gb::Object& canvas,
                    AudioManager& audio)
        : engine_(engine), layout_(layout), canvas_(canvas), ui_(systems.add_component<GameUiController>()) {
        ui_.m_AudioMng = &audio;
        ui_.m_SafeArea = &canvas;
    }

    GameUiController& Build() {
        BuildMoveBar();
        BuildFishBar();
        BuildGoldTab();
        BuildInfoTicker();
        BuildSelectMessage();
        return ui_;
    }

private:
    // The layout names every part after its button ("MenuBtnIcon"); the scene names it by role ("Icon").
    template <class Part>
    static Part& Renamed(Part& part, const char* name) {
        part.object().set_name(name);
        return part;
    }

    gb::Object& Body(const std::string& button, gb::Object& parent) {
        gb::Object& body = layout_.Node(engine_, button + "Body", &parent);
        body.set_name("Body");
        return body;
    }

    // A bar button with "Body" holding "Icon" and "Name"; `handler` empty leaves it unbound.
    FieldBarButton Button(const std::string& name, gb::Object& bar, const char* handler) {
        FieldBarButton b;
        b.m_Button = &layout_.ButtonNode(engine_, name, &bar);
        if (*handler) b.m_Button->bind_click(ui_, handler);
        gb::Object& body = Body(name, b.m_Button->object());
        b.m_Icon = &Renamed(layout_.Panel(engine_, name + "Icon", &body), "Icon");
        b.m_Name = &Renamed(layout_.Label(engine_, name + "Name", &body), "Name");
        return b;
    }

    // The big fishing buttons carry their caption on a tag: "Body/NameTag/Name".
    gb::Text& TaggedName(const std::string& name, gb::Object& body) {
        gb::Object& tag = Renamed(layout_.Panel(engine_, name + "NameTag", &body), "NameTag").object();
        return Renamed(layout_.Label(engine_, name + "Name", &tag), "Name");
    }

    void BuildMoveBar() {
        gb::Object& bar = layout_.Node(engine_, "MoveModeBtns", &canvas_);
        // The menu and map buttons open what later parts of the field provide.
        ui_.m_MenuBtn = Button("MenuBtn", bar, "");
        ui_.m_MapBtn = Button("MapBtn", bar, "");
        ui_.m_ShipBtn = Button("ShipBtn", bar, "BTN_MV_ShioRide");
        ui_.m_SearchBtn = Button("SearchBtn", bar, "BTN_Check");

        FieldBarButton& rady = ui_.m_RadyBtn;
        rady.m_Button = &layout_.ButtonNode(engine_, "RadyBtn", &bar);
        rady.m_Button->bind_click(ui_, "BTN_MV_FishMode");
        gb::Object& body = Body("RadyBtn", rady.m_Button->object());
        rady.m_Name = &TaggedName("RadyBtn", body);
        ui_.m_MoveRodImg = &layout_.Panel(engine_, "RadyRodIcon", &body);
        ui_.m_MoveFoodImg = &layout_.Panel(engine_, "RadyFoodIcon", &body);
        ui_.m_MoveFoodNum = &layout_.Label(engine_, "RadyFoodNum", &body);

        ui_.m_MoveModeBtns = {&bar,
                              {ui_.m_MapBtn.Root(), ui_.m_MenuBtn.Root()},
                              {ui_.m_ShipBtn.Root(), ui_.m_SearchBtn.Root()}};
    }

    void BuildFishBar() {
        gb::Object& bar = layout_.Node(engine_, "FishModeBtns", &canvas_);
        // The rod, bait and fix buttons open the equipment lists; the fishing button casts,
        // strikes and reels in.
        ui_.m_LodBtn = Button("LodBtn", bar, "");
        ui_.m_EsaBtn = Button("EsaBtn", bar, "");
        ui_.m_FixBtn = Button("FixBtn", bar, "");
        ui_.m_ExitBtn = Button("ExitBtn", bar, "BTN_FS_MoveMode");
        ui_.m_FishRodImg = ui_.m_LodBtn.m_Icon;
        ui_.m_FishFoodImg = ui_.m_EsaBtn.m_Icon;
        ui_.m_FishFoodNum = &layout_.Label(engine_, "EsaFoodNum", ui_.m_EsaBtn.m_Icon->object().parent());

        FieldBarButton& fishing = ui_.m_FishingBtn;
        fishing.m_Button = &layout_.ButtonNode(engine_, "FishingBtn", &bar);
        fishing.m_Button->bind_click(ui_, "BTN_FS_Fishing");
        // On a desktop, Space and Enter fish; the button takes them only while its bar is shown.
        fishing.m_Button->object().add_component<gb::KeyShortcut>(gb::Key::Space);
        fishing.m_Button->object().add_component<gb::KeyShortcut>(gb::Key::Enter);
        gb::Object& body = Body("FishingBtn", fishing.m_Button->object());
        fishing.m_Icon = &Renamed(layout_.Panel(engine_, "FishingBtnIcon", &body), "Icon");
        fishing.m_Name = &TaggedName("FishingBtn", body);

        ui_.m_FishModeBtns = {
            &bar, {ui_.m_FixBtn.Root(), ui_.m_LodBtn.Root()}, {ui_.m_EsaBtn.Root(), ui_.m_ExitBtn.Root()}};
    }

    void BuildGoldTab() {
        gb::Object& tab = layout_.Panel(engine_, "GoldTab", &canvas_).object();
        layout_.Panel(engine_, "GoldCoin", &tab);
        ui_.m_GoldText = &layout_.Label(engine_, "GoldText", &tab);
    }

    // The label scrolls through a window that clips it.
    void BuildInfoTicker() {
        gb::Object& window = layout_.Panel(engine_, "InfoLabel", &canvas_).object();
        auto& clip = window.add_component<gb::ScrollView>();
        clip.set_vertical(false);
        clip.set_horizontal(false);
        gb::Text& text = layout_.Label(engine_, "InfoText", &window);
        auto& ticker = text.object().add_component<AniMoveX>();
        ticker.m_InfoMes = true;
        ticker.m_Speed = INFO_SCROLL_TIME;
        ui_.m_InfoText = &text;
        ui_.m_InfoTicker = &ticker;
    }

    // The answer buttons come last, over the bars; the overlay under them keeps presses off the rest
    // of the field while a choice is asked. Both wait hidden.
    void BuildSelectMessage() {
        gb::Object& block = layout_.Panel(engine_, "SelectMessageBlock", &canvas_).object();
        block.set_active(false);
        ui_.m_SelectBlock = &block;
        gb::Object& message = layout_.Node(engine_, "SelectMessage", &canvas_);
        ui_.m_LeftSelectBtn = SelectButton("SelectBtnLeft", message, "BTN_SelectBtn", 1, "true");
        ui_.m_RightSelectBtn = SelectButton("SelectBtnRight", message, "BTN_SelectBtn", 0, "false");
        for (int i = 0; i < GameUiController::MAX_MULTISELECTBUTTON; ++i) {
            const std::string index = std::to_string(i);
            ui_.m_MultiSelectBtns[static_cast<size_t>(i)] =
                SelectButton("SelectBtnMulti" + index, message, "BTN_SelectBtn_Multi", i, index);
        }
        message.set_active(false);
        ui_.m_SelectMessage = &message;
    }

    // An answer button with its caption, hidden until it is given a value; its click is
    // named "GameUiController.Method(shown)" after the argument, so each can be told apart.
    FieldBarButton SelectButton(const std::string& name, gb::Object& parent, const char* method, int argument,
                                const std::string& shown) {
        FieldBarButton b;
        b.m_Button = &layout_.ButtonNode(engine_, name, &parent);
        b.m_Button->on_click().add_method(ui_, method, argument,
                                          ui_.type_name() + "." + method + "(" + shown + ")");
        b.m_Name = &layout_.Label(engine_, name + "Text", &b.m_Button->object());
        b.m_Button->object().set_active(false);
        return b;
    }

    gb::Engine& engine_;
    const SceneLayout& layout_;
    gb::Object& canvas_;
    GameUiController& ui_;
};

}  // namespace

GameUiController& BuildFieldHud(gb::Engine& engine, const SceneLayout& layout, gb::Object& systems,
                                gb::Object& canvas, AudioManager& audio) {
    return FieldHudBuilder(engine, layout, systems, canvas, audio).Build();
}

}  // namespace gb::game
