/*
 * Lays out a failure screen from rectangles and colours set in code, with the recorded problem
 * broken into lines and a single button. The builder picks the button's action and text from
 * whether the failed scene was the title; the component on the canvas carries out the choice
 * through methods bound by name.
 */
#include "game/scenes/content_error_scene.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/text.h"
#include "game/scenes/scene_layout.h"
#include "game/scenes/title_scene.h"

namespace gb::game {
namespace {

// The text boxes are 1000 units wide, so 40 characters leave 25 units for each.
constexpr size_t LINE_WIDTH = 40;  // characters at FONT_SCALE across the screen
constexpr int FONT_SCALE = 3;  // as the game's buttons: readable at every image quality
constexpr gb::Color PAPER{0.796f, 0.859f, 0.988f, 1.0f};  // cbdbfc
constexpr gb::Color INK{0.133f, 0.125f, 0.204f, 1.0f};    // 222034

gb::Object& Placed(gb::Engine& engine, const char* name, gb::Object& parent, gb::Vec2 centre, gb::Vec2 size) {
    gb::Object& o = engine.create_object(name, &parent);
    gb::RectTransform& r = o.make_rect();
    // Both anchors sit at one half, so positions count from the parent's centre and size_delta is
    // the full size.
    r.anchor_min = r.anchor_max = {0.5f, 0.5f};
    r.anchored_position = centre;
    r.size_delta = size;
    return o;
}

gb::Text& Label(gb::Engine& engine, const char* name, gb::Object& parent, gb::Vec2 centre, gb::Vec2 size,
                std::string text, gb::Color color) {
    gb::Text& label = Placed(engine, name, parent, centre, size).add_component<gb::Text>(std::move(text));
    label.set_font_scale(FONT_SCALE);
    label.set_alignment(gb::TextAlign::MiddleCenter);
    label.set_color(color);
    return label;
}

}  // namespace

ContentErrorScreen::ContentErrorScreen(bool title_failed)
    : Component("ContentErrorScreen"), m_TitleFailed(title_failed) {
    bind_method("BTN_BackTitle", [this] { BTN_BackTitle(); });
    bind_method("BTN_Quit", [this] { BTN_Quit(); });
}

void ContentErrorScreen::BTN_BackTitle() {
    // Cleared before the load, so the title does not start with the old failure still recorded.
    engine().resources().clear_unusable();
    engine().load_scene(std::string(TITLE_SCENE));
}

void ContentErrorScreen::BTN_Quit() {
    engine().request_quit();
}

// Cuts after the last blank or slash within the first `width` characters, which stays at the
// line's end; if that lies before half the width, or there is none, it cuts at exactly `width`.
// With width 10, "cannot read a file" finds the blank at 6 and gives "cannot ", then "read a ",
// then "file". The width must be at least 1, since a cut of 0 would never shorten the line.
std::string BreakIntoLines(std::string_view line, size_t width) {
    std::string out;
    while (line.size() > width) {
        size_t cut = line.find_last_of(" /", width - 1);
        cut = (cut == std::string_view::npos || cut < width / 2) ? width : cut + 1;
        out.append(line.substr(0, cut)).push_back('\n');
        line.remove_prefix(cut);
    }
    return out.append(line);
}

void BuildContentErrorScene(gb::Engine& engine, const std::string& failed_scene) {
    const bool title_failed = failed_scene == TITLE_SCENE;
    const std::string problem = engine.resources().unusable().value_or("no content problem is known");
    gb::Object& canvas = CanvasRoot(engine, "ErrorCanvas", 0);
    gb::Object& back = Placed(engine, "ErrorBack", canvas, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    back.add_component<gb::Image>("ui/widgets/white").set_color(INK);
    Label(engine, "ErrorTitle", canvas, {0.0f, 480.0f}, {1000.0f, 120.0f},
          "The game cannot read a file it needs:", PAPER);
    Label(engine, "ErrorText", canvas, {0.0f, 120.0f}, {1000.0f, 520.0f}, BreakIntoLines(problem, LINE_WIDTH),
          PAPER);

    auto& screen = canvas.add_component<ContentErrorScreen>(title_failed);
    gb::Object& button_object = Placed(engine, "ErrorBtn", canvas, {0.0f, -480.0f}, {600.0f, 140.0f});
    button_object.add_component<gb::Image>("ui/widgets/white").set_color(PAPER);
    gb::Button& button = button_object.add_component<gb::Button>();
    // The names must match those bound in the ContentErrorScreen constructor.
    button.bind_click(screen, title_failed ? "BTN_Quit" : "BTN_BackTitle");
    button_object.add_component<gb::KeyShortcut>(gb::Key::Escape);
    Label(engine, "ErrorBtnText", button_object, {0.0f, 0.0f}, {600.0f, 140.0f},
          title_failed ? "Quit" : "Back to the title", INK);
}

}  // namespace gb::game
