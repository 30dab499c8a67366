// The tutorial windows in the real game scene, driven by taps on their buttons: opened from the
// menu's tutorial panel, paged to the last page and closed, the dots and the button following
// the page; the material tutorial reporting to the story only when the story opened it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/platform/local_device.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/common.h"
#include "game/foundation/localize.h"
#include "game/menus/main_mat_tutorial_window.h"
#include "game/menus/tutorial_window.h"
#include "game/menus/window_lookup.h"
#include "game/title/contact_links.h"
#include "tests/game/field_fixture.h"
#include "tests/game/link_recorder.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using test::SLIDE_SECONDS;
constexpr double FADE_SECONDS = 0.3;   // a page's fade out, delay and fade in

const std::string STORY_REPORT = "story:PUB_BTNTAP_StoryProgress(3)";

// The real game scene on a device that records the links it is asked to open.
class TutorialField {
public:
    explicit TutorialField(int lang = 1) {
        field.engine.services().install(std::make_unique<LocalDevice>(
            DeviceSettings{"en", "0.1.0", [this](const std::string& url) { opened_links.push_back(url); }}));
        field.engine.save().set_int(Common::KEY_LANG, lang);
        field.StartAndSettle();
    }
    // The menu, on its panel of tutorial buttons.
    void OpenTutorialPanel() {
        field.Press("MainRadyWindow.BTN_Rady_Open");
        field.engine.run_seconds(SLIDE_SECONDS);
        field.Press("MainRadyWindow.BTN_PanelOpen(7)");
        field.engine.run_seconds(SLIDE_SECONDS);
    }
    test::FieldFixture field;
    std::vector<std::string> opened_links;
};

class Tutorials : public ::testing::Test {
protected:
    void SetUp() override { home.OpenTutorialPanel(); }

    template <class Window = TutorialWindow>
    Window& Tutorial(const std::string& name) {
        auto* window = field.Find("TutorialWindows/" + name).get_component<Window>();
        EXPECT_NE(window, nullptr) << name;
        return *window;
    }
    bool IsOpen(const std::string& name) { return FindWindow(field.engine, name)->is_open(); }
    void Next(const std::string& name) {
        field.Press(name + ".BTN_Next");
        field.engine.run_seconds(FADE_SECONDS);
    }

    // What the player sees: only `page` shown and taking taps, its dot red, the others black,
    // and the button's label and colour.
    void ExpectPage(const TutorialWindow& w, int page, EN_STR_KEY_UI label, Color color) {
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_EQ(w.m_idx, page);
        for (size_t i = 0; i < w.m_MesObj.size(); ++i) {
            const bool shown = static_cast<int>(i) == page;
            EXPECT_FLOAT_EQ(w.m_MesObj[i]->alpha(), shown ? 1.0f : 0.0f) << i;
            EXPECT_EQ(w.m_MesObj[i]->blocks_input(), shown) << i;
            const Color dot = w.m_PageDots[i]->color();
            const Color want = shown ? TutorialWindow::DOT_ON : TutorialWindow::DOT_OFF;
            EXPECT_FLOAT_EQ(dot.r, want.r) << i;
            EXPECT_FLOAT_EQ(dot.g, want.g) << i;
        }
        EXPECT_EQ(w.m_CloseBtn->text(), Localize::Get(label));
        EXPECT_FLOAT_EQ(w.m_CloseBtn->color().r, color.r);
        EXPECT_FLOAT_EQ(w.m_CloseBtn->color().g, color.g);
    }

    // Opens from the hub, pages to the end and closes with one tap more than the pages.
    void PageThrough(const std::string& name) {
        field.Press(name + ".Open");
        const TutorialWindow& w = Tutorial(name);
        const int last = static_cast<int>(w.m_MesObj.size()) - 1;
        for (int page = 0; page < last; ++page) {
            ExpectPage(w, page, EN_STR_KEY_UI::BTN_NEXT, TutorialWindow::NEXT_COLOR);
            Next(name);
        }
        ExpectPage(w, last, EN_STR_KEY_UI::BTN_CLOSE, TutorialWindow::CLOSE_COLOR);
        EXPECT_TRUE(IsOpen(name));
        Next(name);
        EXPECT_FALSE(IsOpen(name));
    }

    TutorialField home;
    test::FieldFixture& field = home.field;
};

