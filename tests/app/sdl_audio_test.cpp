#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/sdl_audio.h"

namespace gb::sdl {
namespace {

// The sound bank is made in slices after the first frame: what the game started before its
// clip was made must not be lost (the title's music starts on the first frame), nor what it
// stopped revived; a voice whose clip is made starts at once, even while others wait.
TEST(SdlAudio, VoicesStartedBeforeTheirClipsWaitForThemAndStoppedOnesStayStopped) {
    std::vector<std::string> asked;
    std::set<std::string, std::less<>> pending{"title_theme", "click", "splash"};
    const std::vector<float> samples(64, 0.25f);
    SdlAudio audio(
        [&](std::string_view clip) {
            asked.emplace_back(clip);
            return std::span<const float>(samples);
        },
        48000, [&](std::string_view clip) { return pending.contains(clip); });
    audio.start_voice({1, "title_theme", "Title", 0.5f, true});
    audio.start_voice({2, "click", "Button", 1.0f, false});
    audio.start_voice({3, "splash", "Float", 1.0f, false});
    audio.start_voice({4, "door", "Door", 1.0f, false});
    audio.stop_voice(2);
    audio.pause_voice(3);
    EXPECT_EQ(asked, (std::vector<std::string>{"door"})) << "a clip was looked up before it was made";

    pending.erase("splash");
    audio.start_waiting();
    EXPECT_EQ(asked, (std::vector<std::string>{"door", "splash"}));

    pending.clear();
    audio.start_waiting();
    EXPECT_EQ(asked, (std::vector<std::string>{"door", "splash", "title_theme"}));

    audio.start_voice({5, "click", "Button", 1.0f, false});
    EXPECT_EQ(asked.back(), "click") << "once its clip is there, a voice starts at once";
}

}  // namespace
}  // namespace gb::sdl
