// Linked into every test binary: an error-level log line fails the test that is running,
// so a name nothing answers, or anything else the engine calls an error, cannot pass
// unseen. A test that expects an error captures the log (LogCapture) and checks it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/log.h"

namespace gb::test {
namespace {

class ErrorLogFailsTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        previous_ = log::set_sink([](log::Level level, std::string_view line) {
            const char* prefix = level == log::Level::Error     ? "error: "
                                 : level == log::Level::Warning ? "warning: "
                                                                : "";
            std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
            if (level == log::Level::Error) ADD_FAILURE() << "error logged: " << line;
        });
    }
    void OnTestEnd(const ::testing::TestInfo&) override { log::set_sink(std::move(previous_)); }

private:
    log::Sink previous_;
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ErrorLogFailsTest);
    return true;
}();

}  // namespace
}  // namespace gb::test
