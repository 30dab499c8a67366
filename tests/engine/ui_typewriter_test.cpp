/*
 * Steps the engine by frames and checks how much of a line the typewriter has revealed and when it
 * reports the end. show_text blanks the label and starts a line; running enough frames or calling
 * finish completes it, and both listeners then hear of it once. A line replaced by another one, or
 * by setting the label's text directly, ends without a report.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/typewriter.h"
#include "tests/engine/ui_fixture.h"

namespace gb {
namespace {

using test::UiFixture;

struct TypeFixture : UiFixture {
    TypeFixture()
        : label(box("Message", {540, 960}, {400, 200})),
          text(label.add_component<Text>()),
          typer(label.add_component<Typewriter>(10.0f)) {  // one character every 5 frames
        // Recording the visible text shows that the whole line is on the label by the time
        // listeners run, and the second listener shows that the report does not stop at the first.
        typer.on_text_shown().add([this] { ends.push_back("first:" + text.visible_text()); });
        typer.on_text_shown().add([this] { ends.push_back("second"); });
        engine.run_frame();
    }
    Object& label;
    Text& text;
    Typewriter& typer;
    std::vector<std::string> ends;
};

TEST(UiTypewriter, TypesCodePointsAtItsSpeedAndReportsTheEndOnceToEveryListener) {
    TypeFixture ui;
    ui.typer.show_text("<color=#FF0000>釣り</color>\nok");  // five characters, the line break among them
    EXPECT_EQ(ui.text.visible_text(), "");
    EXPECT_TRUE(ui.typer.is_typing());
    ui.engine.run_frames(5);
    EXPECT_EQ(ui.text.visible_text(), "釣");
    // 15 frames in all reveal three characters, and the line break is one of them. The colour tags
    // take no time.
    ui.engine.run_frames(10);
    EXPECT_EQ(ui.text.visible_text(), "釣り\n");
    EXPECT_TRUE(ui.ends.empty());
    ui.engine.run_frames(10);
    EXPECT_FALSE(ui.typer.is_typing());
    EXPECT_EQ(ui.ends, (std::vector<std::string>{"first:釣り\nok", "second"}));
    ui.engine.run_frames(20);
    EXPECT_EQ(ui.ends.size(), 2u);
}

TEST(UiTypewriter, ANewLineCutsOffTheOldOneWhichNeverReports) {
    TypeFixture ui;
    ui.typer.show_text("first line");
    // Two characters in, so the line is still being typed when the next one replaces it.
    ui.engine.run_frames(12);
    ui.typer.show_text("ab");
    EXPECT_EQ(ui.text.visible_text(), "");
    ui.engine.run_frames(10);
    EXPECT_EQ(ui.ends, (std::vector<std::string>{"first:ab", "second"}));
}

TEST(UiTypewriter, FinishingShowsTheRestAtOnceAndAnEmptyLineEndsOnTheNextFrame) {
    TypeFixture ui;
    ui.typer.show_text("a long line");
    ui.engine.run_frame();
    // Reports at once, without a frame, and the second call finds nothing left to report.
    ui.typer.finish();
    ui.typer.finish();
    EXPECT_EQ(ui.ends, (std::vector<std::string>{"first:a long line", "second"}));

    ui.ends.clear();
    // Even with nothing to type, the report comes from a frame and not from inside show_text.
    ui.typer.show_text("");
    EXPECT_TRUE(ui.ends.empty());
    ui.engine.run_frame();
    EXPECT_EQ(ui.ends, (std::vector<std::string>{"first:", "second"}));
}

TEST(UiTypewriter, TypesThroughAStoppedClockUnlessToldToFollowIt) {
    TypeFixture ui;
    ui.engine.clock().set_time_scale(0.0f);
    ui.typer.show_text("abc");
    // Three characters at 5 frames each, typed although the scaled clock stands still.
    ui.engine.run_frames(15);
    EXPECT_EQ(ui.ends.size(), 2u);

    ui.typer.set_uses_unscaled_time(false);
    ui.typer.show_text("abc");
    // Enough frames for ten characters if the clock were running.
    ui.engine.run_frames(50);
    EXPECT_EQ(ui.text.visible_text(), "");
    ui.engine.clock().set_time_scale(1.0f);
    ui.engine.run_frames(15);
    // Two listeners for each of the two lines.
    EXPECT_EQ(ui.ends.size(), 4u);
}

// A window that blanks its label before opening a new line must not see the old line end:
// the space is typed "to its end" at once, but it was never a line of the typewriter.
TEST(UiTypewriter, ALineReplacedInTheTextNeverReportsNorDoesFinishingIt) {
    TypeFixture ui;
    ui.typer.show_text("a line cut short");
    ui.engine.run_frames(12);
    ui.text.set_text(" ");
    // Long enough for the rest to go on typing if the replaced line were still alive.
    ui.engine.run_frames(20);
    EXPECT_TRUE(ui.ends.empty());
    EXPECT_FALSE(ui.typer.is_typing());

    ui.typer.show_text("again");
    ui.text.set_text(" ");
    // No frame runs between the replacement and this call, so finish itself has to notice that the
    // label no longer holds its line.
    ui.typer.finish();
    EXPECT_TRUE(ui.ends.empty());

    // A dropped line leaves the typewriter usable: these two characters need 10 of the 12 frames.
    ui.typer.show_text("ok");
    ui.engine.run_frames(12);
    EXPECT_EQ(ui.ends, (std::vector<std::string>{"first:ok", "second"}));
}

}  // namespace
}  // namespace gb
