// The reel gauge's objects show sprites that exist, and its animators drive them.
#include <filesystem>

#include "engine/render/sprite_library.h"
#include "tests/game/gauge_fixture.h"

namespace gb::game {
namespace {

struct GaugeArt : GaugeFixture {
    SpriteLibrary library;
    void SetUp() override {
        GaugeFixture::SetUp();
        library.load_folder(std::filesystem::path(GB_CONTENT_DIR) / "sprites");
    }
    // The lower bound of ten keeps the loop below from passing on an empty list.
    void ExpectEverySpriteExists() {
        std::vector<Image*> images;
        gauge->object().get_components_in_children(images, true);
        EXPECT_GE(images.size(), 10u);
        for (const Image* image : images)
            EXPECT_NE(library.sprite(image->sprite()), nullptr)
                << image->object().name() << ": " << image->sprite();
    }
};

// The sprites are checked twice because the animators swap them at run time: once as built, and
// again half a second after a strike.
TEST_F(GaugeArt, EveryPictureOfTheGaugeIsInTheSpriteSheets) {
    ExpectEverySpriteExists();
    Open(EN_KIND_FISH::N002_NAMAZGAS);
    StrikeInside();
    Seconds(0.5f);
    ExpectEverySpriteExists();
    // The fish has 3 hearts and a good strike takes one from the top, so index 2 is empty while
    // index 1 is not.
    EXPECT_EQ(gauge->m_Hearts[2]->get_component<Image>()->sprite(), "ui/hearts/heart_empty");
    EXPECT_NE(gauge->m_Hearts[1]->get_component<Image>()->sprite(), "ui/hearts/heart_empty");
    EXPECT_FALSE(gauge->m_HitEffect->active_self()) << "the flash hides itself when played";
}

}  // namespace
}  // namespace gb::game
