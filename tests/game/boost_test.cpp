// The boosts through the real windows and the desktop's video card: the material boost switch,
// the gauge boost started by a video watched to its end, its countdown on the tab, its release,
// a video closed early, and the double-price sale bought with a video.
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/localize.h"
#include "game/menus/power_up_window.h"
#include "game/services/admob_manager.h"
#include "game/services/video_card.h"
#include "tests/game/shop_fixture.h"

namespace gb::game {
namespace {

constexpr double VIDEO_SECONDS = 5.2;  // the desktop's video and a frame or two

class BoostTest : public ::testing::Test {
protected:
    void StartGame() {
        f.Start();
        f.Call("PowerUpWindow", "PUB_Open");
    }
    VideoCard& Card() { return *f.field.Find("VideoCard").get_component<VideoCard>(); }
    EN_BOOST Boost() { return f.field.ui->PUB_Get_BoostMode(); }
    std::string Tab() { return f.TextOf("BoostTab/BoostTabTime"); }
    std::string GageButton() { return f.TextOf("BoostGageRow/BoostRowBtn/BoostRowBtnText"); }
    void AskForTheGaugeBoost() {
        f.Press("PowerUpWindow.BTN_CheckGage");
        ASSERT_TRUE(f.Open("PowerUpCheckWindow"));
        EXPECT_EQ(f.TextOf("PowerUpCheckMes"), Localize::Get(EN_STR_KEY_UI::LBL_BOOST_CHECK_MES));
        f.Press("PowerUpWindow.BTN_CheckOk");
    }

