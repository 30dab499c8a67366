/*
 * Checks the backend services through login and title data requests. The fake leaves a login
 * waiting until the test answers it, and a scene component plays the caller so that scene changes
 * can be tried. The local backend answers by itself, reading title data from a JSON file in the
 * content folder. With either one the callback runs in a later run_frame, so the tests first check
 * that nothing was heard and then run a frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/services/fake_backend.h"
#include "engine/services/local_backend.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

// A scene component that signs in, as the title does, and keeps what it heard.
struct SignIn : Component {
    SignIn(std::vector<std::string>& heard) : Component("SignIn"), heard_(heard) {}
    void Start() override {
        // The weak pointer ties the answer to this component: once a scene change has destroyed
        // it, the callback is skipped and the captured this is not used.
        engine().services().backend().login_with_custom_id(
            "0123456789abcdefghijklmnopqrstuv", true,
            {weak_from_this(), [this](const Answer<LoginResult>& answer) {
                 heard_.push_back(!answer.ok()                  ? "error:" + answer.error
                                  : answer.value->newly_created ? "created"
                                                                : "existing");
             }});
    }
    std::vector<std::string>& heard_;
};

struct FakeBackendFixture : ::testing::Test {
    std::vector<std::string> heard;  // outlives the engine
    Engine engine;
    FakeBackend& backend = engine.services().install(std::make_unique<FakeBackend>(engine));

    // The scene switch and Start() happen in run_frame, so on return the login is waiting in the
    // backend. Calling it again builds a new SignIn, which the case loop relies on.
    void start_scene() {
        engine.register_scene("Title",
                              [this](Engine& e) { e.create_object("Title").add_component<SignIn>(heard); });
        engine.register_scene("Other", [](Engine&) {});
        engine.load_scene("Title");
        engine.run_frame();
    }
};

TEST_F(FakeBackendFixture, EachChosenAnswerReachesTheListenerOnTheFollowingFrame) {
    const std::vector<std::pair<Answer<LoginResult>, std::string>> cases = {
        {Answer<LoginResult>::success({.newly_created = true}), "created"},
        {Answer<LoginResult>::success({.newly_created = false}), "existing"},
        {Answer<LoginResult>::failure("server down"), "error:server down"},
    };
    for (const auto& [answer, expected] : cases) {
        heard.clear();
        start_scene();
        ASSERT_FALSE(backend.logins().empty());
        EXPECT_EQ(backend.logins().back().custom_id, "0123456789abcdefghijklmnopqrstuv");
        EXPECT_TRUE(backend.logins().back().create_account);
        ASSERT_TRUE(backend.answer_login(answer));
        EXPECT_TRUE(heard.empty()) << expected;
        engine.run_frame();
        EXPECT_EQ(heard, std::vector<std::string>{expected});
    }
}

TEST_F(FakeBackendFixture, AnUnansweredLoginStaysSilentAndAnAnswerAfterTheSceneChangedIsDropped) {
    start_scene();
    engine.run_frames(50);
    EXPECT_TRUE(heard.empty());
    engine.load_scene("Other");
    engine.run_frame();
    // The request is still waiting, so answering it succeeds even though its listener is gone.
    // That uses it up, and the next answer finds nobody and returns false.
    ASSERT_TRUE(backend.answer_login(Answer<LoginResult>::success({.newly_created = true})));
    engine.run_frames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(backend.answer_login(Answer<LoginResult>::failure("nobody waits")));
}

struct LocalBackendFixture : ::testing::Test {
    // A folder of its own: ctest runs the cases of this fixture side by side.
    test::TempFolder folder;
    std::filesystem::path dir = folder.path();
    Engine engine;
    // Built from the engine, so it must be declared after it. The file name is looked up in the
    // content folder, which SetUp points at the temporary one.
    LocalBackend backend{engine, {.title_data_file = "title_data.json"}};
    std::shared_ptr<int> owner = std::make_shared<int>(0);

    void SetUp() override { engine.resources().set_content_dir(dir); }
    void write_title_data(const std::string& text) { std::ofstream(dir / "title_data.json") << text; }

    std::optional<Answer<TitleData>> request_title_data() {
        std::optional<Answer<TitleData>> heard;
        // The callback writes to a local by reference, which works because the frame that delivers
        // it runs before the function returns. An empty result means that no answer came.
        backend.get_title_data({owner, [&](const Answer<TitleData>& answer) { heard = answer; }});
        EXPECT_FALSE(heard.has_value());
        engine.run_frame();
        return heard;
    }
};

TEST_F(LocalBackendFixture, TitleDataComesFromTheFileOnTheNextFrame) {
    write_title_data(R"({"AndroidVersion": "1.2.0", "AdsMode": "0"})");
    const auto answer = request_title_data();
    ASSERT_TRUE(answer && answer->ok());
    EXPECT_EQ(*answer->value, (TitleData{{"AndroidVersion", "1.2.0"}, {"AdsMode", "0"}}));
}

TEST_F(LocalBackendFixture, AMissingOrMalformedFileGivesAnErrorAnswerAndALogLine) {
    // No text means that no file is written. The others fail at three levels: JSON cut off, valid
    // JSON with an array on top, and an object whose value is the number 1, which is refused and
    // not turned into "1".
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
        {std::nullopt, "cannot read"},
        {R"({"AdsMode": "1",)", "not valid JSON"},
        {R"(["AdsMode", "1"])", "not a JSON object"},
        {R"({"AdsMode": 1})", "\"AdsMode\" is not a string"},
    };
    for (const auto& [text, reason] : cases) {
        std::filesystem::remove(dir / "title_data.json");
        if (text) write_title_data(*text);
        // A new capture for each case, so that the reason cannot be found in a line logged by an
        // earlier one.
        test::LogCapture log;
        const auto answer = request_title_data();
        ASSERT_TRUE(answer.has_value()) << reason;
        EXPECT_FALSE(answer->ok()) << reason;
        EXPECT_NE(answer->error.find(reason), std::string::npos) << answer->error;
        EXPECT_NE(log.all().find(reason), std::string::npos) << log.all();
    }
}

TEST_F(LocalBackendFixture, LoginAnswersOnTheNextFrameAndNeverLogsTheIdentifier) {
    test::LogCapture log;
    std::vector<std::string> heard;
    auto note = [&](const Answer<LoginResult>& a) {
        heard.push_back(!a.ok() ? "error" : a.value->newly_created ? "created" : "existing");
    };
    // The identifier repeats one word, so a shortened copy of it in the log would be found by the
    // search below as well.
    backend.login_with_custom_id("secretsecretsecretsecretsecret12", true, {owner, note});
    backend.login_with_custom_id("secretsecretsecretsecretsecret12", false, {owner, note});
    backend.login_with_custom_id("", true, {owner, note});
    EXPECT_TRUE(heard.empty());
    engine.run_frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"created", "existing", "error"}));
    EXPECT_EQ(log.all().find("secret"), std::string::npos) << log.all();
}

TEST(LocalBackendContent, TheShippedTitleDataFileReadsCleanly) {
    Engine engine;
    engine.resources().set_content_dir(GB_CONTENT_DIR);
    auto owner = std::make_shared<int>(0);
    std::optional<Answer<TitleData>> heard;
    // No service is installed here: the engine's own backend reads the content folder named by
    // GB_CONTENT_DIR.
    engine.services().backend().get_title_data({owner, [&](const Answer<TitleData>& a) { heard = a; }});
    engine.run_frame();
    ASSERT_TRUE(heard && heard->ok()) << (heard ? heard->error : "no answer");
    EXPECT_TRUE(heard->value->contains("AndroidVersion"));
    EXPECT_TRUE(heard->value->contains("AdsMode"));
}

}  // namespace
}  // namespace gb
