#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/sprite_library.h"

#include "engine/resources/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/title/sprite_mng.h"
#include "tests/game/title_fixture.h"
#include "tests/support/log_capture.h"

namespace gb::game {
namespace {

using test::TitleFixture;

std::vector<std::string> ShownBackHairs(TitleFixture& title) {
    std::vector<std::string> shown;
    for (const Object* back : title.Find<CharMakeWindow>("CharMakeWindow").m_BackHairs) {
        if (back->active_self()) shown.push_back(back->name());
    }
    return shown;
}

std::string SpriteOf(TitleFixture& title, const char* part) {
    return title.Find<Image>(part).sprite();
}

TEST(TitleCharMake, AFirstStartPreviewsTheDefaultsAndOpensWithLabelsAndTheFirstTab) {
    TitleFixture title;
    title.StartAndSettle();
    ASSERT_TRUE(title.WindowOpen("CharMakeWindow"));
    EXPECT_EQ(SpriteOf(title, "HairSprite"), "hero/hair/front_0");
    EXPECT_EQ(SpriteOf(title, "FaceSprite"), "hero/face/face_0_normal");
    EXPECT_EQ(SpriteOf(title, "BodySprite"), "hero/body/body_0");
    for (const char* arm : {"RightArm", "LeftArm"})
        EXPECT_EQ(SpriteOf(title, arm), "hero/body/arm_0");
    for (const char* leg : {"RightLeg", "LeftLeg"})
        EXPECT_EQ(SpriteOf(title, leg), "hero/body/leg_0");
    EXPECT_TRUE(ShownBackHairs(title).empty());
    EXPECT_EQ(title.Find<Text>("CharTitleText").text(), "Create Your Hero");
    EXPECT_FLOAT_EQ(title.Find<CanvasGroup>("SkinCan").alpha(), 1.0f);
    EXPECT_TRUE(title.Visible("HairList"));
    EXPECT_FALSE(title.Visible("FaceList"));
    EXPECT_FALSE(title.Visible("LockHairList0"));
}

TEST(TitleCharMake, TabsShowOneListAndSelectionsDressThePreviewWithItsBackHair) {
    TitleFixture title;
    title.StartAndSettle();
    title.Press("CharMakeWindow.BTN_SelectHair(2)");
    EXPECT_EQ(SpriteOf(title, "HairSprite"), "hero/hair/front_2");
    EXPECT_EQ(ShownBackHairs(title), (std::vector<std::string>{"BackHair_PONI_TAIL"}));
    title.Press("CharMakeWindow.BTN_SelectHair(9)");
    EXPECT_EQ(ShownBackHairs(title), (std::vector<std::string>{"BackHair_BLACK_OSAGE"}));
    title.Press("CharMakeWindow.BTN_SelectHair(1)");  // its back hair is NONE
    EXPECT_TRUE(ShownBackHairs(title).empty());

    title.Press("CharMakeWindow.BTN_TabChange(2)");
    EXPECT_FALSE(title.Visible("HairList"));
    EXPECT_TRUE(title.Visible("BodyList"));
    EXPECT_EQ(title.Find<Image>("TabBody").color(), CharMakeWindow::TAB_ON_COLOR);
    EXPECT_EQ(title.Find<Image>("TabHair").color(), CharMakeWindow::TAB_OFF_COLOR);
    title.Press("CharMakeWindow.BTN_SelectBody(3)");
    EXPECT_EQ(SpriteOf(title, "LeftArm"), "hero/body/arm_3");
    EXPECT_EQ(SpriteOf(title, "RightLeg"), "hero/body/leg_3");
    EXPECT_FALSE(title.Save().has("KeySkinBody"));  // selecting writes nothing
}

TEST(TitleCharMake, CompletingTwiceWritesTheChoiceOnceAndTheWindowClosesWhenTheHeaderIsAway) {
    TitleFixture title;
    title.StartAndSettle();
    title.Press("CharMakeWindow.BTN_SelectHair(4)");
    title.Press("CharMakeWindow.BTN_TabChange(1)");
    title.Press("CharMakeWindow.BTN_SelectFace(2)");
    title.Press("CharMakeWindow.BTN_Complete");
    EXPECT_EQ(title.Save().get_int("KeySkinHair", -1), 4);
    EXPECT_EQ(title.Save().get_int("KeySkinFace", -1), 2);
    EXPECT_EQ(title.Save().get_int("KeySkinBody", -1), 0);

    auto& maker = title.Find<CharMakeWindow>("CharMakeWindow");
    maker.BTN_SelectHair(7);
    maker.BTN_Complete();  // the window is already closing
    EXPECT_EQ(title.Save().get_int("KeySkinHair", -1), 4);
    title.engine.run_seconds(0.7);
    EXPECT_TRUE(title.WindowOpen("CharMakeWindow"));
    title.engine.run_seconds(0.1);
    EXPECT_FALSE(title.WindowOpen("CharMakeWindow"));

    // Opened again from the title's button, it slides back in.
    title.Press("CharMakeWindow.Open");
    title.engine.run_seconds(0.8);
    EXPECT_TRUE(title.Reachable("CharMakeWindow.BTN_Complete"));
}

TEST(TitleCharMake, StoredChoicesArePreviewedAndOnesOutsideTheListsFallBackToTheFirst) {
    TitleFixture title;
    title.Save().set_int("isFirst", 1);
    title.Save().set_int("KeySkinHair", 5);
    title.Save().set_int("KeySkinFace", 99);
    title.Save().set_int("KeySkinBody", 4);
    title.Start();
    EXPECT_EQ(SpriteOf(title, "HairSprite"), SpriteMng::LoadSets(title.engine.resources()).hairs[5].m_Body);
    EXPECT_EQ(ShownBackHairs(title), (std::vector<std::string>{"BackHair_LONG"}));
    EXPECT_EQ(SpriteOf(title, "FaceSprite"), "hero/face/face_0_normal");
    EXPECT_EQ(SpriteOf(title, "BodySprite"), "hero/body/body_4");
}

TEST(TitleCharMake, TheAppearanceFileSkipsBrokenSetsAndKeepsTheRest) {
    gb::test::LogCapture log;
    const AppearanceSets sets = ParseAppearanceSets(R"({
        "hairs": [{"front": "a", "back": "LONG"}, {"front": "b", "back": "CURLY"}, {"back": "NONE"}, 5],
        "faces": [["f0", "f1"], [], ["f2", 3]],
        "bodies": [{"body": "b", "arm": "a", "leg": "l"}, {"body": "b", "arm": "a"}],
        "back_hairs": {"LONG": "long", "NONE": "x", "PONI_TAIL": 4}
    })",
                                                    "test.json");
    ASSERT_EQ(sets.hairs.size(), 1u);
    EXPECT_EQ(sets.hairs[0].m_BackHair, EN_BACK_HAIR_TYPE::LONG);
    ASSERT_EQ(sets.faces.size(), 1u);
    EXPECT_EQ(sets.faces[0].m_Face, (std::vector<std::string>{"f0", "f1"}));
    EXPECT_EQ(sets.bodies.size(), 1u);
    ASSERT_EQ(sets.back_hairs.size(), 9u);
    EXPECT_EQ(sets.back_hairs[3], "long");
    EXPECT_EQ(sets.back_hairs[0], "");
    EXPECT_EQ(log.lines().size(), 8u) << log.all();

