#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/sound_clips.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

// Two effects and a broken tune.
struct SmallBank {
    SmallBank() {
        std::filesystem::create_directories(content / "audio" / "se");
        std::filesystem::create_directories(content / "audio" / "bgm");
        for (const char* name : {"E01_CLICK.json", "E03_METER_RIGHT.json"})
            std::filesystem::copy_file(std::filesystem::path(GB_CONTENT_DIR) / "audio" / "se" / name,
                                       content / "audio" / "se" / name);
        test::write_file_bytes(content / "audio" / "bgm" / "BROKEN.json", "{ not json");
        resources.set_content_dir(content);
        clips.open(resources);
    }
    test::TempFolder folder;
    const std::filesystem::path content = folder.path() / "content";
    Resources resources;
    sdl::SoundClips clips;
};

// The bank is rendered in slices, and a clip asked for before its slice is rendered at once.
TEST(SoundClips, RendersInSlicesAndAtOnceForAClipAskedForBeforeItsTurn) {
    SmallBank bank;
    sdl::SoundClips& clips = bank.clips;

    EXPECT_FALSE(clips.samples("E03_METER_RIGHT").empty());  // before its turn
    EXPECT_TRUE(clips.render_some(0));                       // one slice of one sound; more to come
    EXPECT_FALSE(clips.render_some(1'000'000));
    EXPECT_FALSE(clips.samples("E01_CLICK").empty());
    EXPECT_TRUE(clips.samples("BROKEN").empty());
    EXPECT_TRUE(clips.samples("NO_SUCH_CLIP").empty());
}

// A requested clip is the next slice's, ahead of those before it; one made, or none of the
// content's, is not pending.
TEST(SoundClips, ARequestedClipIsRenderedFirst) {
    SmallBank bank;
    sdl::SoundClips& clips = bank.clips;
    EXPECT_TRUE(clips.request("E03_METER_RIGHT"));
    EXPECT_FALSE(clips.request("NO_SUCH_CLIP"));
    EXPECT_TRUE(clips.render_some(0));
    EXPECT_FALSE(clips.request("E03_METER_RIGHT"));
    EXPECT_TRUE(clips.request("E01_CLICK"));
    EXPECT_FALSE(clips.render_some(1'000'000));
    EXPECT_FALSE(clips.request("E01_CLICK"));
    EXPECT_FALSE(clips.request("BROKEN"));
}

}  // namespace
}  // namespace gb
