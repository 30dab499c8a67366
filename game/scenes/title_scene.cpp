/*
 * Builds the whole title scene in code: shared systems, the title screen, its windows and the
 * covers over them. Positions and looks come from a layout file by node name, and behaviour comes
 * from binding buttons to component methods by string. The build order carries the dependencies,
 * because the systems step sets the audio and title managers that later steps dereference, and the
 * title screen step creates the buttons that the character and settings windows attach to. After
 * the build the builder is gone, and the components work through the pointers stored in them.
 */
#include "game/scenes/title_scene.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/localize.h"
#include "game/foundation/sound_ids.h"
#include "game/scenes/indexed_click.h"
#include "game/scenes/scene_audio.h"
#include "game/scenes/scene_layout.h"
#include "game/scenes/scene_store_binding.h"
#include "game/scenes/settings_rows.h"
#include "game/title/image_quality.h"
#include "game/services/admob_manager.h"
#include "game/title/char_make_window.h"
#include "game/title/contact_links.h"
#include "game/title/load_window.h"
#include "game/title/sprite_mng.h"
#include "game/title/title_config_window.h"
#include "game/title/title_manager.h"
#include "game/ui_anim/ani_load_dots.h"
#include "game/ui_anim/ani_title_cloud.h"

namespace gb::game {
namespace {

// The gaps set the stacking of the three canvases: windows at 10 lie over the title at 0, and the
// covers at 100 lie over both.
constexpr int TITLE_CANVAS_ORDER = 0;
constexpr int WINDOW_CANVAS_ORDER = 10;
constexpr int COVER_CANVAS_ORDER = 100;
// Canvas x where a cloud leaves the screen, and the first pass of the on-screen cloud.
constexpr float CLOUD_END_X = 700.0f;
// A time, though it is stored in a member called m_Speed, so a larger value makes the cloud
// slower.
constexpr float CLOUD_FIRST_PASS_SECONDS = 45.0f;

// The click sound a button makes: forward buttons click, backward ones sound back.
enum class Sound { Click, Back };

// The pointer members start null and are filled as Build goes along, so a method may use only what
// an earlier step has set. The objects behind them belong to the scene, not to the builder.
class TitleSceneBuilder {
public:
    explicit TitleSceneBuilder(gb::Engine& engine)
        : engine_(engine),
          layout_(SceneLayout::Load(engine.resources(), TITLE_LAYOUT_FILE)),
          links_(ContactLinks::Load(engine.resources())),
          sets_(SpriteMng::LoadSets(engine.resources())) {}

    // BuildSystems must stay first, since Btn and IndexBtn dereference audio_. BuildTitleScreen
    // must come before BuildCharMakeWindow, which uses skin_button_, and before BuildConfigWindow,
    // which uses config_button_ and contact_button_; moved earlier, those would dereference null.
    void Build() {
        layout_.ReportIfUnreadable(engine_.resources());
        BuildSystems();
        title_canvas_ = &CanvasRoot(engine_, "TitleCanvas", TITLE_CANVAS_ORDER);
        window_canvas_ = &CanvasRoot(engine_, "WindowCanvas", WINDOW_CANVAS_ORDER);
        BuildTitleScreen();
        BuildCharMakeWindow();
        BuildLoadWindow();
        BuildUpdateWindow();
        BuildNetErrorWindow();
        BuildConfigWindow();
        BuildCovers();
    }

private:
    // Scene-wide components come first, so they are awake before the windows that use them.
    void BuildSystems() {
        gb::Object& systems = engine_.create_object("Systems");
        systems.add_component<SceneStoreBinding>(engine_.save());
        ApplyStoredImageQuality(engine_);
        systems.add_component<Localize>();
        // The same sets_ later fill the option lists and the back hairs, so an index sent by an
        // option button means the same entry in SpriteMng.
        systems.add_component<SpriteMng>().PUB_SetSets(sets_);
        audio_ = &BuildSceneAudio(engine_, systems, SceneLoops::None);
        title_ = &systems.add_component<TitleManager>();
        title_->m_Audio = audio_;
        title_->m_Links = links_;
    }

