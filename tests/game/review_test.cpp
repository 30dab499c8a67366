// The review prompt at the story's moment: asked once per installation, the good answer going
// to the platform's review flow and the others not, and the joystick and clock the story took
// away coming back whenever the prompt closes or does not open.
#include <gtest/gtest.h>

#include <memory>

#include "engine/services/fake_review.h"
#include "engine/services/services.h"
#include "engine/ui/joystick.h"
#include "game/services/main_review_window.h"
#include "tests/game/shop_fixture.h"

namespace gb::game {
namespace {

class ReviewTest : public ::testing::Test {
protected:
    ReviewTest() : review(f.field.engine.services().install(std::make_unique<FakeReview>(f.field.engine))) {}

    // The story's step: the joystick away, then the prompt.
    void StoryAsks() {
        f.field.ui->PUB_ChangeJoystick(false);
        f.field.sounds.clips.clear();
        f.Call("MainReviewWindow", "PUB_Open");
    }
    bool JoystickShown() { return f.field.ui->m_FloatingJoystick->object().active_self(); }

    test::ShopFixture f;
    FakeReview& review;
};

TEST_F(ReviewTest, TheFirstPromptIsNotedAndAnOrdinaryAnswerContactsNoOne) {
    f.Start();
    StoryAsks();
    ASSERT_TRUE(f.Open("MainReviewWindow"));
    EXPECT_FALSE(JoystickShown());
    EXPECT_TRUE(f.field.Played("E17_NEW_GET"));
    EXPECT_TRUE(f.field.engine.save().get_bool("KeyReview", false));
    f.Press("MainReviewWindow.Close");
    EXPECT_FALSE(f.Open("MainReviewWindow"));
    EXPECT_TRUE(f.field.Played("E02_BACK"));
    EXPECT_TRUE(JoystickShown());
    EXPECT_EQ(review.info_requests(), 0);
}

TEST_F(ReviewTest, TheGoodAnswerLaunchesTheReviewFlowOnceTheInformationArrives) {
    f.Start();
    StoryAsks();
    f.Press("MainReviewWindow.BTN_ReviewOn");
    EXPECT_FALSE(f.Open("MainReviewWindow"));
    EXPECT_TRUE(JoystickShown());
    EXPECT_EQ(review.info_requests(), 1);
    EXPECT_TRUE(review.launches().empty());
    ASSERT_TRUE(review.answer_info(Answer<ReviewInfo>::success({"token"})));
    f.field.engine.run_frame();
    ASSERT_EQ(review.launches().size(), 1u);
    EXPECT_EQ(review.launches()[0].token, "token");
}

// Asked before (as when the story's step is played again after a quit): nothing opens, nothing
// sounds, and the joystick comes back at once.
TEST_F(ReviewTest, APromptShownBeforeDoesNotOpenAndGivesTheJoystickBack) {
    f.field.engine.save().set_bool("KeyReview", true);
    f.Start();
    StoryAsks();
    EXPECT_FALSE(f.Open("MainReviewWindow"));
    EXPECT_FALSE(f.field.Played("E17_NEW_GET"));
    EXPECT_TRUE(JoystickShown());
}

}  // namespace
}  // namespace gb::game