    test::ShopFixture f;
};

TEST_F(BoostTest, TheMaterialBoostIsOnInANewGameAndItsSwitchIsKept) {
    StartGame();
    EXPECT_TRUE(f.field.ui->m_ItemMode);
    EXPECT_EQ(f.TextOf("BoostItemRow/BoostRowBtn/BoostRowBtnText"), "ON");
    f.Press("PowerUpWindow.BTN_CheckItem");
    EXPECT_FALSE(f.field.ui->m_ItemMode);
    EXPECT_EQ(f.TextOf("BoostItemRow/BoostRowBtn/BoostRowBtnText"), "OFF");
    EXPECT_FALSE(f.Open("PowerUpCheckWindow")) << "the switch asks nothing and shows no video";
    EXPECT_FALSE(Card().PUB_Shown());
    EXPECT_FALSE(f.FlushedBool("KeyItemMode", true));
}

// The field's power-up tab opens the window with a tap, under its caption.
TEST_F(BoostTest, ThePowerUpTabOnTheFieldOpensTheWindow) {
    f.Start();
    EXPECT_EQ(f.TextOf("PowerUpTab/PowerUpTabText"), Localize::Get(EN_STR_KEY_UI::LBL_TAB_POWERUP));
    ASSERT_FALSE(f.Open("PowerUpWindow"));
    f.Press("PowerUpWindow.Open");
    EXPECT_TRUE(f.Open("PowerUpWindow"));
}

// A video watched to its end starts the gauge boost; the tab counts 05:00, 04:59, red over the
// last ten seconds, and the boost ends at half a second left with the power-down sound.
TEST_F(BoostTest, AVideoWatchedToItsEndStartsTheGaugeBoostUntilTheCountdownEnds) {
    StartGame();
    AskForTheGaugeBoost();
    ASSERT_TRUE(Card().PUB_Shown());
    EXPECT_EQ(Boost(), EN_BOOST::NULL_);
    for (int frame = 0; frame < 400 && Boost() == EN_BOOST::NULL_; ++frame)
        f.field.engine.run_frame();
    EXPECT_FALSE(Card().PUB_Shown());
    ASSERT_EQ(Boost(), EN_BOOST::GAGE);
    EXPECT_FALSE(f.Open("PowerUpWindow"));
    EXPECT_TRUE(f.field.Played("E38_POWER_UP"));
    EXPECT_EQ(Tab(), "05:00");
    f.field.engine.run_seconds(1.0);
    EXPECT_EQ(Tab(), "04:59");
    EXPECT_EQ(GageButton(), Localize::Get(EN_STR_KEY_UI::LBL_BOOST_UNLOCK));

    f.field.ui->m_AdsTimer = 12.0f;  // near the end
    f.field.engine.run_seconds(2.5);
    EXPECT_EQ(Tab(), "00:09");
    EXPECT_EQ(f.ColorOf("BoostTab/BoostTabTime"), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    f.field.engine.run_seconds(8.9);
    EXPECT_EQ(Boost(), EN_BOOST::GAGE) << "still 0.6 s left";
    f.field.engine.run_seconds(0.2);
    EXPECT_EQ(Boost(), EN_BOOST::NULL_);
    EXPECT_EQ(Tab(), "00:00");
    EXPECT_TRUE(f.field.Played("E39_POWER_DOWN"));
    EXPECT_EQ(GageButton(), Localize::Get(EN_STR_KEY_UI::LBL_BOOST_RADY));
}

// Releasing asks first and ends the boost within a step; the next start question is asked in
// its own words again, and the material switch is not touched.
TEST_F(BoostTest, ARunningGaugeBoostIsReleasedOnRequest) {
    StartGame();
    AskForTheGaugeBoost();
    f.field.engine.run_seconds(VIDEO_SECONDS);
    f.Call("PowerUpWindow", "PUB_Open");
    f.Press("PowerUpWindow.BTN_CheckGage");
    EXPECT_EQ(f.TextOf("PowerUpCheckMes"), Localize::Get(EN_STR_KEY_UI::LBL_BOOST_UNLOCK_MES));
    f.Press("PowerUpWindow.BTN_CheckOk");
    f.field.engine.run_frame();
    EXPECT_EQ(Boost(), EN_BOOST::NULL_);
    EXPECT_TRUE(f.field.ui->m_ItemMode);
    AskForTheGaugeBoost();
}

TEST_F(BoostTest, AVideoClosedEarlyGrantsNothingAndTheNextStartsAfresh) {
    StartGame();
    AskForTheGaugeBoost();
    f.field.engine.run_seconds(1.0);
    f.Press("VideoCard.BTN_Close");
    f.field.engine.run_seconds(0.5);
    EXPECT_FALSE(Card().PUB_Shown());
    EXPECT_EQ(Boost(), EN_BOOST::NULL_);

    AdmobManager& ads = f.Window<AdmobManager>("AdmobManager");
    f.Press("PowerUpWindow.BTN_CheckOk");
    ASSERT_TRUE(Card().PUB_Shown());
    EXPECT_FALSE(ads.isMovieBounusEndOk) << "the early close is not carried into this video";
    f.field.engine.run_seconds(VIDEO_SECONDS);
    EXPECT_EQ(Boost(), EN_BOOST::GAGE);
}

TEST_F(BoostTest, AVideoSellsAtDoublePriceForTheVisit) {
    f.Store("KeyGold", 0);
    f.StoreSlot(0, EN_MAT::MAT_N001_1_D, 4);
    f.Start();
    f.OpenSell();
    f.Press("SellGoldWindow.Open");
    f.Press("MainSellWindow.BTN_SellGoldx2");
    ASSERT_TRUE(Card().PUB_Shown());
    f.field.engine.run_seconds(VIDEO_SECONDS);
    EXPECT_FALSE(f.Open("SellGoldWindow"));
    f.Press("MainSellWindow.BTN_SelectMat(0)");
    f.Press("MainSellWindow.BTN_SubLeft");
    f.Press("MainSellWindow.BTN_Sell");
    EXPECT_EQ(f.Flushed("KeyGold"), 2 * 4 * 6);
    EXPECT_EQ(Boost(), EN_BOOST::NULL_) << "the sale is no timed boost";
}

}  // namespace
}  // namespace gb::game