    // Binds two handlers to one click, the sound first and then the target's method. The method is
    // given as a string, so the compiler does not notice when it is renamed in the target. Buttons
    // that have no target method yet, such as those that only open or close a window, are made
    // straight from the layout instead and bind their sound themselves.
    gb::Button& Btn(std::string_view name, gb::Object* parent, gb::Component& target, std::string method,
                    Sound sound = Sound::Click) {
        gb::Button& button = layout_.ButtonNode(engine_, name, parent);
        button.bind_click(*audio_, sound == Sound::Click ? "BTN_Click" : "BTN_Back");
        button.bind_click(target, std::move(method));
        // On a desktop, Escape goes back wherever a back button can be pressed.
        if (sound == Sound::Back) button.object().add_component<gb::KeyShortcut>(gb::Key::Escape);
        return button;
    }

    // A button calling an int-argument method; named "Type.Method(i)" so each can be told apart.
    gb::Button& IndexBtn(std::string_view name, gb::Object* parent, gb::Component& target, const char* method,
                         int i) {
        gb::Button& button = layout_.ButtonNode(engine_, name, parent);
        button.bind_click(*audio_, "BTN_Click");
        BindIndexedClick(button, target, method, i);
        return button;
    }

    gb::Text& Label(std::string_view name, gb::Object& parent) {
        return layout_.Label(engine_, name, &parent);
    }

    // Creates the text and enters it with its string key in the window's label list. Texts made
    // with plain Label are not in that list, so whoever holds their pointer has to fill them.
    void AddLabel(TitleConfigWindow& config, std::string_view name, gb::Object& parent, EN_STR_KEY_UI key) {
        config.m_Labels.push_back({&Label(name, parent), key});
    }

    // A window closed at start, with a dimmed backdrop that keeps presses off the title.
    gb::WindowControl& Window(const char* name, bool modal = true) {
        // One name serves three uses: the layout node, the window control and, with "Dim" added,
        // the backdrop, so "UpdateWindow" needs a layout entry "UpdateWindowDim" too. The window
        // is still active on return, and each caller hides it once its children are in place.
        gb::Object& window = layout_.Node(engine_, name, window_canvas_);
        if (modal) layout_.Panel(engine_, std::string(name) + "Dim", &window);
        return window.add_component<gb::WindowControl>(name);
    }

    void BuildTitleScreen() {
        gb::Object* screen = title_canvas_;
        layout_.Panel(engine_, "Background", screen);
        // The clouds drift right for ever; the second starts off screen so they keep apart.
        auto& clouds = screen->add_component<AniTitleCloud>();
        clouds.m_Cloud1 = &layout_.Panel(engine_, "Cloud0", screen).object();
        clouds.m_Cloud2 = &layout_.Panel(engine_, "Cloud1", screen).object();
        clouds.m_MoveX = CLOUD_END_X;
        clouds.m_Speed = CLOUD_FIRST_PASS_SECONDS;
        // Japanese first, then English, the same order as m_LangText in the settings window.
        title_->m_Title = {&layout_.Panel(engine_, "Logo_JP", screen).object(),
                           &layout_.Panel(engine_, "Logo_EN", screen).object()};

        // The start control passes the ads component, which notes the first start, then starts.
        auto& ads = title_->object().add_component<AdmobManager>();
        ads.m_TitleManager = title_;
        // The click goes to the ads component and not to TitleManager, which is why m_TitleManager
        // has to be set on it: that is its way to pass the start on.
        gb::Button& start = Btn("TapToStartBtn", screen, ads, "BTN_ShowInterstitial");
        start.object().add_component<gb::KeyShortcut>(gb::Key::Space);
        start.object().add_component<gb::KeyShortcut>(gb::Key::Enter);
        title_->m_TapToStartText = &Label("TapToStartText", start.object());

        // Has only its sound for now. BuildCharMakeWindow later registers it as the button that
        // opens that window, and the settings button below is completed the same way.
        skin_button_ = &layout_.ButtonNode(engine_, "SkinBtn", screen);
        skin_button_->bind_click(*audio_, "BTN_Click");
        layout_.Panel(engine_, "SkinIcon", &skin_button_->object());
        title_->m_SkinText = &Label("SkinText", skin_button_->object());

        config_button_ = &layout_.ButtonNode(engine_, "ConfigBtn", screen);
        config_button_->bind_click(*audio_, "BTN_Click");
        layout_.Panel(engine_, "ConfigIcon", &config_button_->object());
        title_->m_ConfigText = &Label("ConfigText", config_button_->object());

        // Its action is bound in BuildConfigWindow, because the component that handles it does not
        // exist yet.
        contact_button_ = &layout_.ButtonNode(engine_, "ContactBtn", screen);
        contact_button_->bind_click(*audio_, "BTN_Click");
        layout_.Panel(engine_, "ContactIcon", &contact_button_->object());
        title_->m_ContuctText = &Label("ContuctText", contact_button_->object());

        gb::Button& reload = Btn("ReloadBtn", screen, *title_, "BTN_Reload");
        layout_.Panel(engine_, "ReloadIcon", &reload.object());
        title_->m_ReloadBtn = &reload.object();
    }

