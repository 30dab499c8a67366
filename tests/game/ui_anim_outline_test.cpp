// The text outline: copies around the glyphs, behind them, in the outline colour.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/text.h"
#include "game/ui_anim/multi_outline.h"
#include "tests/engine/ui_fixture.h"

namespace gb::game {
namespace {

// Compares a text's mesh before and after an outline component is added to the same object. The
// plain mesh is copied first, because the later calls read the rebuilt mesh of the same text. In
// the outlined mesh each copy is a block as long as the plain mesh, followed by the text's own
// vertices.
struct UiAnimOutline : ::testing::Test {
    gb::test::UiFixture ui;
    Text& text = ui.box("Label", {100.0f, 100.0f}, {200.0f, 40.0f}).add_component<Text>("Ab");

    void SetUp() override { text.set_color({0.1f, 0.2f, 0.3f, 1.0f}); }
};

TEST_F(UiAnimOutline, FourCopiesSitOnTheAxesBehindTheTextInTheOutlineColour) {
    const std::vector<UiVertex> plain = text.mesh();
    ASSERT_EQ(plain.size(), 2 * kVerticesPerGlyph);
    auto& outline = text.object().add_component<MultiOutline>();
    outline._amount = 4;
    outline._offset = 2.0f;
    outline._color = {0.5f, 0.0f, 1.0f, 1.0f};  // 127.5 rounds to the even 128

    // The fields were set after the component was added and nothing is marked dirty here, so the
    // mesh has to be built with the values it finds at this call. Four copies and the text make
    // five blocks.
    const std::vector<UiVertex>& mesh = text.mesh();
    ASSERT_EQ(mesh.size(), 5 * plain.size());
    const Vec2 shifts[] = {{2.0f, 0.0f}, {0.0f, 2.0f}, {-2.0f, 0.0f}, {0.0f, -2.0f}};
    // Copy n is turned by n quarter turns from the positive x axis.
    for (size_t copy = 0; copy < 4; ++copy) {
        for (size_t i = 0; i < plain.size(); ++i) {
            const UiVertex& v = mesh[copy * plain.size() + i];
            EXPECT_NEAR(v.position.x, plain[i].position.x + shifts[copy].x, 1e-4f) << copy << ":" << i;
            EXPECT_NEAR(v.position.y, plain[i].position.y + shifts[copy].y, 1e-4f) << copy << ":" << i;
            EXPECT_EQ(v.glyph, plain[i].glyph);
            EXPECT_EQ(v.color, (Color32{128, 0, 255, 255}));
        }
    }
    // The text itself comes last, so it is drawn on top.
    for (size_t i = 0; i < plain.size(); ++i) {
        const UiVertex& v = mesh[4 * plain.size() + i];
        EXPECT_EQ(v.position, plain[i].position);
        EXPECT_EQ(v.color, plain[i].color);
    }
}

TEST_F(UiAnimOutline, NoCopiesLeaveTheTextAsItIsAndRebuildsDoNotPileUp) {
    const std::vector<UiVertex> plain = text.mesh();
    auto& outline = text.object().add_component<MultiOutline>();
    // The default of no copies must add no vertices.
    EXPECT_EQ(outline._amount, 0);
    text.set_mesh_dirty();
    const std::vector<UiVertex>& unchanged = text.mesh();
    ASSERT_EQ(unchanged.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(unchanged[i].position, plain[i].position);
        EXPECT_EQ(unchanged[i].color, plain[i].color);
    }

    // Three copies and the text make four blocks on every rebuild; outlining the previous result
    // instead would give sixteen on the second.
    outline._amount = 3;
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        text.set_mesh_dirty();
        EXPECT_EQ(text.mesh().size(), 4 * plain.size()) << rebuild;
    }
}

}  // namespace
}  // namespace gb::game
