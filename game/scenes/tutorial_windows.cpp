/*
 * Turns the TUTORIALS list and the page table below into hidden windows, one per entry, each with
 * its pages, dots and next button. For every window two objects are made: the visual one on the
 * canvas and a holder for its component, which collects pointers to the labels, pages and dots as
 * they are built. Window events and clicks are bound to the component by method name, as text, so
 * a method renamed there has to be renamed here too. The builder lives for one call; what it
 * creates stays with the engine's objects.
 */
#include "game/scenes/tutorial_windows.h"

#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/window_control.h"
#include "game/foundation/audio_manager.h"
#include "game/menus/main_info_tutorial_window.h"
#include "game/menus/main_mat_tutorial_window.h"
#include "game/scenes/scene_layout.h"
#include "game/title/contact_links.h"

namespace gb::game {
namespace {

using K = EN_STR_KEY_UI;

// Over the menu, which opens them, under the loading covers.
constexpr int TUTORIAL_CANVAS_ORDER = 11;
// As many as the fullest pages need: ship_2 and ship_3 fill all four slots.
constexpr size_t SUB_NUM = 4;

// A short text of a page, at a layout element of its own; on a button when the element is
// a button's, calling `method` of the window when one is named.
struct SubText {
    // Not read while `element` is null, so this default never shows.
    K key = K::BTN_CLOSE;
    const char* element = nullptr;  // none: the slot is unused
    // Set without a `method`, it gives a picture that looks like a button but takes no click, as
    // on the ship pages.
    bool on_button = false;
    // Read only when `on_button` is set.
    const char* method = nullptr;
};

// One page: its picture, its main text and up to SUB_NUM short texts. Slots left out of the braces
// keep a null element and are skipped.
struct PageSpec {
    const char* picture;
    K mes;
    std::array<SubText, SUB_NUM> subs;
};

// The order counts, because a tutorial is a slice of this table. The material tutorial has first 7
// and count 6, so it owns entries 7 to 12, mat_1 to mat_6. A page added in the middle shifts
// `first` of every later tutorial. ship_3 reuses the captions of ship_2 and changes only the
// button text.
constexpr std::array<PageSpec, 22> PAGES = {{
    {"ui/tutorials/fish_1", K::TUTOLIAL_FISH_MES1, {{{K::TUTOLIAL_FISH_MES1_SUB1, "TutoSubCaption"}}}},
    {"ui/tutorials/fish_2", K::TUTOLIAL_FISH_MES2, {}},
    {"ui/tutorials/fish_3", K::TUTOLIAL_FISH_MES3, {}},
    {"ui/tutorials/fish_4", K::TUTOLIAL_FISH_MES4, {}},

    {"ui/tutorials/info_1", K::TUTOLIAL_INFO_MES1, {{{K::TUTOLIAL_INFO_MES1_SUB1, "TutoSubCaption"}}}},
    {"ui/tutorials/info_2",
     K::TUTOLIAL_INFO_MES2,
     {{{K::TUTOLIAL_INFO_MES2_SUB1, "TutoChatBtn", true, "BTN_Discord"}}}},
    {"ui/tutorials/info_3", K::TUTOLIAL_INFO_MES3, {}},

    {"ui/tutorials/mat_1",
     K::TUTOLIAL_MAT_MES1,
     {{{K::TUTOLIAL_MAT_MES1_SUB1, "TutoSubCaption"}, {K::TUTOLIAL_MAT_MES1_SUB2, "TutoSubCaption2"}}}},
    {"ui/tutorials/mat_2", K::TUTOLIAL_MAT_MES2, {}},
    {"ui/tutorials/mat_3", K::TUTOLIAL_MAT_MES3, {}},
    {"ui/tutorials/mat_4", K::TUTOLIAL_MAT_MES4, {}},
    {"ui/tutorials/mat_5", K::TUTOLIAL_MAT_MES5, {}},
    {"ui/tutorials/mat_6", K::TUTOLIAL_MAT_MES6, {}},

    {"ui/tutorials/gold_1",
     K::TUTOLIAL_GOLD_MES1,
     {{{K::TUTOLIAL_GOLD_MES1_SUB1, "TutoSubCaption"}, {K::TUTOLIAL_GOLD_MES1_SUB2, "TutoSubCaption2"}}}},

    {"ui/tutorials/food_1", K::TUTOLIAL_FOOD_MES1, {}},
    {"ui/tutorials/food_2", K::TUTOLIAL_FOOD_MES2, {}},

    {"ui/tutorials/cm_1", K::TUTOLIAL_CM_MES1, {}},
    {"ui/tutorials/cm_2",
     K::TUTOLIAL_CM_MES2,
     {{{K::TUTOLIAL_CM_MES2_SUB1, "TutoSubLeft"}, {K::TUTOLIAL_CM_MES2_SUB2, "TutoSubRight"}}}},

    {"ui/tutorials/ship_1", K::TUTOLIAL_SHIP_MES1, {{{K::TUTOLIAL_SHIP_MES1_SUB1, "TutoSubCaption"}}}},
    {"ui/tutorials/ship_2",
     K::TUTOLIAL_SHIP_MES2,
     {{{K::TUTOLIAL_SHIP_MES2_SUB1, "TutoSubLeft"},
       {K::BTN_SHIP_ON, "TutoShipBtnLeft", true},
       {K::TUTOLIAL_SHIP_MES2_SUB2, "TutoSubRight"},
       {K::BTN_SHIP_ON, "TutoShipBtnRight", true}}}},
    {"ui/tutorials/ship_3",
     K::TUTOLIAL_SHIP_MES3,
     {{{K::TUTOLIAL_SHIP_MES2_SUB1, "TutoSubLeft"},
       {K::BTN_SHIP_OFF, "TutoShipBtnLeft", true},
       {K::TUTOLIAL_SHIP_MES2_SUB2, "TutoSubRight"},
       {K::BTN_SHIP_OFF, "TutoShipBtnRight", true}}}},
    {"ui/tutorials/ship_4", K::TUTOLIAL_SHIP_MES4, {{{K::TUTOLIAL_SHIP_MES4_SUB1, "TutoSubCaption"}}}},
}};

// Walks the tutorials while adding up their counts: fish must start at 0, info at 4, materials at
// 7, and so on until ship, 18 + 4 = 22. A gap, an overlap or a tutorial with no pages returns
// false.
constexpr bool PagesFollowOneAnother() {
    size_t next = 0;
    for (const TutorialEntry& t : TUTORIALS) {
        if (t.first != next || t.count == 0) return false;
        next += t.count;
    }
    // Catches pages left over at the end of the table, and counts that run past it.
    return next == PAGES.size();
}
static_assert(PagesFollowOneAnother(), "every page belongs to exactly one tutorial, in order");

// Builds the windows in two separate trees: components under `windows_`, visuals under `canvas_`.
class TutorialWindowsBuilder {
public:
    TutorialWindowsBuilder(gb::Engine& engine, GameUiController& ui, AudioManager& audio)
        : engine_(engine),
          layout_(SceneLayout::Load(engine.resources(), TUTORIAL_LAYOUT_FILE)),
          links_(ContactLinks::Load(engine.resources())),
          ui_(ui),
          audio_(audio),
          windows_(engine.create_object("TutorialWindows")),
          canvas_(CanvasRoot(engine, "TutorialCanvas", TUTORIAL_CANVAS_ORDER)) {}