    void BuildCharMakeWindow() {
        gb::WindowControl& window = Window("CharMakeWindow");
        gb::Object& root = window.object();
        auto& maker = root.add_component<CharMakeWindow>();
        maker.m_Window = &window;
        title_->m_CharSkinWindow = &window;
        // Opening is left to the window control. The maker hears of it through the open and close
        // events bound below, so its PUB_Open and PUB_Close run whatever button caused the change.
        window.add_open_button(*skin_button_);
        window.on_open().add_method(maker, "PUB_Open");
        window.on_close().add_method(maker, "PUB_Close");

        gb::Object& header = layout_.Panel(engine_, "CharHeader", &root).object();
        maker.m_Title = &Label("CharTitleText", header);
        maker.m_Header = &header;

        gb::Object& tab = layout_.Panel(engine_, "CharTab", &root).object();
        maker.m_Tab = &tab;
        // Hair, face, body: the position in this array is the number sent to BTN_TabChange, and it
        // has to match the order of the icons below and of the lists in BuildOptionLists.
        const std::array<const char*, CharMakeWindow::LIST_NUM> tab_names = {"TabHair", "TabFace", "TabBody"};
        // Each tab shows the first entry of its set. The empty tests are needed because front() on
        // an empty vector is undefined; an empty set gives an empty sprite name.
        const std::array<std::string, CharMakeWindow::LIST_NUM> tab_icons = {
            sets_.hairs.empty() ? std::string() : sets_.hairs.front().m_Body,
            sets_.faces.empty() ? std::string() : sets_.faces.front().m_Face.front(),
            sets_.bodies.empty() ? std::string() : sets_.bodies.front().m_Body};
        for (int i = 0; i < CharMakeWindow::LIST_NUM; ++i) {
            const auto index = static_cast<size_t>(i);
            gb::Button& button = IndexBtn(tab_names[index], &tab, maker, "BTN_TabChange", i);
            // Keeps the button's own image, not the icon on it, which is a separate child panel.
            maker.m_TabImgs[index] = button.object().get_component<gb::Image>();
            layout_.Panel(engine_, std::string(tab_names[index]) + "Icon", &button.object())
                .set_sprite(tab_icons[index]);
        }

        gb::Object& panel = layout_.Panel(engine_, "CharMainPanel", &root).object();
        maker.m_MainPanel = &panel;
        BuildPreview(maker, panel);
        BuildOptionLists(maker, panel);
        gb::Button& ok = Btn("CharOkBtn", &panel, maker, "BTN_Complete");
        ok.object().add_component<gb::KeyShortcut>(gb::Key::Enter);
        maker.m_Ok = &Label("CharOkText", ok.object());
        root.set_active(false);
    }

