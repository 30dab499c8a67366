// The map window of the real game scene, opened by the HUD's map tab and scrolled by holding
// its buttons through the pointer path.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/window_control.h"
#include "game/world/main_map_window.h"
#include "tests/game/field_fixture.h"

namespace gb::game {
namespace {

class MapWindow : public ::testing::Test {
protected:
    // The bar's height is taken here, before a test opens the window, so it is the resting value
    // that the later checks add to or return to.
    void SetUp() override {
        field.StartAndSettle();
        map = field.Find("MapWindow").get_component<MainMapWindow>();
        ASSERT_NE(map, nullptr);
        bar_y = field.Find("MoveModeBtns").rect()->anchored_position.y;
    }
    // Runs from 0 at the left edge down to -m_MAPWidth at the right edge, so scrolling right makes
    // it smaller.
    float MapX() const { return map->m_MAPRect->rect()->anchored_position.x; }
    float Y(const char* name) { return field.Find(name).rect()->anchored_position.y; }
    // The button's place is worked out afresh at each call. The finger stays down until Up is
    // called with the same number, which lets two buttons be held at once.
    void Down(const char* button, int finger) {
        const Vec2 at = field.engine.ui().canvas_to_screen(canvas_point(field.Find(button)));
        field.engine.ui().push_pointer({finger, PointerPhase::Down, at});
    }
    void Up(const char* button, int finger) {
        const Vec2 at = field.engine.ui().canvas_to_screen(canvas_point(field.Find(button)));
        field.engine.ui().push_pointer({finger, PointerPhase::Up, at});
    }
    // One frame of the headless step is one fixed step.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            field.engine.run_frame();
    }

    test::FieldFixture field;
    MainMapWindow* map = nullptr;
    float bar_y = 0.0f;
};

TEST_F(MapWindow, TheMapTabOpensItAndTheWalkingButtonsMakeWayForTheCloseButton) {
    field.Press("MapWindow.Open");
    field.engine.run_seconds(0.6);
    EXPECT_TRUE(map->m_Window->is_open());
    // HIDDEN_Y is an offset from the resting height for this bar, but the plain y of the hidden
    // close button.
    EXPECT_FLOAT_EQ(Y("MoveModeBtns"), bar_y + MainMapWindow::HIDDEN_Y);
    EXPECT_GT(Y("MapCloseBtn"), 0.0f) << "slid in";

    field.Press("MainMapWindow.BTN_Close");
    field.engine.run_seconds(0.6);
    EXPECT_FALSE(map->m_Window->is_open());
    EXPECT_FALSE(map->m_open);
    EXPECT_FLOAT_EQ(Y("MoveModeBtns"), bar_y);
    EXPECT_FLOAT_EQ(Y("MapCloseBtn"), MainMapWindow::HIDDEN_Y);
}

TEST_F(MapWindow, HoldingAButtonScrollsTenAStepAndStopsAtTheEdges) {
    ASSERT_GT(map->m_MAPWidth, 100.0f) << "the picture is wider than its window";
    field.Press("MapWindow.Open");
    Down("MapRightBtn", 0);
    Steps(1);
    // The baseline is taken after one frame with the button held, so the next difference covers
    // exactly three steps however the press itself was handled.
    const float first = MapX();
    Steps(3);
    EXPECT_FLOAT_EQ(MapX(), first - 3 * MainMapWindow::SCROLL_STEP);
    Up("MapRightBtn", 0);
    // The release gets a frame of its own before the resting position is read.
    Steps(1);
    const float released = MapX();
    Steps(5);
    EXPECT_FLOAT_EQ(MapX(), released) << "the scroll stops with the release";

    Down("MapRightBtn", 0);
    Steps(200);
    EXPECT_FLOAT_EQ(MapX(), -map->m_MAPWidth) << "the right edge";
    // Both held: the right one wins.
    Down("MapLeftBtn", 1);
    Steps(3);
    EXPECT_FLOAT_EQ(MapX(), -map->m_MAPWidth);
    Up("MapRightBtn", 0);
    // Finger 1 has held the left button all along, so lifting finger 0 is enough to send the map
    // back.
    Steps(200);
    EXPECT_FLOAT_EQ(MapX(), 0.0f) << "the left edge";
    Down("MapRightBtn", 0);
    Steps(4);
    Up("MapRightBtn", 0);
    // Both releases go in before the next frame, so the left button gets no turn alone to pull the
    // map back. It has to stand off 0, or a reopening that reset it would pass unnoticed.
    Up("MapLeftBtn", 1);
    Steps(1);
    const float left_at = MapX();

    field.Press("MainMapWindow.BTN_Close");
    field.engine.run_seconds(0.6);
    field.Press("MapWindow.Open");
    EXPECT_FLOAT_EQ(MapX(), left_at) << "reopened where it was left";
}

}  // namespace
}  // namespace gb::game