    void Build() {
        for (const TutorialEntry& entry : TUTORIALS)
            BuildWindow(entry);
    }

private:
    // The window's component, opened with its window; the material tutorial also hears it close.
    TutorialWindow& AddComponent(const std::string& name, gb::WindowControl& control) {
        // The holder is not a child of the window, so hiding the window leaves the component's
        // object active.
        gb::Object& holder = engine_.create_object(name, &windows_);
        TutorialWindow* tutorial = nullptr;
        // Compared as text with the `window` names in TUTORIALS. A name changed only there would
        // fall through to the plain component, without the close handler or the chat invites.
        if (name == "MainMatTutorialWindow") {
            auto& mat = holder.add_component<MainMatTutorialWindow>();
            mat.m_UiMng = &ui_;
            control.on_close().add_method(mat, "PUB_Close");
            tutorial = &mat;
        } else if (name == "MainInfoTutorialWindow") {
            auto& info = holder.add_component<MainInfoTutorialWindow>();
            info.m_InviteJa = links_.chat_invite_ja;
            info.m_InviteOther = links_.chat_invite_en;
            tutorial = &info;
        } else {
            tutorial = &holder.add_component<TutorialWindow>(name);
        }
        // Common to the three kinds: the component knows its control, and the control calls it on
        // opening.
        tutorial->m_Window = &control;
        control.on_open().add_method(*tutorial, "PUB_Open");
        return *tutorial;
    }