    // The preview is layered back to front: back hairs, legs, arms, body, face, front hair.
    void BuildPreview(CharMakeWindow& maker, gb::Object& panel) {
        gb::Object& skin = layout_.Node(engine_, "SkinCan", &panel);
        maker.m_SkinCan = &skin.add_component<gb::CanvasGroup>();
        gb::Object& preview = layout_.Node(engine_, "Preview", &skin);
        maker.m_Char = &preview;
        // One image for each back hair. The index doubles as the EN_BACK_HAIR_TYPE value, so the
        // order of sets_.back_hairs has to follow that enum, or a name would be joined to the
        // wrong sprite. The layout needs a "BackHair_" entry for each name.
        for (size_t type = 0; type < sets_.back_hairs.size(); ++type) {
            const std::string name(NameOf(static_cast<EN_BACK_HAIR_TYPE>(type)));
            gb::Image& back = layout_.Panel(engine_, "BackHair_" + name, &preview);
            back.set_sprite(sets_.back_hairs[type]);
            maker.m_BackHairs.push_back(&back.object());
        }
        // These parts are single images and get no sprite here; the maker holds the pointers to
        // dress them. Their order of creation is the drawing order, so moving a line changes what
        // covers what.
        maker.m_RightLeg = &layout_.Panel(engine_, "RightLeg", &preview);
        maker.m_LeftLeg = &layout_.Panel(engine_, "LeftLeg", &preview);
        maker.m_RightArm = &layout_.Panel(engine_, "RightArm", &preview);
        maker.m_LeftArm = &layout_.Panel(engine_, "LeftArm", &preview);
        maker.m_Body = &layout_.Panel(engine_, "BodySprite", &preview);
        maker.m_Face = &layout_.Panel(engine_, "FaceSprite", &preview);
        maker.m_Hair = &layout_.Panel(engine_, "HairSprite", &preview);
    }

    // One row of the build table, used only while the lists are built. The last two members point
    // at the maker's own vectors, so filling them fills the maker directly.
    struct OptionList {
        const char* name;
        const char* method;
        std::vector<std::string> icons;
        std::vector<gb::Object*>* locks;
        std::vector<gb::Button*>* buttons;
    };

    void BuildOptionLists(CharMakeWindow& maker, gb::Object& panel) {
        // The index in this table is the tab number: 0 hair, 1 face, 2 body. It also indexes
        // m_Lists and m_ChosenMarks, so a new order here would need the same change in the tabs.
        OptionList lists[CharMakeWindow::LIST_NUM] = {
            {"HairList", "BTN_SelectHair", {}, &maker.m_LockHairs, &maker.m_LockHairBtns},
            {"FaceList", "BTN_SelectFace", {}, &maker.m_LockFaces, &maker.m_LockFaceBtns},
            {"BodyList", "BTN_SelectBody", {}, &maker.m_LockBodys, &maker.m_LockBodyBtns},
        };
        for (const auto& hair : sets_.hairs)
            lists[0].icons.push_back(hair.m_Body);
        // A face consists of several sprites, and the first one stands for it in the list.
        for (const auto& face : sets_.faces)
            lists[1].icons.push_back(face.m_Face.front());
        for (const auto& body : sets_.bodies)
            lists[2].icons.push_back(body.m_Body);

        for (size_t l = 0; l < std::size(lists); ++l) {
            gb::Object& list = layout_.Node(engine_, lists[l].name, &panel);
            maker.m_Lists[l] = &list;
            for (size_t i = 0; i < lists[l].icons.size(); ++i) {
                // The suffix joins the list name and the index, so the first hair gives
                // "OptionHairList0", "IconHairList0", "LockHairList0" and "ChosenHairList0", all
                // of them names looked up in the layout.
                const std::string suffix = std::string(lists[l].name) + std::to_string(i);
                gb::Button& button =
                    IndexBtn("Option" + suffix, &list, maker, lists[l].method, static_cast<int>(i));
                // The place is computed from the shared "OptionGrid" and replaces the button's own
                // position, so a longer set needs no new coordinates.
                button.object().rect()->anchored_position =
                    layout_.GridCell("OptionGrid", static_cast<int>(i));
                layout_.Panel(engine_, "Icon" + suffix, &button.object()).set_sprite(lists[l].icons[i]);
                // Locks, buttons and marks each gain one entry per pass, so entry i of each vector
                // belongs to the same option. Skipping one for some option would shift the ones
                // after it. The marks start hidden, while the locks are left as they are created.
                lists[l].locks->push_back(
                    &layout_.Panel(engine_, "Lock" + suffix, &button.object()).object());
                lists[l].buttons->push_back(&button);
                gb::Object& mark = layout_.Panel(engine_, "Chosen" + suffix, &button.object()).object();
                mark.set_active(false);
                maker.m_ChosenMarks[l].push_back(&mark);
            }
        }
    }

