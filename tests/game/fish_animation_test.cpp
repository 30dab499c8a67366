// Every fish kind swims in the catch's pictures with frames its sheet really has, at the pace
// the sheet's own animation gives.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/animator_controller.h"
#include "engine/render/sprite_library.h"
#include "game/field/fish_animation.h"

namespace gb::game {
namespace {

TEST(FishAnimation, EveryKindPlaysItsSheetsSwimFrames) {
    SpriteLibrary library;
    library.load_folder(std::filesystem::path(GB_CONTENT_DIR) / "sprites");
    for (int32_t i = 0; i < static_cast<int32_t>(EN_KIND_FISH::NUM); ++i) {
        const auto kind = static_cast<EN_KIND_FISH>(i);
        SCOPED_TRACE(NameOf(kind));
        const auto controller = FishAnimation(kind);
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->playable());
        const AnimationClip& clip = *controller->states[0].clip;
        const std::string sheet = clip.frames[0].substr(0, clip.frames[0].rfind('/'));
        const SpriteAnimation* swim = library.animation(sheet + "/swim");
        ASSERT_NE(swim, nullptr);
        EXPECT_EQ(clip.frames, swim->frames);
        EXPECT_FLOAT_EQ(clip.frame_time, swim->frame_time);
        EXPECT_TRUE(clip.loop);
    }
    EXPECT_EQ(FishAnimation(EN_KIND_FISH::NUM), nullptr);
}

}  // namespace
}  // namespace gb::game
