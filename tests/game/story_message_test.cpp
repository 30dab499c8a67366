// The speech bubble and the short notice in the real game scene.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/camera/virtual_camera.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/ui_system.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/localize.h"
#include "game/story/short_message.h"
#include "tests/game/story_fixture.h"

namespace gb::game {
namespace {

using test::StoryFixture;

constexpr const char* HOLE_ON = "SPECIALPP_HOLEON";
constexpr const char* NO_MONEY = "SPECIALPP_NGMONEY";

TEST(StoryBubble, ANewLineBeforeTheBubbleHasOpenedShowsOnlyTheNewLineTypedToItsEnd) {
    StoryFixture f;
    f.Settle();
    MessageManager& bubble = f.Bubble();
    const Object& hero = f.ui->m_Player->object();
    int ends = 0;
    bubble.m_TextAnimatorPlayer->on_text_shown().add([&ends] { ++ends; });
    EXPECT_FALSE(bubble.m_MesWind->active_in_hierarchy());
    bubble.PUB_MessageOn(&hero, HOLE_ON, false, false, "");
    EXPECT_TRUE(bubble.m_MesWind->active_in_hierarchy());
    f.engine.run_seconds(0.1);
    bubble.PUB_MessageOn(&hero, NO_MONEY, false, false, "【3】");
    f.engine.run_seconds(0.1);
    EXPECT_EQ(bubble.m_Text->text(), " ");  // still opening
    f.engine.run_seconds(3.0);
    EXPECT_EQ(bubble.m_Text->visible_text(), Localize::GetMes(NO_MONEY) + "【3】");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(bubble.m_Layout->preferred_size(), MessageManager::BUBBLE_SIZE);

    bubble.PUB_MessageOff();
    f.engine.run_seconds(0.2);
    EXPECT_FALSE(bubble.PUB_IsOpen());
    EXPECT_EQ(bubble.m_Layout->preferred_size(), (Vec2{0, 0}));
    EXPECT_EQ(bubble.m_Text->text(), " ");
    EXPECT_FALSE(bubble.m_MesWind->active_in_hierarchy());  // tail and all
}

// The bubble keeps to a speaker who walks, on the side its flags say, and a mirrored bubble
// still reads the right way round.
TEST(StoryBubble, TheBubbleFollowsItsSpeakerAndAMirroredOneKeepsItsTextReadable) {
    StoryFixture f;
    f.Settle();
    MessageManager& bubble = f.Bubble();
    Object& hero = f.ui->m_Player->object();
    bubble.PUB_MessageOn(&hero, HOLE_ON, false, false, "");
    f.engine.run_seconds(0.5);
    const Vec2 right = bubble.m_MesWind->rect()->anchored_position;
    bubble.PUB_MessageOn(&hero, HOLE_ON, true, true, "");
    f.engine.run_seconds(0.1);
    const Vec2 left_near = bubble.m_MesWind->rect()->anchored_position;
    // 200 to the right, then 400 / 3 to the left of the same point.
    EXPECT_NEAR(right.x - left_near.x, 200.0f + 400.0f / 3.0f, 0.01f);
    EXPECT_LT(bubble.m_MesWind->local_scale().x, 0.0f);
    EXPECT_EQ(bubble.m_Text->object().local_scale(), (Vec3{-1, 1, 1}));

    hero.set_position(hero.position() + Vec3{2.0f, 0.0f, 0.0f});
    f.engine.run_seconds(0.1);
    EXPECT_GT(bubble.m_MesWind->rect()->anchored_position.x, left_near.x);
    EXPECT_LT(bubble.m_MesWind->local_scale().x, 0.0f);

    bubble.PUB_MessageOn(&hero, HOLE_ON, false, false, "");
    f.engine.run_seconds(0.1);
    EXPECT_GT(bubble.m_MesWind->local_scale().x, 0.0f);
    EXPECT_EQ(bubble.m_Text->object().local_scale(), (Vec3{1, 1, 1}));
}

// A speaker close to either edge of the screen, with every pair of flags and at the close-up
// scale: the bubble stays whole on screen, and it opens on the side its flag asks for where that fits.
TEST(StoryBubble, ABubbleBesideASpeakerNearEitherEdgeStaysWholeOnScreen) {
    StoryFixture f;
    f.Settle();
    MessageManager& bubble = f.Bubble();
    Object& speaker = f.engine.create_object("speaker");
    const Vec2 screen = f.engine.ui().screen_size();
    const float canvas_width = f.engine.ui().canvas_size().x;
    // Puts the speaker at that share of the screen's width; gives his canvas x.
    const auto place = [&](float screen_x) {
        const Camera& camera = *f.engine.cameras().main_camera();
        speaker.set_position(camera.screen_to_world({screen_x * screen.x, 0.6f * screen.y}, screen));
        return f.engine.ui().screen_to_canvas(camera.world_to_screen(speaker.position(), screen)).x;
    };
    struct Case {
        float screen_x;  // of the speaker, as a share of the screen's width
        bool mirrored, near, zoomed;
        bool on_the_left;  // where the bubble opens: its flag's side wherever that fits
    };
    for (const Case c : {Case{0.2f, true, true, true, false}, Case{0.05f, true, false, false, false},
                         Case{0.02f, false, false, true, false}, Case{0.8f, false, true, true, true},
                         Case{0.95f, false, false, false, true}, Case{0.98f, true, true, true, true},
                         Case{0.5f, true, true, true, true}, Case{0.5f, false, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.screen_x << (c.mirrored ? " mirrored" : "")
                                        << (c.near ? " near" : "") << (c.zoomed ? " zoomed" : ""));
        const float speaker_x = place(c.screen_x);
        bubble.PUB_ChangeMessageSize(c.zoomed, MessageManager::UP_OrthographicSize, false);
        bubble.PUB_MessageOn(&speaker, HOLE_ON, c.mirrored, c.near, "");
        f.engine.run_seconds(0.5);
        const UiRect shown = canvas_rect(*bubble.m_MesWind);
        EXPECT_GE(shown.x_min, -0.5f);
        EXPECT_LE(shown.x_max, canvas_width + 0.5f);
        EXPECT_GT(shown.width(), MessageManager::BUBBLE_SIZE.x * 0.9f) << "open to its full size";
        EXPECT_EQ(shown.centre().x < speaker_x, c.on_the_left);
        // The text reads the right way round whichever side the bubble took.
        EXPECT_GT(bubble.m_MesWind->local_scale().x * bubble.m_Text->object().local_scale().x, 0.0f);
    }
}

TEST(StoryBubble, ZoomsRescaleTheLensAndTheBubbleByTheirTableAndZoomingOutRestoresThem) {
    StoryFixture f;
    StoryManager& story = f.Settle();
    MessageManager& bubble = f.Bubble();
    const float normal_lens = story.m_VirtualCamera->lens_ortho_size();
    const Vec3 start = bubble.m_OriginScale;
    const Vec2 pivot = bubble.m_Originpivot;
    struct Case {
        bool flag;
        float size;
        float factor;
        float pivot_y;
    };
    const Case cases[] = {
        {true, 8.0f, 1.5f, -0.2f}, {true, 3.0f, 1.5f, -1.0f}, {true, 20.0f, 0.9f, 0.0f},
        {true, 13.0f, 1.0f, 0.0f}, {false, 8.0f, 1.0f, pivot.y},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        story.Set_ChangeUpCineCam(c.flag, c.size, false);
        f.engine.run_seconds(0.3);
        EXPECT_FLOAT_EQ(bubble.m_MesWind->local_scale().x, start.x * c.factor);
        EXPECT_FLOAT_EQ(bubble.m_MesWind->local_scale().y, start.y * c.factor);
        EXPECT_FLOAT_EQ(bubble.m_MesWind->rect()->pivot.y, c.pivot_y);
        EXPECT_FLOAT_EQ(bubble.m_MesWind->rect()->pivot.x, pivot.x);
        // The lens keeps the zoom's ratio to the normal size.
        EXPECT_FLOAT_EQ(story.m_VirtualCamera->lens_ortho_size(),
                        normal_lens * (c.flag ? c.size : StoryManager::DEF_OrthographicSize) /
                            StoryManager::DEF_OrthographicSize);
    }
}

// The field refuses to leave fishing while the float is out, and says so in a notice that
// opens and closes on time while the game is paused.
TEST(StoryNotice, TheFieldsRefusalShowsItsNoticeWhichPlaysThroughAPause) {
    StoryFixture f;
    f.Settle();
    GameUiController& ui = *f.ui;
    auto& notice = *static_cast<ShortMessage*>(ui.m_ShortMessage);
    ui.BTN_MV_FishMode();
    f.engine.run_seconds(0.7);
    ui.m_FishWaite = true;
    f.engine.clock().set_time_scale(0.0f);
    ui.BTN_FS_MoveMode();
    EXPECT_EQ(notice.m_Mes->text(), Localize::Get("SH50_FIHS_OFF"));
    f.engine.run_seconds(0.4);
    EXPECT_FLOAT_EQ(notice.m_PanelRect->local_scale().y, 1.0f);
    EXPECT_FLOAT_EQ(notice.m_Mes->alpha(), 1.0f);
    f.engine.run_seconds(1.0);
    EXPECT_FLOAT_EQ(notice.m_PanelRect->local_scale().y, 0.0f);
    EXPECT_FLOAT_EQ(notice.m_Mes->alpha(), 0.0f);

    // A second notice during the first starts over from closed.
    notice.PUB_ShowMessage(EN_STR_KEY_SH_MES::SH100_NOT_GOLD);
    f.engine.run_seconds(1.0);
    notice.PUB_ShowMessage(EN_STR_KEY_SH_MES::SH51_IN_NIGHT);
    EXPECT_FLOAT_EQ(notice.m_PanelRect->local_scale().y, 0.0f);
    f.engine.run_seconds(0.5);
    EXPECT_EQ(notice.m_Mes->text(), Localize::Get("SH51_IN_NIGHT"));
    EXPECT_FLOAT_EQ(notice.m_PanelRect->local_scale().y, 1.0f);
    f.engine.run_seconds(0.9);
    EXPECT_FLOAT_EQ(notice.m_PanelRect->local_scale().y, 0.0f);
}

}  // namespace
}  // namespace gb::game