    void BuildLoadWindow() {
        // The title stays usable while it connects: this window lets presses through.
        gb::WindowControl& window = Window("LoadWindow", false);
        // Leaving out the backdrop is not enough by itself: the group also has to let presses
        // through the window's own panel.
        window.object().add_component<gb::CanvasGroup>().set_blocks_input(false);
        auto& self_close = window.object().add_component<LoadWindow>();
        self_close.m_ThisWind = &window;
        window.on_open().add_method(self_close, "PUB_Open");
        window.on_close().add_method(self_close, "PUB_Close");
        gb::Object& panel = layout_.Panel(engine_, "LoadWindowPanel", &window.object()).object();
        layout_.Panel(engine_, "LoadWindowDots", &panel).object().add_component<AniLoadDots>();
        title_->m_LoadWindow = &window;
        window.object().set_active(false);
    }

    void BuildUpdateWindow() {
        gb::WindowControl& window = Window("UpdateWindow");
        gb::Object& panel = layout_.Panel(engine_, "UpdatePanel", &window.object()).object();
        title_->m_UpdateText = &Label("UpdateText", panel);
        // Not registered as a close button, so the window control does not close the window on OK;
        // that is left to TitleManager.
        gb::Button& ok = Btn("UpdateOKBtn", &panel, *title_, "BTN_Update");
        title_->m_UpdateOKText = &Label("UpdateOKText", ok.object());
        // Made without Btn because closing is all it does and the window control handles that. The
        // back sound and Escape, which Btn would have added, are therefore set by hand.
        gb::Button& no = layout_.ButtonNode(engine_, "UpdateNOBtn", &panel);
        no.bind_click(*audio_, "BTN_Back");
        no.object().add_component<gb::KeyShortcut>(gb::Key::Escape);
        window.add_close_button(no);
        title_->m_UpdateNOText = &Label("UpdateNOText", no.object());
        title_->m_UpdateWindow = &window;
        window.object().set_active(false);
    }

    void BuildNetErrorWindow() {
        gb::WindowControl& window = Window("NetErrorWindow");
        gb::Object& panel = layout_.Panel(engine_, "NetErrorPanel", &window.object()).object();
        title_->m_NetErrorText = &Label("NetErrorText", panel);
        // Calls the same TitleManager method as the reload button on the title screen. As with the
        // update window's OK, pressing it does not by itself close the window.
        gb::Button& retry = Btn("NetReloadBtn", &panel, *title_, "BTN_Reload");
        title_->m_NetReloadText = &Label("NetReloadText", retry.object());
        gb::Button& close = layout_.ButtonNode(engine_, "NetCloseBtn", &panel);
        close.bind_click(*audio_, "BTN_Back");
        window.add_close_button(close);
        title_->m_NetCloseText = &Label("NetCloseText", close.object());
        title_->m_NetErrorWindow = &window;
        window.object().set_active(false);
    }