    // The component comes before the pages and dots, since those steps append to its lists.
    void BuildWindow(const TutorialEntry& entry) {
        gb::Object& window = layout_.Node(engine_, "TutorialWindow", &canvas_);
        // All tutorials start from the same layout element, so each copy takes its own name.
        window.set_name(entry.window);
        layout_.Panel(engine_, "TutorialWindowDim", &window);
        TutorialWindow& tutorial =
            AddComponent(entry.window, window.add_component<gb::WindowControl>(entry.window));

        gb::Object& frame = layout_.Panel(engine_, "TutoFrame", &window).object();
        gb::Object& header = layout_.Panel(engine_, "TutoHeader", &frame).object();
        tutorial.m_Title = &layout_.Label(engine_, "TutoTitle", &header);
        tutorial.m_TitleKey = entry.title;
        // Stays inside PAGES because the static_assert has checked the slices.
        for (size_t i = 0; i < entry.count; ++i)
            BuildPage(tutorial, PAGES[entry.first + i], frame);
        BuildDots(tutorial, entry.count, frame);

        gb::Button& next = layout_.ButtonNode(engine_, "TutoNextBtn", &frame);
        next.bind_click(audio_, "BTN_Click");
        next.bind_click(tutorial, "BTN_Next");
        // On a desktop Enter turns the page, as it confirms elsewhere.
        next.object().add_component<gb::KeyShortcut>(gb::Key::Enter);
        // Holds the text on the next button, not the button itself.
        tutorial.m_CloseBtn = &layout_.Label(engine_, "TutoNextText", &next.object());
        // Hidden from the start; the window is opened on demand.
        window.set_active(false);
    }

    // Adds one entry to m_MesObj but one or more to m_Texts, so the two lists do not share
    // indices: ship_2 adds one page and five texts.
    void BuildPage(TutorialWindow& tutorial, const PageSpec& page, gb::Object& frame) {
        gb::Object& node = layout_.Node(engine_, "TutoPage", &frame);
        // The size is read before the push below, so the first page is TutoPage0.
        node.set_name("TutoPage" + std::to_string(tutorial.m_MesObj.size()));
        tutorial.m_MesObj.push_back(&node.add_component<gb::CanvasGroup>());
        gb::Object& art = layout_.Panel(engine_, "TutoPictureFrame", &node).object();
        layout_.Panel(engine_, "TutoPicture", &art).set_sprite(page.picture);
        tutorial.m_Texts.push_back({&layout_.Label(engine_, "TutoMes", &node), page.mes});
        for (const SubText& sub : page.subs) {
            if (sub.element) tutorial.m_Texts.push_back({&SubLabel(tutorial, sub, node), sub.key});
        }
    }

    // A caption, a button that calls the window, or the picture of a field button with its label.
    gb::Text& SubLabel(TutorialWindow& tutorial, const SubText& sub, gb::Object& page) {
        // Three cases: a plain caption, a picture with a label, and a real button. In the last two
        // the element is the background and the text always comes from TutoBtnLabel, so it returns
        // that inner label for the caller to pair with the key.
        if (!sub.on_button) return layout_.Label(engine_, sub.element, &page);
        if (!sub.method)
            return layout_.Label(engine_, "TutoBtnLabel",
                                 &layout_.Panel(engine_, sub.element, &page).object());
        gb::Button& button = layout_.ButtonNode(engine_, sub.element, &page);
        button.bind_click(audio_, "BTN_Click");
        button.bind_click(tutorial, sub.method);
        return layout_.Label(engine_, "TutoBtnLabel", &button.object());
    }

    // The dots stand centred in a row, one step of the row's size apart.
    void BuildDots(TutorialWindow& tutorial, size_t count, gb::Object& frame) {
        gb::Object& row = layout_.Node(engine_, "TutoDotRow", &frame);
        // A row without a size in the layout falls back to the x of a default Vec2.
        const float step = layout_.Entry("TutoDotRow").size.value_or(gb::Vec2{}).x;
        for (size_t i = 0; i < count; ++i) {
            gb::Image& dot = layout_.Panel(engine_, "TutoDot", &row);
            dot.object().set_name("TutoDot" + std::to_string(i));
            // With four pages and a step of 20 the dots stand at -30, -10, 10 and 30; a single dot
            // stands at 0. The casts come before the subtraction because size_t would wrap for the
            // dots left of the centre, and dividing as float keeps the half in 3 / 2. Only x is
            // set; y stays as the layout placed it.
            dot.object().rect()->anchored_position.x =
                (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * step;
            tutorial.m_PageDots.push_back(&dot);
        }
    }

    gb::Engine& engine_;
    SceneLayout layout_;
    // Read once at construction; only the info window uses it.
    ContactLinks links_;
    GameUiController& ui_;
    AudioManager& audio_;
    gb::Object& windows_;
    gb::Object& canvas_;
};

}  // namespace

void BuildTutorialWindows(gb::Engine& engine, GameUiController& ui, AudioManager& audio) {
    TutorialWindowsBuilder(engine, ui, audio).Build();
}

}  // namespace gb::game
