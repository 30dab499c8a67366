/*
 * Drives one person of the field: the hero's contact offers a check through the game UI, and the
 * PUB_ method for that check speaks, fills choice buttons or hands over to a window. Most of these
 * methods take the name down first and set m_Talk last. While m_Talk is set the person keeps
 * turning to the hero, and PUB_Exit uses it to decide whether the face must be put back. Blocks,
 * story text and choice flags are set from outside between talks and change what the next talk
 * does. The UI, message manager and face renderer may each be null, and the step that needs them
 * is then skipped.
 */
#include "game/world/pepole_controller.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/localize.h"
#include "game/foundation/text_keys.h"
#include "game/story/message_manager.h"

namespace gb::game {
namespace {

constexpr const char* PLAYER_TAG = "Player";

std::string ButtonText(EN_SELECTBUTTON_TEXT text) {
    return Localize::Get(KeyName(text));
}

struct Destinations {
    EN_ISLANDNUM last;
    std::array<EN_ISLANDNUM, 3> offered;
};

// MITURIN sails from DADAN's quay, so it offers what DADAN offers; it is never offered itself.
constexpr Destinations DESTINATIONS[] = {
    {EN_ISLANDNUM::FIRSTISLAND, {EN_ISLANDNUM::Cossack, EN_ISLANDNUM::DADAN, EN_ISLANDNUM::THE_PADOC}},
    {EN_ISLANDNUM::Cossack, {EN_ISLANDNUM::FIRSTISLAND, EN_ISLANDNUM::DADAN, EN_ISLANDNUM::THE_PADOC}},
    {EN_ISLANDNUM::DADAN, {EN_ISLANDNUM::FIRSTISLAND, EN_ISLANDNUM::Cossack, EN_ISLANDNUM::THE_PADOC}},
    {EN_ISLANDNUM::MITURIN, {EN_ISLANDNUM::FIRSTISLAND, EN_ISLANDNUM::Cossack, EN_ISLANDNUM::THE_PADOC}},
    {EN_ISLANDNUM::THE_PADOC, {EN_ISLANDNUM::FIRSTISLAND, EN_ISLANDNUM::Cossack, EN_ISLANDNUM::DADAN}},
};

// The island buttons and their captions share the island's enumerator name.
EN_SELECTBUTTON SelectOf(EN_ISLANDNUM island) {
    // The result is dereferenced unchecked, so an island added to DESTINATIONS needs an enumerator
    // of the same name in both button enums.
    return *ValueOf(NamesOf<EN_SELECTBUTTON>(), NameOf(island));
}

EN_SELECTBUTTON_TEXT TextOf(EN_ISLANDNUM island) {
    return *ValueOf(NamesOf<EN_SELECTBUTTON_TEXT>(), NameOf(island));
}

}  // namespace

PepoleController::PepoleController() : Component("PepoleController") {
    BindMethods();
}

void PepoleController::BindMethods() {
    const std::pair<const char*, void (PepoleController::*)()> checks[] = {
        {"PUB_Talk", &PepoleController::PUB_Talk},
        {"PUB_Shop", &PepoleController::PUB_Shop},
        {"PUB_INN", &PepoleController::PUB_INN},
        {"PUB_ShipShop", &PepoleController::PUB_ShipShop},
        {"PUB_RodShop", &PepoleController::PUB_RodShop},
        {"PUB_FoodShop", &PepoleController::PUB_FoodShop},
        {"PUB_ItemBoxShop", &PepoleController::PUB_ItemBoxShop},
        {"PUB_Yusha", &PepoleController::PUB_Yusha},
        {"PUB_FlogCollector", &PepoleController::PUB_FlogCollector},
        {"PUB_Clear_StoryText", &PepoleController::PUB_Clear_StoryText},
        {"MoveStop", &PepoleController::MoveStop},
    };
    // Each lambda copies the method pointer, because the table is local and gone once this
    // function returns.
    for (const auto& check : checks)
        bind_method(check.first, [this, method = check.second] { (this->*method)(); });
    // A bound method takes one int, so two arguments travel as first * PAIR + second. If PAIR were
    // 10, 12 would reach PUB_ChangeFace as true and 2.
    constexpr int PAIR = GameUiController::LINK_PAIR;
    bind_method_int("PUB_Exit", [this](int pair) { PUB_Exit(pair / PAIR != 0, pair % PAIR != 0); });
    bind_method_int("PUB_ChangeFace", [this](int pair) { PUB_ChangeFace(pair / PAIR != 0, pair % PAIR); });
    bind_method_int("PUB_CpuNameActive", [this](int on) { PUB_CpuNameActive(on != 0); });
    bind_method_int("PUB_FlagAct", [this](int on) { PUB_FlagAct(on != 0); });
    bind_method_int("PUB_ChangeFace_Select", [this](int kind) { PUB_ChangeFace_Select(kind); });
    bind_method_int("PUB_SpecialMessage", [this](int line) {
        // A number no trade line has is a fault of the caller, not a line to say.
        if (!KeyName(static_cast<EN_STR_KEY_MES_SPECIAL>(line)).empty())
            PUB_SpecialMessage(static_cast<EN_STR_KEY_MES_SPECIAL>(line));
    });
    bind_method_int("PUB_SetFlag_SelectMes", [this](int on) { PUB_SetFlag_SelectMes(on != 0); });
    bind_method_int("PUB_SetSelectMesNum_Multi", [this](int num) { PUB_SetSelectMesNum_Multi(num); });
    bind_method_int("PUB_SetFlag_m_SpecialMes", [this](int on) { PUB_SetFlag_m_SpecialMes(on != 0); });
    bind_method_int("PUB_FukidasiActive", [this](int on) { PUB_FukidasiActive(on != 0); });
    bind_method_int("PUB_PetMode", [this](int on) { PUB_PetMode(on != 0); });
    bind_method_int("PUB_Set_NameBlock", [this](int on) { PUB_Set_NameBlock(on != 0); });
    bind_method_int("PUB_Set_FukidasiBlock", [this](int on) { PUB_Set_FukidasiBlock(on != 0); });
}

void PepoleController::Start() {
    // A person of his own look came with his heads.
    if (m_FaceSoce[EN_FACE_MODE::NORMAL].empty()) m_FaceSoce = GetFace(m_FaceType);
    if (m_PlayerPos == nullptr) m_PlayerPos = engine().find_with_tag(PLAYER_TAG);
    // Starts from the scale the object already has, so a person who already faces the hero at full
    // TURN_SCALE starts no tween on the first talk.
    facing_target_ = object().local_scale().x;
    if (m_Face && !m_NOCHANGE_Face) m_Face->set_sprite(m_FaceSoce[EN_FACE_MODE::NORMAL]);
}

void PepoleController::FixedUpdate() {
    if (m_PlayerPos == nullptr) return;
    // A person higher up than the hero is drawn behind him: at y 3 against the hero's 1 he gets
    // SORT_BEHIND. Equal heights put the person in front.
    if (m_SortMode && m_Sort)
        m_Sort->set_sorting_order(object().position().y > m_PlayerPos->position().y ? SORT_BEHIND
                                                                                    : SORT_FRONT);
    if (m_Talk && !m_BlockMessage && !m_BlockDirectChange) TurnToHero();
}

// Enter, stay and exit all pass this test, so a blocked person or a pet neither offers a talk nor
// withdraws one. m_YushaBlockMessage is not looked at here.
bool PepoleController::Reacts(const gb::Collider2D& other) const {
    return other.tag() == PLAYER_TAG && !m_BlockMessage && !m_PetFlag;
}

void PepoleController::OnTriggerEnter2D(gb::Collider2D& other) {
    if (Reacts(other)) Approach();
}

// Takes the check button back once another contact has let it go.
void PepoleController::OnTriggerStay2D(gb::Collider2D& other) {
    if (Reacts(other) && m_GameUiController && m_GameUiController->m_CheckMode == EN_CHECK::NULL_) Approach();
}

void PepoleController::OnTriggerExit2D(gb::Collider2D& other) {
    if (!Reacts(other)) return;
    // The talk is ended first, while m_Talk still tells whether a face has to be reset; the UI
    // lets go of the person last.
    PUB_Exit(false, false);
    PUB_FukidasiActive(true);
    if (m_GameUiController) m_GameUiController->PUB_TalkOff();
}

// The balloon gives way to the name, and the UI gets both the person and m_Type, which tells it
// the kind of check to offer.
void PepoleController::Approach() {
    PUB_FukidasiActive(false);
    if (!m_NameBlockFlag && m_MesMng) m_MesMng->PUB_NameOn(&object(), m_PName);
    if (m_GameUiController) m_GameUiController->PUB_TalkOn(this, m_Type);
}

// Starts a turn only when the side changes, so a long talk starts no tween per step.
void PepoleController::TurnToHero() {
    if (m_PlayerPos == nullptr) return;
    // With the person at x 5 and the hero at 2 the target is TURN_SCALE; with the hero at 8 it is
    // -TURN_SCALE. Equal positions count as the hero being on the right.
    const float target = object().position().x > m_PlayerPos->position().x ? TURN_SCALE : -TURN_SCALE;
    if (target == facing_target_) return;
    // Holds the side being turned to, not the present scale, which is still on its way while the
    // tween runs.
    facing_target_ = target;
    engine().tweens().scale_x(object(), target, TURN_TIME);
}

void PepoleController::ShowFace(EN_FACE_MODE mode) {
    if (m_Face) m_Face->set_sprite(m_FaceSoce[mode]);
}

void PepoleController::Say(std::string_view key, const gb::Object& at) {
    if (m_MesMng) m_MesMng->PUB_MessageOn(&at, key, false, false, "");
}

void PepoleController::NameOff() {
    if (!m_NameBlockFlag && m_MesMng) m_MesMng->PUB_NameOff();
}

void PepoleController::PUB_Talk() {
    if (m_pep.empty()) return;  // the builder refuses such a person; a story may still clear it
    // Picked before the branches because a story text also uses it: the words then come from
    // m_StoryTextKey, but the face still comes from this random line.
    const ST_PEPOLE& line =
        m_pep[static_cast<size_t>(engine().random().range_int(0, static_cast<int>(m_pep.size())))];
    if (!m_BlockDirectChange) TurnToHero();
    NameOff();
    // A special choice goes before a story text, so a story text set meanwhile is not heard until
    // m_SpecialMes is off.
    if (m_SpecialMes) {
        if (m_SpecialMes_Multi != NONE_SPECIALMES_MULTI)
            MultiChoice();
        else
            TwoButtonChoice();
    } else if (m_StoryTextKey.empty()) {
        if (!m_NOCHANGE_Face) ShowFace(line.FaceMode);
        Say(line.key, object());
    } else {
        PepoleController& speaker = m_StoryText_TalkChara ? *m_StoryText_TalkChara : *this;
        if (speaker.m_Face) speaker.m_Face->set_sprite(m_FaceSoce[line.FaceMode]);
        Say(m_StoryTextKey, speaker.object());
    }
    // Set even when a choice found nothing to say, so the person still follows the hero and
    // PUB_Exit still tidies up.
    m_Talk = true;
}

// Both choices show their face even on a person whose portrait otherwise never changes.
void PepoleController::TwoButtonChoice() {
    if (m_pep.size() < 2) return;
    const ST_PEPOLE& line = m_pep[m_FlagSelectMes ? 0 : 1];
    ShowFace(line.FaceMode);
    Say(line.key, object());
    if (!m_FlagSelectMes || !m_GameUiController) return;
    m_GameUiController->PUB_Set_SelectBtn(true, m_EN_SELECTBUTTON[0], ButtonText(m_SelectButtonText[0]));
    m_GameUiController->PUB_Set_SelectBtn(false, m_EN_SELECTBUTTON[1], ButtonText(m_SelectButtonText[1]));
    m_GameUiController->PUB_SetActive_SelectMessage(true, 0, false);
}

void PepoleController::MultiChoice() {
    if (!m_FlagSelectMes) {
        TwoButtonChoice();
        return;
    }
    if (m_SpecialMes_Multi != CAPTAIN_SPECIALMES_MULTI || !m_GameUiController) return;
    // Buttons left from another island would name a quay the voyage has no entry for.
    if (!FillDestinations(m_GameUiController->PUB_GetKEY_STORY_OLDMAP(), m_EN_SELECTBUTTON_Multi,
                          m_SelectButtonText_Multi))
        return;
    ShowFace(m_pep[0].FaceMode);
    Say(m_pep_SPECIALMES_MULTI, object());
    std::array<std::string, MULTI_BUTTONS> texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = ButtonText(m_SelectButtonText_Multi[i]);
    m_GameUiController->PUB_Set_SelectBtn_Multi(m_EN_SELECTBUTTON_Multi, texts);
    m_GameUiController->PUB_SetActive_SelectMessage(true, 0, false);
}

// Fills three islands by the hero's last one and keeps the fourth button for leaving. For DADAN
// the result is FIRSTISLAND, Cossack, THE_PADOC and then NONE_EVENT_CLEAR. An island without a row
// returns false and leaves both arrays as they were, so the caller must not show them.
bool PepoleController::FillDestinations(EN_ISLANDNUM last, std::array<EN_SELECTBUTTON, MULTI_BUTTONS>& kinds,
                                        std::array<EN_SELECTBUTTON_TEXT, MULTI_BUTTONS>& texts) {
    for (const Destinations& row : DESTINATIONS) {
        if (row.last != last) continue;
        for (size_t i = 0; i < row.offered.size(); ++i) {
            kinds[i] = SelectOf(row.offered[i]);
            texts[i] = TextOf(row.offered[i]);
        }
        kinds[3] = EN_SELECTBUTTON::NONE_EVENT_CLEAR;
        texts[3] = EN_SELECTBUTTON_TEXT::SELECTBUTTON_NOPAY;
        return true;
    }
    return false;
}

void PepoleController::PUB_SpecialMessage(EN_STR_KEY_MES_SPECIAL line) {
    // Takes the face of a random line and, through WHITEHUKIDASHI_NONE, leaves the balloon as it
    // is.
    PUB_ChangeFace(true, WHITEHUKIDASHI_NONE);
    Say(KeyName(line), object());
}

// Windows are reached by method name, so this class needs no knowledge of their types; the name
// must match one the window has bound.
void PepoleController::CallWindow(gb::Component* window, std::string_view method,
                                  std::optional<int> argument) {
    if (window) window->call_method(method, argument);
}

// Tells the shop window its kind before any button can lead there, then says the trade line and
// offers buying and selling. The name goes down even when the window is missing, but m_Talk then
// stays unset and no words or buttons appear.
void PepoleController::PUB_Shop() {
    NameOff();
    if (m_GameUiController == nullptr || m_GameUiController->m_MainShopWindow == nullptr) return;
    CallWindow(m_GameUiController->m_MainShopWindow, "PUB_SetKind", m_ShopKind);
    PUB_SpecialMessage(EN_STR_KEY_MES_SPECIAL::SPECIALPP_SHOP);
    m_GameUiController->PUB_Set_SelectBtn(true, EN_SELECTBUTTON::SHOP_BUY,
                                          ButtonText(EN_SELECTBUTTON_TEXT::SELECTBUTTON_BUY));
    m_GameUiController->PUB_Set_SelectBtn(false, EN_SELECTBUTTON::SHOP_SELL,
                                          ButtonText(EN_SELECTBUTTON_TEXT::SELECTBUTTON_SELL));
    m_GameUiController->PUB_SetActive_SelectMessage(true, 1, false);
    m_Talk = true;
}

void PepoleController::PUB_INN() {
    NameOff();
    if (m_GameUiController == nullptr || m_GameUiController->m_RestWindow == nullptr) return;
    // The price is handed over before the question is asked, so the window has it by the time the
    // rest button can be pressed.
    CallWindow(m_GameUiController->m_RestWindow, "PUB_Inn", m_InnGold);
    PUB_SpecialMessage(EN_STR_KEY_MES_SPECIAL::SPECIALPP_SHOP);
    m_GameUiController->PUB_Set_SelectBtn(true, EN_SELECTBUTTON::SHOP_RESTWINDOW,
                                          ButtonText(EN_SELECTBUTTON_TEXT::SELECTBUTTON_RESTWINDOW));
    m_GameUiController->PUB_Set_SelectBtn(false, EN_SELECTBUTTON::NONE_EVENT,
                                          ButtonText(EN_SELECTBUTTON_TEXT::SELECTBUTTON_NOPAY));
    m_GameUiController->PUB_SetActive_SelectMessage(true, 1, false);
    m_Talk = true;
}

void PepoleController::PUB_ShipShop() {
    NameOff();
    // The story event runs even when there is no UI or no window to open afterwards.
    CallWindow(m_StorySen, "PUB_EventExec");
    if (m_GameUiController) AskWorkshop(m_GameUiController->m_ShipMakeWindow);
}

void PepoleController::PUB_RodShop() {
    NameOff();
    if (m_GameUiController) AskWorkshop(m_GameUiController->m_RodMakeWindow);
}

void PepoleController::PUB_FoodShop() {
    NameOff();
    if (m_GameUiController) AskWorkshop(m_GameUiController->m_FoodMakeWindow);
}

void PepoleController::PUB_ItemBoxShop() {
    NameOff();
    if (m_GameUiController) AskWorkshop(m_GameUiController->m_ItemBoxWindow);
}

// A workshop's window says what its keeper offers (PUB_OpenSelect, with this person as the
// field's talk partner); nothing is said while the window is missing.
void PepoleController::AskWorkshop(gb::Component* window) {
    if (window == nullptr) return;
    window->call_method("PUB_OpenSelect");
    m_Talk = true;
}

void PepoleController::PUB_Yusha() {
    NameOff();
    // The event runs before the block is read, so a block or story text it sets during this call
    // already counts for the talk below.
    CallWindow(m_StorySen, "PUB_EventExec");
    if (!m_YushaBlockMessage) PUB_Talk();
    m_Talk = true;
}

void PepoleController::PUB_FlogCollector() {
    NameOff();
    // The buttons would lead nowhere without the collector's window, so the offer is not made at
    // all.
    if (m_GameUiController == nullptr || m_GameUiController->m_FlogCollector == nullptr) return;
    PUB_SpecialMessage(EN_STR_KEY_MES_SPECIAL::SPECIALPP_SHOP);
    using S = EN_SELECTBUTTON;
    using T = EN_SELECTBUTTON_TEXT;
    const std::array<S, MULTI_BUTTONS> kinds{S::FLOG_GIVE, S::FLOG_NEXTINFO, S::FLOG_INFO,
                                             S::NONE_EVENT_CLEAR};
    const std::array<std::string, MULTI_BUTTONS> texts{
        ButtonText(T::SELECTBUTTON_FLOG_GIVE), ButtonText(T::SELECTBUTTON_FLOG_NEXTINFO),
        ButtonText(T::SELECTBUTTON_FLOG_INFO), ButtonText(T::SELECTBUTTON_NOPAY)};
    m_GameUiController->PUB_Set_SelectBtn_Multi(kinds, texts);
    m_GameUiController->PUB_SetActive_SelectMessage(true, 0, false);
    m_Talk = true;
}

// Ends a talk: sets the name, puts the normal face back, closes trade buttons and clears the
// message. It can be called with no talk going on; the face and buttons are then left alone,
// except for a YUSYA, whose face is reset regardless.
void PepoleController::PUB_Exit(bool nameActive, bool FlagWhiteHukidashi) {
    PUB_CpuNameActive(nameActive);
    if (m_Talk || m_Type == EN_CHECK::YUSYA) {
        // The face to reset is that of whoever spoke. PUB_Clear_StoryText drops this pointer, so
        // if it runs first, this person's own face is reset instead.
        if (!m_StoryTextKey.empty() && m_StoryText_TalkChara) {
            if (m_StoryText_TalkChara->m_Face)
                m_StoryText_TalkChara->m_Face->set_sprite(m_FaceSoce[EN_FACE_MODE::NORMAL]);
        } else if (!m_NOCHANGE_Face) {
            ShowFace(EN_FACE_MODE::NORMAL);
        }
        // A range test on the enumerators, so it relies on the trade kinds standing together
        // between SHOP and ITEM_BOX. A new trade kind outside that range would keep its buttons on
        // screen after the talk.
        const bool trade = m_Type >= EN_CHECK::SHOP && m_Type <= EN_CHECK::ITEM_BOX;
        if (trade && m_GameUiController) m_GameUiController->PUB_SetActive_SelectMessage(false, 0, false);
    }
    if (FlagWhiteHukidashi) PUB_FukidasiActive(true);
    if (m_MesMng) m_MesMng->PUB_MessageOff();
    // Cleared last, because the face and button steps above depend on it.
    m_Talk = false;
}

void PepoleController::PUB_CpuNameActive(bool nameActive) {
    if (!nameActive) {
        if (m_MesMng) m_MesMng->PUB_NameOff();
        return;
    }
    if (m_MesMng) m_MesMng->PUB_NameOn(&object(), m_PName);
    // The check is offered again along with the name, so the hero can start another talk without
    // stepping away and back.
    if (m_GameUiController) m_GameUiController->PUB_TalkOn(this, m_Type);
}

// A YUSYA has a block of his own because Reacts ignores it: he can still be checked and his story
// event still runs, and only his words are held back. For anyone else the block stops the contact
// itself.
void PepoleController::PUB_FlagAct(bool FlagAct) {
    (m_Type == EN_CHECK::YUSYA ? m_YushaBlockMessage : m_BlockMessage) = FlagAct;
}

void PepoleController::PUB_ChangeFace(bool FlagChange, int32_t WhiteHukidashi) {
    // A fixed portrait or an empty m_pep skips the face but not the balloon below. When FlagChange
    // is false the drawn line is not used and the face goes back to NORMAL.
    if (!m_NOCHANGE_Face && !m_pep.empty()) {
        const int r = engine().random().range_int(0, static_cast<int>(m_pep.size()));
        ShowFace(FlagChange ? m_pep[static_cast<size_t>(r)].FaceMode : EN_FACE_MODE::NORMAL);
    }
    if (WhiteHukidashi != WHITEHUKIDASHI_NONE) PUB_FukidasiActive(WhiteHukidashi == WHITEHUKIDASHI_TRUE);
}

void PepoleController::PUB_ChangeFace_Select(int32_t kind) {
    // The number comes from a bound call, so it is checked against the range before the cast;
    // anything outside it leaves the face unchanged.
    if (m_NOCHANGE_Face || kind < 0 || kind >= FACE_MODE_COUNT) return;
    ShowFace(static_cast<EN_FACE_MODE>(kind));
}

// Lifts both blocks, since a blocked person could not say the new text. A null StoryText_TalkChara
// means this person speaks; otherwise the pointer is only borrowed, so that person must stay alive
// until the text is cleared or replaced.
void PepoleController::PUB_Set_StoryText(std::string StoryTextKey, PepoleController* StoryText_TalkChara) {
    m_BlockMessage = false;
    m_YushaBlockMessage = false;
    m_StoryTextKey = std::move(StoryTextKey);
    m_StoryText_TalkChara = StoryText_TalkChara;
}

void PepoleController::PUB_Clear_StoryText() {
    m_StoryTextKey.clear();
    m_StoryText_TalkChara = nullptr;
}

void PepoleController::PUB_SetFlag_SelectMes(bool setflag) {
    m_FlagSelectMes = setflag;
    // Switching the choice off also forgets its multi kind. Switching it on again does not bring
    // that back, so the multi number has to be set anew.
    if (!setflag) m_SpecialMes_Multi = NONE_SPECIALMES_MULTI;
}

void PepoleController::PUB_FukidasiActive(bool mode) {
    // The block freezes the balloon in its present state: it stops hiding as well as showing.
    if (!m_FukidasiBlockFlag && m_Fukidasi) m_Fukidasi->set_active(mode);
}

// Overlapping steps keep the walk going until half a second after the last one.
void PepoleController::PUB_PetMove(gb::Vec3 PosPlayer, bool m_FlipX) {
    engine().tweens().move(object(), PosPlayer, PET_MOVE_TIME);
    if (m_Animator) m_Animator->set_bool("Move", true);
    // Counts the stops still due. With steps at 0 and 0.3 seconds and a move time of 0.5, the stop
    // at 0.5 lowers the count from 2 to 1 and the walk goes on; the one at 0.8 ends it.
    ++PetMoveCnt;
    Invoke("MoveStop", PET_MOVE_TIME);
    gb::Vec3 scale = object().local_scale();
    // The sign is set on the absolute value, so repeating the same flip does not turn the pet
    // round again.
    scale.x = m_FlipX ? -std::abs(scale.x) : std::abs(scale.x);
    object().set_local_scale(scale);
    // Keeps TurnToHero's record in step with a flip made without it; otherwise it could take the
    // old side for the present one and skip a turn.
    facing_target_ = scale.x;
}

void PepoleController::MoveStop() {
    if (--PetMoveCnt > 0) return;
    // MoveStop is also bound by name, so a call with no step pending would leave -1 here; zero
    // keeps the next step's count right.
    PetMoveCnt = 0;
    if (m_Animator) m_Animator->set_bool("Move", false);
}

}  // namespace gb::game