    void BuildConfigWindow() {
        gb::WindowControl& window = Window("TitleConfigWindow");
        gb::Object& root = window.object();
        auto& config = root.add_component<TitleConfigWindow>();
        config.m_Window = &window;
        config.m_AudioMng = audio_;
        config.m_TitleMng = title_;
        config.m_Links = links_;
        window.add_open_button(*config_button_);
        window.on_open().add_method(config, "PUB_Open");
        window.on_close().add_method(config, "PUB_Close");
        // The title's contact button goes straight to the settings component's mail action and
        // does not open the settings window, so that method must not count on the window being
        // open.
        contact_button_->bind_click(config, "BTN_CNT_Mail");

        gb::Object& header = layout_.Panel(engine_, "ConfHeader", &root).object();
        config.m_Header = &header;
        AddLabel(config, "ConfTitleText", header, EN_STR_KEY_UI::LBL_MAIN_CONF);
        gb::Object& tab = layout_.Panel(engine_, "ConfTab", &root).object();
        config.m_Tab = &tab;
        gb::Button& complete = Btn("ConfCompleteBtn", &tab, config, "BTN_Complete", Sound::Back);
        AddLabel(config, "ConfCompleteText", complete.object(), EN_STR_KEY_UI::BTN_CLOSE);

        gb::Object& main = layout_.Panel(engine_, "ConfMainPanel", &root).object();
        config.m_MainPanel = &main;
        // The sub-panels share one parent and none of them is hidden here. Only the root is
        // hidden, as the last step.
        BuildConfigList(config, main);
        BuildImagePanel(config, main);
        BuildSoundPanel(config, main);
        BuildLangPanel(config, main);
        BuildContactPanel(config, main);
        BuildCleditPanel(config, main);
        BuildDeletePanels(config, main);
        root.set_active(false);
    }

    void BuildConfigList(TitleConfigWindow& config, gb::Object& main) {
        gb::Object& list = layout_.Node(engine_, "ConfigPanel", &main);
        config.m_ConfigPanel = &list;
        // Each row gives the button's node, the method on TitleConfigWindow and the string key.
        // The text node is the button's name with "Text" added, so "ListImageBtn" needs
        // "ListImageBtnText" in the layout as well.
        const std::tuple<const char*, const char*, EN_STR_KEY_UI> entries[] = {
            {"ListImageBtn", "BTN_ImageSetting", EN_STR_KEY_UI::LBL_CONF_IMG_QUA},
            {"ListSoundBtn", "BTN_SoundSetting", EN_STR_KEY_UI::LBL_CONF_SOUND},
            {"ListLangBtn", "BTN_LangSetting", EN_STR_KEY_UI::LBL_CONF_LANG},
            {"ListContactBtn", "BTN_Contact", EN_STR_KEY_UI::LBL_CONF_CONTUCT},
            {"ListCleditBtn", "BTN_Cledit", EN_STR_KEY_UI::LBL_CONF_CLEDIT},
            {"ListDeleteBtn", "BTN_Delete", EN_STR_KEY_UI::LBL_CONF_DELETE},
        };
        for (const auto& [name, method, key] : entries) {
            gb::Button& button = Btn(name, &list, config, method);
            AddLabel(config, std::string(name) + "Text", button.object(), key);
        }
    }

    gb::Object& SubPanel(const char* name, gb::Object& main) { return layout_.Node(engine_, name, &main); }

    // The back buttons of the sub-panels all call the same BTN_Back, so the settings window itself
    // has to know which panel it is leaving. Being backward buttons, they also answer to Escape.
    void BackButton(TitleConfigWindow& config, const char* name, gb::Object& panel) {
        gb::Button& back = Btn(name, &panel, config, "BTN_Back", Sound::Back);
        AddLabel(config, std::string(name) + "Text", back.object(), EN_STR_KEY_UI::BTN_BACK);
    }

    void ArrowButton(TitleConfigWindow& config, const char* name, gb::Object& panel, const char* method) {
        Rows().Arrow(name, panel, config, method);
    }

    gb::Object& Carousel(const char* name, gb::Object& panel) { return Rows().Carousel(name, panel); }

