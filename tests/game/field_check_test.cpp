// The check button: what registers in range decides which component it reaches, and leaving
// range clears it once.
#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "game/foundation/localize.h"
#include "tests/game/select_fixture.h"

namespace gb::game {
namespace {

// Registers something in range, presses the check button and looks at which component the press
// reaches. PUB_TalkOn and PUB_CheckOn set the kind and the target, and the button's caption and
// icon follow. The press then goes to one linked method or, for a kind without an action, only
// plays a sound. The fixture's trace and sound recorder hold what the press caused, and
// PUB_CheckOff ends the registration.
enum class Target { Pep, Chest, Bed, Nothing };

struct CheckCase {
    EN_CHECK mode;
    Target target;
    const char* call;  // what the press reaches; empty: nothing
    // Null means that the press must play no clip of its own, and this is checked too.
    const char* sound;
};

TEST(FieldCheck, TheRegisteredKindDecidesWhatAPressReaches) {
    const CheckCase cases[] = {
        {EN_CHECK::TALK, Target::Pep, "Pep:PUB_Talk", "E01_CLICK"},
        {EN_CHECK::SHOP, Target::Pep, "Pep:PUB_Shop", "E01_CLICK"},
        {EN_CHECK::INN, Target::Pep, "Pep:PUB_INN", "E01_CLICK"},
        {EN_CHECK::SHIP_SHOP, Target::Pep, "Pep:PUB_ShipShop", "E01_CLICK"},
        {EN_CHECK::ROD_SHOP, Target::Pep, "Pep:PUB_RodShop", "E01_CLICK"},
        {EN_CHECK::FOOD_SHOP, Target::Pep, "Pep:PUB_FoodShop", "E01_CLICK"},
        {EN_CHECK::ITEM_BOX, Target::Pep, "Pep:PUB_ItemBoxShop", "E01_CLICK"},
        {EN_CHECK::YUSYA, Target::Pep, "Pep:PUB_Yusha", "E01_CLICK"},
        {EN_CHECK::FLOGCOLLECTOR, Target::Pep, "Pep:PUB_FlogCollector", "E01_CLICK"},
        {EN_CHECK::CHEST, Target::Chest, "Chest:PUB_ChestOpen", nullptr},  // the chest sounds itself
        {EN_CHECK::LOCK_CHEST, Target::Chest, "Chest:PUB_LockChestOpen", "E01_CLICK"},
        {EN_CHECK::MYBED, Target::Bed, "Rest:PUB_OpenSelect", "E01_CLICK"},
        {EN_CHECK::OBJECT, Target::Chest, "", "E14_GUI_WAITE"},
        {EN_CHECK::NULL_, Target::Nothing, "", "E14_GUI_WAITE"},
    };
    test::SelectFixture field;
    GameUiController& ui = field.StartWired();
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(NameOf(c.mode));
        if (c.target == Target::Pep) ui.PUB_TalkOn(field.pep, c.mode);
        if (c.target == Target::Chest) ui.PUB_CheckOn(field.chest, c.mode);
        if (c.target == Target::Bed) ui.PUB_CheckOn(nullptr, c.mode);
        // Gives the icon's fade time to end, so the alpha read below is the final 1.0 or 0.5.
        field.engine.run_seconds(0.2);
        const EN_STR_KEY_UI caption =
            c.target == Target::Pep ? EN_STR_KEY_UI::BTN_TALK : EN_STR_KEY_UI::BTN_CHECK;
        EXPECT_EQ(ui.m_SearchBtn.m_Name->text(), Localize::Get(caption));
        EXPECT_FLOAT_EQ(ui.m_SearchBtn.m_Icon->alpha(), c.target == Target::Nothing ? 0.5f : 1.0f);
        field.trace.clear();
        field.sounds.clips.clear();

        field.Press("GameUiController.BTN_Check");
        // The whole trace is compared, so a press that reached a second component would fail as
        // well.
        EXPECT_EQ(field.trace, *c.call ? test::LinkTrace{c.call} : test::LinkTrace{});
        EXPECT_EQ(field.sounds.clips,
                  c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        // The scene is shared by the rows. Without this the last row, which registers nothing,
        // would press with the previous row's kind still set.
        ui.PUB_CheckOff();
    }
}

TEST(FieldCheck, LeavingRangeClearsTheTargetOnce) {
    test::SelectFixture field;
    GameUiController& ui = field.StartWired();
    ui.PUB_TalkOn(field.pep, EN_CHECK::SHOP);
    // The fade from registering has to be over, or the tween seen after PUB_CheckOff could be that
    // one.
    field.engine.run_seconds(0.2);
    ui.PUB_CheckOff();
    EXPECT_TRUE(field.engine.tweens().is_tweening(ui.m_SearchBtn.m_Icon));
    EXPECT_EQ(ui.m_CheckMode, EN_CHECK::NULL_);
    EXPECT_EQ(ui.m_PepCon, nullptr);
    EXPECT_EQ(ui.m_SearchBtn.m_Name->text(), Localize::Get(EN_STR_KEY_UI::BTN_CHECK));
    // This wait also ends the first leave's fade, so a tween found after PUB_TalkOff could only be
    // a new one.
    field.engine.run_seconds(0.2);
    EXPECT_FLOAT_EQ(ui.m_SearchBtn.m_Icon->alpha(), 0.5f);

    // The kind is already cleared: the second leave starts no fade of its own.
    ui.PUB_TalkOff();
    EXPECT_FALSE(field.engine.tweens().is_tweening(ui.m_SearchBtn.m_Icon));
    EXPECT_FALSE(field.engine.tweens().is_tweening(ui.m_SearchBtn.m_Name));
    field.Press("GameUiController.BTN_Check");
    EXPECT_TRUE(field.trace.empty());
    EXPECT_TRUE(field.Played("E14_GUI_WAITE"));
}

}  // namespace
}  // namespace gb::game
