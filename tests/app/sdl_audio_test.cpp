#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/sdl_audio.h"

namespace gb::sdl {
namespace {

// The browser build makes the sound bank after the first frame: what the game started before
// it must not be lost (the title's music starts on the first frame), nor what it stopped revived.
TEST(SdlAudio, VoicesStartedBeforeTheClipsWaitForThemAndStoppedOnesStayStopped) {
    std::vector<std::string> asked;
    const std::vector<float> samples(64, 0.25f);
    SdlAudio audio(
        [&](std::string_view clip) {
            asked.emplace_back(clip);
            return std::span<const float>(samples);
        },
        48000, true);
    audio.start_voice({1, "title_theme", "Title", 0.5f, true});
    audio.start_voice({2, "click", "Button", 1.0f, false});
    audio.start_voice({3, "splash", "Float", 1.0f, false});
    audio.stop_voice(2);
    audio.pause_voice(3);
    EXPECT_TRUE(asked.empty()) << "a clip was looked up before the bank was made";

    audio.clips_ready();
    EXPECT_EQ(asked, (std::vector<std::string>{"title_theme", "splash"}));

    audio.start_voice({4, "click", "Button", 1.0f, false});
    EXPECT_EQ(asked.back(), "click") << "once the clips are there, a voice starts at once";
}

}  // namespace
}  // namespace gb::sdl