    // A new helper for each call, so nothing can be kept in it from one row to the next. It takes
    // audio_ as it is at that moment, which is another reason for BuildSystems to come first.
    SettingsRows Rows() const { return SettingsRows(engine_, layout_, audio_); }

    void BuildImagePanel(TitleConfigWindow& config, gb::Object& main) {
        gb::Object& panel = SubPanel("ImagePanel", main);
        config.m_ImagePanel = &panel;
        gb::Object& view = Carousel("ImageCarousel", panel);
        // AddLabel returns nothing, and these three texts are needed by name as well. They are
        // therefore made with Label, stored in their own members and then entered in the label
        // list by hand.
        config.m_ImageLowText = &Label("ImageLowText", view);
        config.m_ImageMdlText = &Label("ImageMdlText", view);
        config.m_ImageHiText = &Label("ImageHiText", view);
        config.m_Labels.push_back({config.m_ImageLowText, EN_STR_KEY_UI::LBL_IMG_LOW});
        config.m_Labels.push_back({config.m_ImageMdlText, EN_STR_KEY_UI::LBL_IMG_MDL});
        config.m_Labels.push_back({config.m_ImageHiText, EN_STR_KEY_UI::LBL_IMG_HI});
        ArrowButton(config, "ImageLeftBtn", panel, "BTN_IMG_Left");
        ArrowButton(config, "ImageRightBtn", panel, "BTN_IMG_Right");
        BackButton(config, "ImageBackBtn", panel);
    }

    void BuildSoundPanel(TitleConfigWindow& config, gb::Object& main) {
        gb::Object& panel = SubPanel("SoundPanel", main);
        config.m_SoundPanel = &panel;
        Rows().Volumes(panel, config, config);
        BackButton(config, "SoundBackBtn", panel);
    }

    void BuildLangPanel(TitleConfigWindow& config, gb::Object& main) {
        gb::Object& panel = SubPanel("LangPanel", main);
        config.m_LangPanel = &panel;
        AddLabel(config, "LangTitleText", panel, EN_STR_KEY_UI::LBL_CONF_LANG);
        gb::Object& view = Carousel("LangCarousel", panel);
        // Japanese first, then English. Neither is entered in m_Labels, so they get no string key
        // and are not handled with the labels that have one.
        config.m_LangText = {&Label("LangText_JP", view), &Label("LangText_EN", view)};
        ArrowButton(config, "LangLeftBtn", panel, "BTN_LNG_Left");
        ArrowButton(config, "LangRightBtn", panel, "BTN_LNG_Right");
        BackButton(config, "LangBackBtn", panel);
    }

    void BuildContactPanel(TitleConfigWindow& config, gb::Object& main) {
        gb::Object& panel = SubPanel("ContactPanel", main);
        config.m_ContactPanel = &panel;
        AddLabel(config, "MailCaptionText", panel, EN_STR_KEY_UI::LBL_CONF_MAIL);
        // The same action as the contact button on the title screen. The caption above and this
        // button's text share one string key, so they always show the same string.
        gb::Button& mail = Btn("MailBtn", &panel, config, "BTN_CNT_Mail");
        layout_.Panel(engine_, "MailBtnIcon", &mail.object());
        AddLabel(config, "MailBtnText", mail.object(), EN_STR_KEY_UI::LBL_CONF_MAIL);
        gb::Button& social = Btn("SocialBtn", &panel, config, "BTN_CNT_Twitter");
        AddLabel(config, "SocialBtnText", social.object(), EN_STR_KEY_UI::LBL_CONF_SNS);
        gb::Button& chat = Btn("ChatBtn", &panel, config, "BTN_CNT_Discord");
        AddLabel(config, "ChatBtnText", chat.object(), EN_STR_KEY_UI::LBL_CONF_COMMUNITY);
        BackButton(config, "ContactBackBtn", panel);
    }

