/*
 * Drives the title's character-making window through its buttons and reads back the preview
 * sprites, the chosen marks and the saved keys. One index links these: the number passed to a
 * select button is also the position of the option's mark, the value stored on completion and the
 * place in the AppearanceSets lists. A test that wants stored choices puts them in the save before
 * the title starts; the others start from an empty save and press their way on. The last two tests
 * need no running title: they load the appearance sets directly and use the captured log to see
 * whether entries were dropped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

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

// Collects by the objects' own active flags and keeps the order of m_BackHairs. Comparing the
// whole list with one name therefore also proves that the previously worn back hair was switched
// off; an empty list means none is worn.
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

// Nothing is put in the save here, so the window opens by itself and option 0 of the hairs, faces
// and bodies is previewed.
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
    // Hair 2 brings the ponytail, hair 9 swaps it for another and hair 1 has none, so the three
    // presses cover showing, replacing and clearing a back hair.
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
    // A body choice dresses the arms and legs too. The arm is arm_3 because the face is still
    // option 0, whose tone picks the first arm of the body.
    title.Press("CharMakeWindow.BTN_SelectBody(3)");
    EXPECT_EQ(SpriteOf(title, "LeftArm"), "hero/body/arm_3");
    EXPECT_EQ(SpriteOf(title, "RightLeg"), "hero/body/leg_3");
    EXPECT_FALSE(title.Save().has("KeySkinBody"));  // selecting writes nothing
}

// The options of a list whose chosen mark is on.
std::vector<int> Marked(TitleFixture& title, CharMakeWindow::ListIdx list) {
    std::vector<int> marked;
    // The outer index is the list and the inner one the option, so the enum value has to match the
    // order of m_ChosenMarks. With just the third mark on, the result is {2}.
    const auto& marks = title.Find<CharMakeWindow>("CharMakeWindow").m_ChosenMarks[static_cast<size_t>(list)];
    for (size_t i = 0; i < marks.size(); ++i) {
        if (marks[i]->active_self()) marked.push_back(static_cast<int>(i));
    }
    return marked;
}

TEST(TitleCharMake, EachListMarksExactlyItsChosenOption) {
    {
        SCOPED_TRACE("stored choices");
        TitleFixture title;
        // The hair key is left out on purpose of the expected values below: a list without a
        // stored choice marks option 0, while face and body mark 3 and 2.
        title.Save().set_int("isFirst", 1);
        title.Save().set_int("KeySkinFace", 3);
        title.Save().set_int("KeySkinBody", 2);
        title.Start();
        EXPECT_EQ(Marked(title, CharMakeWindow::HAIR_LIST), (std::vector<int>{0}));
        EXPECT_EQ(Marked(title, CharMakeWindow::FACE_LIST), (std::vector<int>{3}));
        EXPECT_EQ(Marked(title, CharMakeWindow::BODY_LIST), (std::vector<int>{2}));
    }
    TitleFixture title;
    title.StartAndSettle();
    // Two picks in one list: the result must be {2}, not {2, 6}, so choosing again has to clear
    // the earlier mark.
    title.Press("CharMakeWindow.BTN_SelectHair(6)");
    title.Press("CharMakeWindow.BTN_SelectHair(2)");
    EXPECT_EQ(Marked(title, CharMakeWindow::HAIR_LIST), (std::vector<int>{2}));
    EXPECT_TRUE(title.Visible("ChosenHairList2")) << "drawn over the option";
    title.Press("CharMakeWindow.BTN_TabChange(2)");
    title.Press("CharMakeWindow.BTN_SelectBody(4)");
    EXPECT_EQ(Marked(title, CharMakeWindow::BODY_LIST), (std::vector<int>{4}));
    EXPECT_EQ(Marked(title, CharMakeWindow::HAIR_LIST), (std::vector<int>{2})) << "other lists keep theirs";
    EXPECT_EQ(Marked(title, CharMakeWindow::FACE_LIST), (std::vector<int>{0}));
}

// The hands are skin: whichever body is worn, its arms take the chosen face's skin tone.
TEST(TitleCharMake, TheArmsTakeTheSkinToneOfTheChosenFaceWithEveryBody) {
    TitleFixture title;
    title.StartAndSettle();
    const AppearanceSets sets = SpriteMng::LoadSets(title.engine.resources());
    // Searches the shipped sets for the first face whose tone is not 0 instead of fixing a number,
    // so the test survives reordered faces. The distance from begin() is then the option index its
    // button takes.
    const auto dark = std::find_if(sets.faces.begin(), sets.faces.end(),
                                   [](const ST_FACE_SOCE& face) { return face.m_Skin != 0; });
    ASSERT_NE(dark, sets.faces.end()) << "a face of another skin tone is offered";
    const int face = static_cast<int>(dark - sets.faces.begin());
    title.Press("CharMakeWindow.BTN_TabChange(1)");
    title.Press("CharMakeWindow.BTN_SelectFace(" + std::to_string(face) + ")");
    title.Press("CharMakeWindow.BTN_TabChange(2)");
    for (int body = 0; body < static_cast<int>(sets.bodies.size()); ++body) {
        SCOPED_TRACE(body);
        title.Press("CharMakeWindow.BTN_SelectBody(" + std::to_string(body) + ")");
        // The face's tone is the index into the body's arm sprites. at() throws when a body has
        // too few arms, which fails the test rather than reading past the end.
        const std::string& arm = sets.bodies[static_cast<size_t>(body)].m_Arm.at(static_cast<size_t>(dark->m_Skin));
        EXPECT_EQ(SpriteOf(title, "RightArm"), arm);
        EXPECT_EQ(SpriteOf(title, "LeftArm"), arm);
        EXPECT_NE(arm, sets.bodies[static_cast<size_t>(body)].m_Arm.front()) << "not the light hands";
    }
    // Back to a light face, the arms follow at once.
    title.Press("CharMakeWindow.BTN_TabChange(1)");
    title.Press("CharMakeWindow.BTN_SelectFace(0)");
    // The loop ended with the last body worn, hence bodies.back(); front() is its arm for tone 0.
    EXPECT_EQ(SpriteOf(title, "RightArm"), sets.bodies.back().m_Arm.front());
}

TEST(TitleCharMake, CompletingTwiceWritesTheChoiceOnceAndTheWindowClosesWhenTheHeaderIsAway) {
    TitleFixture title;
    title.StartAndSettle();
    title.Press("CharMakeWindow.BTN_SelectHair(4)");
    title.Press("CharMakeWindow.BTN_TabChange(1)");
    title.Press("CharMakeWindow.BTN_SelectFace(2)");
    title.Press("CharMakeWindow.BTN_Complete");
    // The default of -1 tells a key that was not written from a stored 0. The body was not
    // touched, yet completing stores its 0 as well.
    EXPECT_EQ(title.Save().get_int("KeySkinHair", -1), 4);
    EXPECT_EQ(title.Save().get_int("KeySkinFace", -1), 2);
    EXPECT_EQ(title.Save().get_int("KeySkinBody", -1), 0);

    auto& maker = title.Find<CharMakeWindow>("CharMakeWindow");
    // Calls the window directly, without Press, to reach it while it closes. The save must still
    // hold hair 4, not 7.
    maker.BTN_SelectHair(7);
    maker.BTN_Complete();  // the window is already closing
    EXPECT_EQ(title.Save().get_int("KeySkinHair", -1), 4);
    // Brackets the closing time: still open after 0.7 seconds, closed by 0.8.
    title.engine.run_seconds(0.7);
    EXPECT_TRUE(title.WindowOpen("CharMakeWindow"));
    title.engine.run_seconds(0.1);
    EXPECT_FALSE(title.WindowOpen("CharMakeWindow"));

    // Opened again from the title's button, it slides back in.
    title.Press("CharMakeWindow.Open");
    title.engine.run_seconds(0.8);
    EXPECT_TRUE(title.Reachable("CharMakeWindow.BTN_Complete"));
}

// Each stored index is judged on its own: face 99 becomes face 0, while hair 5 and body 4 are
// kept.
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

// The capture is created before parsing so that it sees the messages for the skipped entries.
TEST(TitleCharMake, TheAppearanceFileSkipsBrokenSetsAndKeepsTheRest) {
    gb::test::LogCapture log;
    const AppearanceSets sets = ParseAppearanceSets(R"({
        "hairs": [{"front": "a", "back": "LONG"}, {"front": "b", "back": "CURLY"}, {"back": "NONE"}, 5],
        "faces": [{"skin": 2, "modes": ["f0", "f1"]}, {"modes": []}, {"modes": ["f2", 3]}, ["f3"],
                  {"skin": -1, "modes": ["f4"]}, {"modes": ["f5"]}],
        "bodies": [{"body": "b", "arms": ["a", "a_dark"], "leg": "l"}, {"body": "b", "arms": ["a"]},
                   {"body": "b", "arms": [], "leg": "l"}],
        "back_hairs": {"LONG": "long", "NONE": "x", "PONI_TAIL": 4}
    })",
                                                    "test.json");
    // ASSERT rather than EXPECT, because the lines after it index into the list.
    ASSERT_EQ(sets.hairs.size(), 1u);
    EXPECT_EQ(sets.hairs[0].m_BackHair, EN_BACK_HAIR_TYPE::LONG);
    ASSERT_EQ(sets.faces.size(), 2u);
    EXPECT_EQ(sets.faces[0].m_Face, (std::vector<std::string>{"f0", "f1"}));
    EXPECT_EQ(sets.faces[0].m_Skin, 2);
    EXPECT_EQ(sets.faces[1].m_Skin, 0) << "a face without a skin tone has the first";
    ASSERT_EQ(sets.bodies.size(), 1u);
    EXPECT_EQ(sets.bodies[0].m_Arm, (std::vector<std::string>{"a", "a_dark"}));
    // The list has its nine slots even though the text names three back hairs; slots are found by
    // the enum's index, and one without a usable sprite stays empty.
    ASSERT_EQ(sets.back_hairs.size(), 9u);
    EXPECT_EQ(sets.back_hairs[3], "long");
    EXPECT_EQ(sets.back_hairs[0], "");
    // One line for each rejected entry: three hairs, four faces, two bodies and two back hairs
    // make 11. A new broken entry in the text above changes this number.
    EXPECT_EQ(log.lines().size(), 11u) << log.all();

    // Parsed after the count, so whatever it logs does not disturb the 11. Unreadable JSON gives
    // empty sets instead of an exception.
    EXPECT_TRUE(ParseAppearanceSets("{not json", "broken.json").hairs.empty());
}

TEST(TitleCharMake, TheShippedAppearanceSetsOfferAtLeastFourOfEachWithEveryBackHairDrawn) {
    Resources resources;
    resources.set_content_dir(GB_CONTENT_DIR);
    gb::test::LogCapture log;
    const AppearanceSets sets = SpriteMng::LoadSets(resources);
    // Broken entries are dropped with a message, so the minimum counts below could still pass with
    // some missing; the empty log rules that out.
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
    // Gathers the sprite names from the back hairs, hairs, faces and bodies into one list, so a
    // single loop can look them up.
    std::vector<std::string> named = sets.back_hairs;
    for (const auto& hair : sets.hairs)
        named.push_back(hair.m_Body);
    for (const auto& face : sets.faces)
        named.insert(named.end(), face.m_Face.begin(), face.m_Face.end());
    for (const auto& body : sets.bodies) {
        named.insert(named.end(), {body.m_Body, body.m_Leg});
        named.insert(named.end(), body.m_Arm.begin(), body.m_Arm.end());
        // Checks each face against each body, since the player may combine them freely: a face of
        // tone 2 needs at least three arms on the body. The cast turns a negative tone into a huge
        // number, which fails too.
        for (const auto& face : sets.faces)
            EXPECT_LT(static_cast<size_t>(face.m_Skin), body.m_Arm.size()) << body.m_Body << " has every skin tone";
    }
    for (const std::string& sprite : named) {
        EXPECT_NE(library.sprite(sprite), nullptr) << "\"" << sprite << "\"";
    }
}

}  // namespace
}  // namespace gb::game
