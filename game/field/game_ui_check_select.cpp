// The check button, which acts on what the hero stands next to, and the answer buttons
// under a message, each of which closes the select message and runs the action of its value.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/joystick.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/localize.h"
#include "game/foundation/text_keys.h"

namespace gb::game {
namespace {

using Link = gb::Component* GameUiController::*;

struct CheckRoute {
    EN_CHECK mode;
    Link target;
    std::string_view method;
};

constexpr CheckRoute CHECK_ROUTES[] = {
    {EN_CHECK::TALK, &GameUiController::m_PepCon, "PUB_Talk"},
    {EN_CHECK::SHOP, &GameUiController::m_PepCon, "PUB_Shop"},
    {EN_CHECK::INN, &GameUiController::m_PepCon, "PUB_INN"},
    {EN_CHECK::SHIP_SHOP, &GameUiController::m_PepCon, "PUB_ShipShop"},
    {EN_CHECK::ROD_SHOP, &GameUiController::m_PepCon, "PUB_RodShop"},
    {EN_CHECK::FOOD_SHOP, &GameUiController::m_PepCon, "PUB_FoodShop"},
    {EN_CHECK::ITEM_BOX, &GameUiController::m_PepCon, "PUB_ItemBoxShop"},
    {EN_CHECK::CHEST, &GameUiController::m_ChestSen, "PUB_ChestOpen"},
    {EN_CHECK::LOCK_CHEST, &GameUiController::m_ChestSen, "PUB_LockChestOpen"},
    {EN_CHECK::YUSYA, &GameUiController::m_PepCon, "PUB_Yusha"},
    {EN_CHECK::FLOGCOLLECTOR, &GameUiController::m_PepCon, "PUB_FlogCollector"},
    {EN_CHECK::MYBED, &GameUiController::m_RestWindow, "PUB_OpenSelect"},
};

// An answer that only forwards: closes the message window first or not, calls one method of
// one link (with the answer's value or without), and shows the townsperson's name again or not.
struct SelectRoute {
    EN_SELECTBUTTON select;
    bool message_off;
    Link target;
    std::string_view method;
    bool pass_select;
    bool name_shown;
};

constexpr SelectRoute SELECT_ROUTES[] = {
    {EN_SELECTBUTTON::NONE_EVENT, true, nullptr, {}, false, true},
    {EN_SELECTBUTTON::STORYSEQ, false, &GameUiController::m_StoryManager, "PUB_StorySeq", false, false},
    {EN_SELECTBUTTON::STORYSEQ_NEXTCP, false, &GameUiController::m_StoryManager, "PUB_StorySeq_NextCp", false,
     false},
    {EN_SELECTBUTTON::STORYSEQ_BACK, false, &GameUiController::m_StoryManager, "PUB_StorySeq_BACK", false,
     false},
    {EN_SELECTBUTTON::STORYSEQ_BACK2, false, &GameUiController::m_StoryManager, "PUB_StorySeq_BACK2", false,
     false},
    {EN_SELECTBUTTON::SHOP_BUY, true, &GameUiController::m_MainShopWindow, "PUB_Open", false, true},
    {EN_SELECTBUTTON::SHOP_SELL, true, &GameUiController::m_MainShopWindow, "PUB_SELLWindowOpen", false,
     true},
    {EN_SELECTBUTTON::SHOP_SHIPMAKE, true, &GameUiController::m_ShipMakeWindow, "PUB_Open", false, true},
    {EN_SELECTBUTTON::SHOP_RESTWINDOW, true, &GameUiController::m_RestWindow, "PUB_Open", false, true},
    // The crafting windows and the item box open over the talk, which stays on screen.
    {EN_SELECTBUTTON::SHOP_RODMAKE, false, &GameUiController::m_RodMakeWindow, "PUB_Open", false, true},
    {EN_SELECTBUTTON::SHOP_FOODMAKE, false, &GameUiController::m_FoodMakeWindow, "PUB_Open", false, true},
    {EN_SELECTBUTTON::SHOP_ITEMBOX, false, &GameUiController::m_ItemBoxWindow, "PUB_Open", false, true},
    {EN_SELECTBUTTON::FLOG_GIVE, true, &GameUiController::m_FlogCollector, "PUB_SELECTBUTTON", true, false},
    {EN_SELECTBUTTON::FLOG_NEXTINFO, true, &GameUiController::m_FlogCollector, "PUB_SELECTBUTTON", true,
     false},
    {EN_SELECTBUTTON::FLOG_INFO, true, &GameUiController::m_FlogCollector, "PUB_SELECTBUTTON", true, false},
};

bool IsVoyage(EN_SELECTBUTTON select) {
    return select >= EN_SELECTBUTTON::FIRSTISLAND && select <= EN_SELECTBUTTON::THE_PADOC;
}

void ShowSelectButton(const FieldBarButton& button, bool shown) {
    if (gb::Object* root = button.Root()) root->set_active(shown);
}

}  // namespace

void GameUiController::BindCheckSelectMethods() {
    bind_method("BTN_Check", [this] { BTN_Check(); });
    bind_method_int("BTN_SelectBtn", [this](int flagLeft) { BTN_SelectBtn(flagLeft != 0); });
    bind_method_int("BTN_SelectBtn_Multi", [this](int buttonIdx) { BTN_SelectBtn_Multi(buttonIdx); });
    bind_method("PUB_TalkOff", [this] { PUB_TalkOff(); });
    bind_method("PUB_CheckOff", [this] { PUB_CheckOff(); });
}

void GameUiController::PUB_TalkOn(gb::Component* pep, EN_CHECK mode) {
    m_PepCon = pep;
    m_CheckMode = mode;
    m_SearchBtn.SetCaption(Localize::Get(EN_STR_KEY_UI::BTN_TALK));
    m_SearchBtn.FadeTo(1.0f, FADE_TIME);
}

void GameUiController::PUB_CheckOn(gb::Component* chest, EN_CHECK mode) {
    m_ChestSen = chest;
    m_CheckMode = mode;
    m_SearchBtn.SetCaption(Localize::Get(EN_STR_KEY_UI::BTN_CHECK));
    m_SearchBtn.FadeTo(1.0f, FADE_TIME);
}

// Leaving a townsperson and leaving a chest clear the same target.
void GameUiController::PUB_TalkOff() {
    ClearCheckTarget();
}

void GameUiController::PUB_CheckOff() {
    ClearCheckTarget();
}

void GameUiController::ClearCheckTarget() {
    if (m_CheckMode == EN_CHECK::NULL_) return;
    m_CheckMode = EN_CHECK::NULL_;
    m_PepCon = nullptr;
    m_ChestSen = nullptr;
    m_SearchBtn.SetCaption(Localize::Get(EN_STR_KEY_UI::BTN_CHECK));
    m_SearchBtn.FadeTo(DIM_ALPHA, FADE_TIME);
}

void GameUiController::BTN_Check() {
    const auto route = std::find_if(std::begin(CHECK_ROUTES), std::end(CHECK_ROUTES),
                                    [this](const CheckRoute& r) { return r.mode == m_CheckMode; });
    if (route == std::end(CHECK_ROUTES)) {  // nothing in range, or a plain object
        PUB_PlaySE(EN_SE::E14_GUI_WAITE, 1.0f);
        return;
    }
    // Opening a chest unregisters it, so the mode is read first.
    const bool click = route->mode != EN_CHECK::CHEST;
    CallLink(this->*(route->target), route->method);
    if (click) PUB_PlaySE(EN_SE::E01_CLICK, 1.0f);
}

void GameUiController::PUB_SetActive_SelectMessage(bool flagActive, int32_t Blocktype,
                                                   [[maybe_unused]] bool FlagHigh) {
    if (m_SelectMessage) m_SelectMessage->set_active(flagActive);
    const bool block = flagActive && Blocktype == 0;
    if (m_SelectBlock) m_SelectBlock->set_active(block);
    if (block) ChangeJoystick(false);
    if (!flagActive)
        SetMenuTabsUsable(true);
    else if (Blocktype == 1)
        SetMenuTabsUsable(false);
}

// A button that cannot be pressed is drawn at half alpha by the UI, so the tabs dim with it.
void GameUiController::SetMenuTabsUsable(bool usable) {
    for (const FieldBarButton* tab : {&m_MenuBtn, &m_MapBtn, &m_ShipBtn, &m_SearchBtn})
        tab->SetInteractable(usable);
}

void GameUiController::PUB_Set_SelectBtn(bool flagLeft, EN_SELECTBUTTON butonkind,
                                         const std::string& strText) {
    for (const FieldBarButton& stacked : m_MultiSelectBtns)
        ShowSelectButton(stacked, false);
    (flagLeft ? Left_SELECTBUTTON : Right_SELECTBUTTON) = butonkind;
    const FieldBarButton& button = flagLeft ? m_LeftSelectBtn : m_RightSelectBtn;
    ShowSelectButton(button, true);
    button.SetCaption(strText);
}

void GameUiController::BTN_SelectBtn(bool flagLeft) {
    const EN_SELECTBUTTON select = flagLeft ? Left_SELECTBUTTON : Right_SELECTBUTTON;
    PUB_SetActive_SelectMessage(false, 0, false);
    RunSelectAction(select);
}

void GameUiController::PUB_Set_SelectBtn_Multi(std::span<const EN_SELECTBUTTON> buttonkind,
                                               std::span<const std::string> strText) {
    ShowSelectButton(m_LeftSelectBtn, false);
    ShowSelectButton(m_RightSelectBtn, false);
    for (const FieldBarButton& stacked : m_MultiSelectBtns)
        ShowSelectButton(stacked, false);
    const size_t count = std::min(buttonkind.size(), m_MultiSelectBtns.size());
    for (size_t i = 0; i < count; ++i) {
        m_Multi_SELECTBUTTON[i] = buttonkind[i];
        m_MultiSelectBtns[i].SetCaption(i < strText.size() ? strText[i] : std::string());
        ShowSelectButton(m_MultiSelectBtns[i], true);
    }
}

void GameUiController::BTN_SelectBtn_Multi(int32_t buttonIdx) {
    if (buttonIdx < 0 || buttonIdx >= MAX_MULTISELECTBUTTON) {
        gb::log::warning("no stacked select button " + std::to_string(buttonIdx));
        return;
    }
    const EN_SELECTBUTTON select = m_Multi_SELECTBUTTON[static_cast<size_t>(buttonIdx)];
    PUB_SetActive_SelectMessage(false, 0, false);
    RunSelectAction(select);
}

// The townsperson the answer was given to ends the talk quietly, and shows its name again
// (registering for talk once more) unless the answer leads away from it.
void GameUiController::RunSelectAction(EN_SELECTBUTTON select) {
    if (m_PepCon) CallLink(m_PepCon, "PUB_Exit", LinkPair(false, false));
    const bool name_shown = DoSelectButton(select);
    if (m_PepCon) CallLink(m_PepCon, "PUB_CpuNameActive", name_shown);
}

bool GameUiController::DoSelectButton(EN_SELECTBUTTON select) {
    if (IsVoyage(select)) return PayShipMove(select);
    switch (select) {
        case EN_SELECTBUTTON::SELECTBUTTON_EVSUB_HOLE:
            return PayEvSubHole();
        case EN_SELECTBUTTON::NONE_EVENT_CLEAR:
            ChangeJoystick(true);
            CallLink(m_MessageManager, "PUB_MessageOff");
            return true;
        default:
            break;
    }
    const auto route = std::find_if(std::begin(SELECT_ROUTES), std::end(SELECT_ROUTES),
                                    [select](const SelectRoute& r) { return r.select == select; });
    if (route == std::end(SELECT_ROUTES)) return false;
    if (route->message_off) CallLink(m_MessageManager, "PUB_MessageOff");
    if (route->target) {
        const std::optional<int> argument =
            route->pass_select ? std::optional<int>(static_cast<int>(select)) : std::nullopt;
        CallLink(this->*(route->target), route->method, argument);
    }
    return route->name_shown;
}

// Gold below the fare is refused by the captain and gives the stick back; the exact fare sails.
bool GameUiController::PayShipMove(EN_SELECTBUTTON island) {
    if (m_Gold < SHIPMOVE_GOLD) {
        CallLink(m_CaptenShipMoveManager, "PUB_CaptenTalk", false);
        ChangeJoystick(true);
        return true;
    }
    PUB_UPDGold(-SHIPMOVE_GOLD);
    CallLink(m_CaptenShipMoveManager, "PUB_CaptenTalk", true);
    CallLink(m_CaptenShipMoveManager, "PUB_CaptenShipMove", static_cast<int>(island));
    return false;
}

bool GameUiController::PayEvSubHole() {
    if (m_Gold < EVSUB_HOLE_GOLD) {
        CallLink(m_StorySubManager, "NG_Do_EVSUB_HOLE");
        return true;
    }
    PUB_UPDGold(-EVSUB_HOLE_GOLD);
    CallLink(m_StorySubManager, "PUB_DoSubEvKey",
             LinkPair(static_cast<int>(Common::EN_STR_KEY_SUBEV::KEY_EVSUB_HOLE), 1));
    return false;
}

// The story engine owns the switch, since its scripts may hold the clock for a whole scene;
// while the scene has none, the stick and the day clock are switched here the same way.
void GameUiController::ChangeJoystick(bool flag) {
    if (m_StoryManager && m_StoryManager->call_method("Change_Joystick", flag)) return;
    if (m_FloatingJoystick) {
        m_FloatingJoystick->object().set_active(flag);
        if (!flag) m_FloatingJoystick->reset();
    }
    CallLink(m_DayNightManager, "PUB_Set_Flag_StopTime", !flag);
}

}  // namespace gb::game