    void BuildCleditPanel(TitleConfigWindow& config, gb::Object& main) {
        gb::Object& panel = SubPanel("CleditPanel", main);
        config.m_CleditPanel = &panel;
        AddLabel(config, "CleditText", panel, EN_STR_KEY_UI::LBL_CONF_CLEDIT_MES);
        BackButton(config, "CleditBackBtn", panel);
    }

    // Deleting takes two confirmations, each on its own panel with its own pair of methods. The
    // third panel only reports and has a back button, with nothing left to confirm or cancel.
    void BuildDeletePanels(TitleConfigWindow& config, gb::Object& main) {
        gb::Object& first = SubPanel("DeletePanel1", main);
        config.m_DeletePanel1 = &first;
        AddLabel(config, "DeleteMes1Text", first, EN_STR_KEY_UI::LBL_CONF_DELETE_MES1);
        ConfirmButtons(config, first, "1");

        gb::Object& second = SubPanel("DeletePanel2", main);
        config.m_DeletePanel2 = &second;
        AddLabel(config, "DeleteMes2Text", second, EN_STR_KEY_UI::LBL_CONF_DELETE_MES2);
        ConfirmButtons(config, second, "2");

        gb::Object& done = SubPanel("DeletePanel3", main);
        config.m_DeletePanel3 = &done;
        AddLabel(config, "DeleteMes3Text", done, EN_STR_KEY_UI::LBL_CONF_DELETE_MES3);
        BackButton(config, "DeleteDoneBackBtn", done);
    }

    // The number goes into the node names and the method names alike: "1" gives the button
    // "Delete1Btn" calling "BTN_Delete1" and the cancel button "DeleteCancel1Btn" calling
    // "BTN_DeleteCancel1". A further step would need both methods on TitleConfigWindow and four
    // layout entries. Cancel counts as a backward button, so Escape declines and never confirms.
    void ConfirmButtons(TitleConfigWindow& config, gb::Object& panel, const std::string& n) {
        gb::Button& yes = Btn("Delete" + n + "Btn", &panel, config, "BTN_Delete" + n);
        AddLabel(config, "Delete" + n + "BtnText", yes.object(), EN_STR_KEY_UI::LBL_CONF_DELETE_BTN);
        gb::Button& no = Btn("DeleteCancel" + n + "Btn", &panel, config, "BTN_DeleteCancel" + n, Sound::Back);
        AddLabel(config, "DeleteCancel" + n + "BtnText", no.object(), EN_STR_KEY_UI::BTN_CANCEL);
    }

    // The white fade and the loading cover lie over everything.
    void BuildCovers() {
        gb::Object& covers = CanvasRoot(engine_, "CoverCanvas", COVER_CANVAS_ORDER);
        // The fade is made before the loading cover, which puts the cover later among the
        // siblings. Neither is hidden here.
        title_->m_FadeImg = &layout_.Panel(engine_, "FadeImg", &covers);
        gb::Object& load = layout_.Node(engine_, "LoadImg", &covers);
        // The title holds the group and not a single image, so the picture and the dots below it
        // can be faded together.
        title_->m_LoadImg = &load.add_component<gb::CanvasGroup>();
        layout_.Panel(engine_, "LoadPicture", &load);
        layout_.Panel(engine_, "LoadDots", &load).object().add_component<AniLoadDots>();
    }

    gb::Engine& engine_;
    SceneLayout layout_;
    ContactLinks links_;
    AppearanceSets sets_;
    AudioManager* audio_ = nullptr;
    TitleManager* title_ = nullptr;
    gb::Object* title_canvas_ = nullptr;
    gb::Object* window_canvas_ = nullptr;
    gb::Button* skin_button_ = nullptr;
    gb::Button* config_button_ = nullptr;
    gb::Button* contact_button_ = nullptr;
};

}  // namespace

// The builder is a temporary that ends with this statement, so no handler may keep a pointer to it
// or to its members.
void BuildTitleScene(gb::Engine& engine) {
    TitleSceneBuilder(engine).Build();
}

}  // namespace gb::game
