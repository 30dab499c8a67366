/*
 * Checks the local analytics and review services beside their fakes. Callbacks are passed with an
 * owner and run during run_frame, not inside the request. The local services answer on their own,
 * while the fakes hold a request until the test supplies the answer, which the next frame then
 * delivers.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/services/fake_analytics.h"
#include "engine/services/fake_review.h"
#include "tests/support/log_capture.h"

namespace gb {
namespace {

TEST(LocalAnalytics, IsReadyOnTheNextFrameAndWritesTheAppOpenToTheLog) {
    Engine engine;
    auto owner = std::make_shared<int>(0);
    std::optional<bool> ready;
    engine.services().analytics().check_ready({owner, [&](bool available) { ready = available; }});
    // This tests that the optional is still empty; the value inside is compared after the frame.
    EXPECT_FALSE(ready);
    engine.run_frame();
    EXPECT_EQ(ready, true);
    test::LogCapture log;
    engine.services().analytics().log_app_open();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"analytics: app_open"});
}

TEST(FakeAnalytics, AnswersReadinessAsTheTestChooses) {
    Engine engine;
    auto& analytics = engine.services().install(std::make_unique<FakeAnalytics>(engine));
    auto owner = std::make_shared<int>(0);
    std::vector<bool> heard;
    engine.services().analytics().check_ready({owner, [&](bool available) { heard.push_back(available); }});
    engine.services().analytics().check_ready({owner, [&](bool available) { heard.push_back(available); }});
    engine.run_frame();
    // Frames passing do not answer the fake. The two waiting checks are then answered oldest
    // first, so the first hears false and the second true.
    EXPECT_EQ(analytics.readiness_checks_waiting(), 2u);
    analytics.answer_ready(false);
    analytics.answer_ready(true);
    engine.run_frame();
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST(LocalReview, HasNoReviewFlowAndSaysSoOnTheNextFrame) {
    Engine engine;
    auto owner = std::make_shared<int>(0);
    std::vector<std::string> errors;
    auto& review = engine.services().review();
    review.request_review_info({owner, [&](const Answer<ReviewInfo>& a) { errors.push_back(a.error); }});
    review.launch_review_flow({}, {owner, [&](const Answer<Done>& a) { errors.push_back(a.error); }});
    EXPECT_TRUE(errors.empty());
    engine.run_frame();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_FALSE(errors[0].empty());
    EXPECT_FALSE(errors[1].empty());
}

TEST(FakeReview, RunsTheTwoStepsOnTheTestsAnswers) {
    Engine engine;
    auto& review = engine.services().install(std::make_unique<FakeReview>(engine));
    auto owner = std::make_shared<int>(0);
    std::vector<std::string> heard;
    // The second step starts inside the first one's callback, with the token it received: t1 goes
    // from answer_info to launches(). A failed info answer returns early, so no launch is made for
    // it. The lambdas capture heard, review and owner by reference, so those must outlive the
    // frames that call them.
    auto launch = [&](const Answer<ReviewInfo>& info) {
        if (!info.ok()) return heard.push_back("info error");
        heard.push_back("info " + info.value->token);
        review.launch_review_flow(*info.value, {owner, [&](const Answer<Done>& done) {
                                                    heard.push_back(done.ok() ? "launched" : "launch error");
                                                }});
    };
    review.request_review_info({owner, launch});
    review.answer_info(Answer<ReviewInfo>::success({"t1"}));
    engine.run_frame();
    ASSERT_EQ(review.launches().size(), 1u);
    EXPECT_EQ(review.launches()[0].token, "t1");
    review.answer_launch(Answer<Done>::success({}));
    engine.run_frame();
    review.request_review_info({owner, launch});
    review.answer_info(Answer<ReviewInfo>::failure("quota"));
    engine.run_frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"info t1", "launched", "info error"}));
}

}  // namespace
}  // namespace gb