// Every page shows a picture of its own at the size of the page's frame, and its texts.
TEST_F(Tutorials, EachOpensFromTheMenuPagesToItsEndAndClosesThenReopensOnItsFirstPage) {
    constexpr int ART_WIDTH = 140;
    constexpr int ART_HEIGHT = 80;
    SpriteLibrary sprites;
    sprites.load_folder(std::filesystem::path(GB_CONTENT_DIR) / "sprites");
    std::set<std::string> pictures;
    struct Case {
        const char* window;
        size_t pages;
    };
    for (const Case& c : {Case{"MainFishingTutorialWindow", 4}, Case{"MainInfoTutorialWindow", 3},
                          Case{"MainMatTutorialWindow", 6}, Case{"MainGoldTutorialWindow", 1},
                          Case{"MainFoodTutorialWindow", 2}, Case{"MainCmTutorialWindow", 2},
                          Case{"MainShipTutorialWindow", 4}}) {
        SCOPED_TRACE(c.window);
        const TutorialWindow& w = Tutorial(c.window);
        ASSERT_EQ(w.m_MesObj.size(), c.pages);
        ASSERT_EQ(w.m_PageDots.size(), c.pages);
        EXPECT_EQ(w.m_Title->text(), Localize::Get(w.m_TitleKey));
        for (const CanvasGroup* page : w.m_MesObj) {
            const auto* picture = page->object().find_descendant("TutoPicture")->get_component<Image>();
            const SpriteFrame* art = sprites.sprite(picture->sprite());
            ASSERT_NE(art, nullptr) << picture->sprite();
            EXPECT_TRUE(pictures.insert(picture->sprite()).second) << picture->sprite() << " shown twice";
            EXPECT_EQ(art->width, ART_WIDTH) << picture->sprite();
            EXPECT_EQ(art->height, ART_HEIGHT) << picture->sprite();
        }
        for (const TutorialWindow::ST_TEXT& text : w.m_Texts)
            EXPECT_EQ(text.m_Text->text(), Localize::Get(text.m_Key));
        PageThrough(c.window);
        // A second time round starts again on the first page.
        PageThrough(c.window);
    }
}

// Taps quicker than the fade still leave exactly the page of the last tap on show.
TEST_F(Tutorials, TapsDuringAFadeLeaveOnlyTheLastPageShown) {
    const std::string name = "MainMatTutorialWindow";
    field.Press(name + ".Open");
    const TutorialWindow& w = Tutorial(name);
    field.Press(name + ".BTN_Next");
    field.engine.run_seconds(0.14);  // page 1 is half faded in
    field.Press(name + ".BTN_Next");
    field.engine.run_seconds(FADE_SECONDS);
    ExpectPage(w, 2, EN_STR_KEY_UI::BTN_NEXT, TutorialWindow::NEXT_COLOR);
}

// On a desktop Enter is the next button: it turns the page, and on the last page closes.
TEST_F(Tutorials, EnterTurnsThePageAndClosesOnTheLast) {
    const std::string name = "MainFoodTutorialWindow";
    field.Press(name + ".Open");
    const auto enter = [this] {
        field.engine.keyboard().push(Key::Enter, true);
        field.engine.run_frame();
        field.engine.keyboard().push(Key::Enter, false);
        field.engine.run_seconds(FADE_SECONDS);
    };
    enter();
    ExpectPage(Tutorial(name), 1, EN_STR_KEY_UI::BTN_CLOSE, TutorialWindow::CLOSE_COLOR);
    enter();
    EXPECT_FALSE(IsOpen(name));
}

// The story's lesson opens the material tutorial and hears of it once, on the closing tap; the
// menu's opening never reports, nor does one with no story engine to hear it.
TEST_F(Tutorials, TheMaterialTutorialReportsToTheStoryOnlyWhenTheStoryOpenedIt) {
    const std::string name = "MainMatTutorialWindow";
    auto& mat = Tutorial<MainMatTutorialWindow>(name);
    test::LinkTrace story;
    field.ui->m_StoryManager =
        &test::AddRecorder(field.engine, story, "story", {}, {MainMatTutorialWindow::STORY_PROGRESS_METHOD});

    PageThrough(name);
    EXPECT_TRUE(story.empty());

    ASSERT_TRUE(mat.call_method("BTN_FirstTutoriarOpen"));
    EXPECT_TRUE(IsOpen(name));
    for (size_t page = 1; page < mat.m_MesObj.size(); ++page)
        Next(name);
    EXPECT_TRUE(story.empty()) << "reported before the last tap";
    Next(name);
    EXPECT_EQ(story, test::LinkTrace{STORY_REPORT});
    EXPECT_FALSE(mat.m_ReFlag);

    // Closing ended the story's opening: the menu's next one does not report.
    PageThrough(name);
    EXPECT_EQ(story.size(), 1u);

    field.ui->m_StoryManager = nullptr;
    ASSERT_TRUE(mat.call_method("BTN_FirstTutoriarOpen"));
    for (size_t page = 0; page < mat.m_MesObj.size(); ++page)
        Next(name);
    EXPECT_FALSE(IsOpen(name));
    EXPECT_EQ(story.size(), 1u);
}

// The basics tutorial's community button opens the Japanese invite on a game set to Japanese
// and the other one otherwise.
TEST(InfoTutorial, TheCommunityButtonOpensTheInviteOfTheGamesLanguage) {
    for (const int lang : {static_cast<int>(EN_LANG::JP), static_cast<int>(EN_LANG::EN)}) {
        SCOPED_TRACE(lang);
        TutorialField home(lang);
        const ContactLinks links = ContactLinks::Load(home.field.engine.resources());
        home.OpenTutorialPanel();
        home.field.Press("MainInfoTutorialWindow.Open");
        home.field.Press("MainInfoTutorialWindow.BTN_Next");
        home.field.engine.run_seconds(FADE_SECONDS);
        home.field.Press("MainInfoTutorialWindow.BTN_Discord");
        EXPECT_EQ(home.opened_links,
                  std::vector<std::string>{lang == 0 ? links.chat_invite_ja : links.chat_invite_en});
    }
}

}  // namespace
}  // namespace gb::game