    EXPECT_TRUE(ParseAppearanceSets("{not json", "broken.json").hairs.empty());
}

TEST(TitleCharMake, TheShippedAppearanceSetsOfferAtLeastFourOfEachWithEveryBackHairDrawn) {
    Resources resources;
    resources.set_content_dir(GB_CONTENT_DIR);
    gb::test::LogCapture log;
    const AppearanceSets sets = SpriteMng::LoadSets(resources);
    EXPECT_TRUE(log.lines().empty()) << log.all();
    EXPECT_GE(sets.hairs.size(), 4u);
    EXPECT_GE(sets.faces.size(), 4u);
    EXPECT_GE(sets.bodies.size(), 4u);
    for (const ST_HAIR_SOCE& hair : sets.hairs) {
        if (hair.m_BackHair != EN_BACK_HAIR_TYPE::NONE) {
            EXPECT_FALSE(sets.back_hairs[ToIndex(hair.m_BackHair)].empty());
        }
    }
    // Every sprite a set names is drawn, so no option shows an empty picture.
    SpriteLibrary library;
    library.load_folder(std::filesystem::path(GB_CONTENT_DIR) / "sprites");
    std::vector<std::string> named = sets.back_hairs;
    for (const auto& hair : sets.hairs)
        named.push_back(hair.m_Body);
    for (const auto& face : sets.faces)
        named.insert(named.end(), face.m_Face.begin(), face.m_Face.end());
    for (const auto& body : sets.bodies)
        named.insert(named.end(), {body.m_Body, body.m_Arm, body.m_Leg});
    for (const std::string& sprite : named) {
        EXPECT_NE(library.sprite(sprite), nullptr) << "\"" << sprite << "\"";
    }
}

}  // namespace
}  // namespace gb::game
