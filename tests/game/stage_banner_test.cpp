// The island name banner of the real game scene: arrival by the field controller, the ship's
// landing, sea areas in between, the frog battle's title and the loading wait.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/localize.h"
#include "game/world/stage_name_view.h"
#include "tests/game/field_fixture.h"

namespace gb::game {
namespace {

// Drives the name banner in a running field, through the field controller or the view itself, then
// steps engine time and reads the text, the name's height and the line's fill. The tests chain
// several banners, so each expectation runs long enough for one banner to finish before the next
// call.
class StageBanner : public ::testing::Test {
protected:
    void SetUp() override {
        ui = &field.StartAndSettle();
        view = field.Find(std::string(StageNameView::OBJECT_NAME)).get_component<StageNameView>();
        // A fatal failure here keeps the test body from running with a null view.
        ASSERT_NE(view, nullptr);
        // Whatever the start showed has gone by.
        field.engine.run_seconds(3.0);
    }
    float NameY() const { return view->m_NameRect->rect()->anchored_position.y; }
    std::string Shown() const { return view->m_STName->text(); }
    // The name is in view after 0.8 s and gone again, with the line empty, after 2.1 s.
    void ExpectBanner(const std::string& name) {
        // Just past the 0.8 s mark; with the 1.4 s below it makes 2.25 s, just past the 2.1 s end.
        field.engine.run_seconds(0.85);
        EXPECT_EQ(Shown(), name);
        EXPECT_FLOAT_EQ(NameY(), 0.0f);
        EXPECT_FLOAT_EQ(view->m_Line->fill_amount(), 1.0f);
        field.engine.run_seconds(1.4);
        EXPECT_FLOAT_EQ(NameY(), view->m_InitPos.y);
        EXPECT_FLOAT_EQ(view->m_Line->fill_amount(), 0.0f);
    }
    // Looks at the moment a banner would be in view and expects the name still at its resting
    // height. The text is not checked, as it may hold an earlier name.
    void ExpectNoBanner() {
        field.engine.run_seconds(0.85);
        EXPECT_FLOAT_EQ(NameY(), view->m_InitPos.y);
        field.engine.run_seconds(1.4);
    }

    test::FieldFixture field;
    GameUiController* ui = nullptr;
    StageNameView* view = nullptr;
};

TEST_F(StageBanner, ArrivingNamesTheIslandOnceUntilASeaAreaComesBetween) {
    ui->PUB_UPDMoveMap(EN_ISLANDNUM::Cossack, true);
    ExpectBanner(Localize::Get(EN_STAGE_NAME::LAND_102_COSAK));
    ui->PUB_UPDMoveMap(EN_ISLANDNUM::Cossack, true);
    ExpectNoBanner();
    // Even an island not yet named stays silent when the flag is false.
    ui->PUB_UPDMoveMap(EN_ISLANDNUM::DADAN, false);
    ExpectNoBanner();

    view->PUB_AreaSenser(EN_STAGE_NAME::SEA_101);
    ExpectBanner(Localize::Get(EN_STAGE_NAME::SEA_101));
    view->PUB_AreaSenser(EN_STAGE_NAME::SEA_101);
    ExpectNoBanner();
    // Cossack is named again because the sea area's name has replaced it as the last one shown.
    ui->PUB_UPDMoveMap(EN_ISLANDNUM::Cossack, true);
    ExpectBanner(Localize::Get(EN_STAGE_NAME::LAND_102_COSAK));

    // The first hole is named as the first island; no island names nothing.
    ui->PUB_UPDMoveMap(EN_ISLANDNUM::AREA_G_DOUKUTU_FIRST, true);
    ExpectBanner(Localize::Get(EN_STAGE_NAME::LAND_201_FIRSTLAND));
    ui->PUB_UPDMoveMap(EN_ISLANDNUM::NONE_SET, true);
    ExpectNoBanner();
}

TEST_F(StageBanner, LandingFromTheShipNamesTheIsland) {
    ui->PUB_ShipUpdate(1);
    ui->PUB_DO_BTN_MV_ShioRide(true);
    ui->PUB_ShipRideActive(true, ui->m_Player->object().position(), EN_ISLANDNUM::THE_PADOC);
    field.Press("GameUiController.BTN_MV_ShioRide");
    ExpectBanner(Localize::Get(EN_STAGE_NAME::LAND_404_PADOK));
}

TEST_F(StageBanner, TheBattleTitleShowsAtOnceAndLeavesTheLastNameAlone) {
    ui->PUB_UPDMoveMap(EN_ISLANDNUM::MITURIN, true);
    ExpectBanner(Localize::Get(EN_STAGE_NAME::LAND_303_JYANGLE));
    view->PUB_VSShow(EN_VS_NAME::E01_VS_DOROHEDORO);
    ExpectBanner(Localize::Get(EN_VS_NAME::E01_VS_DOROHEDORO));
    // Unlike an island's name, the same battle title shows again when asked for twice in a row.
    view->PUB_VSShow(EN_VS_NAME::E01_VS_DOROHEDORO);
    ExpectBanner(Localize::Get(EN_VS_NAME::E01_VS_DOROHEDORO));
    EXPECT_EQ(view->m_OLD_DispName, EN_STAGE_NAME::LAND_303_JYANGLE);
}

TEST_F(StageBanner, AfterALoadTheBannerWaitsForTheCoverLessTheAppWakeTime) {
    const float wait = ui->PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_FIN) -
                       ui->PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_APPWAKE);
    // The check below looks 0.1 s before the wait ends, so the wait must be clearly longer than
    // that.
    ASSERT_GT(wait, 0.5f);
    view->PUB_IslandShow(EN_ISLANDNUM::DADAN, true, true);
    field.engine.run_seconds(wait - 0.1f);
    EXPECT_NE(Shown(), Localize::Get(EN_STAGE_NAME::LAND_303_DADAN)) << "still waiting";
    // Completes the wait exactly, so the banner's own timing starts with ExpectBanner.
    field.engine.run_seconds(0.1f);
    ExpectBanner(Localize::Get(EN_STAGE_NAME::LAND_303_DADAN));
    // A flag left set would make the next banner wait as well.
    EXPECT_FALSE(view->m_FlagLoad || view->m_APPWake) << "the flags serve one banner";
}

}  // namespace
}  // namespace gb::game
