#pragma once
// A townsperson: offers the check button to the hero who comes within reach, and on a press
// says a random line with its face, offers a choice, or opens the window of its trade. The
// story uses it as an actor (blocking talk, story lines, faces, the speech-bubble marker) and
// the hero can take it along as a follower.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/field/pet_follower.h"
#include "game/foundation/common_enums.h"
#include "game/foundation/text_keys.h"
#include "game/world/face_sets.h"

namespace gb {
class Animator;
class Collider2D;
class SortingGroup;
class SpriteRenderer;
}  // namespace gb

namespace gb::game {

class GameUiController;
class MessageManager;

// One line of a person's table: the message key and the face shown with it.
struct ST_PEPOLE {
    std::string key;
    EN_FACE_MODE FaceMode = EN_FACE_MODE::NORMAL;
};

class PepoleController : public gb::Component, public PetFollower {
public:
    static constexpr int32_t WHITEHUKIDASHI_NONE = 0;
    static constexpr int32_t WHITEHUKIDASHI_FALSE = 1;
    static constexpr int32_t WHITEHUKIDASHI_TRUE = 2;
    static constexpr int32_t NONE_SPECIALMES_MULTI = 0;
    static constexpr int32_t CAPTAIN_SPECIALMES_MULTI = 4;
    static constexpr int32_t MULTI_BUTTONS = 4;
    static constexpr int32_t SORT_BEHIND = 29;  // higher on screen than the hero
    static constexpr int32_t SORT_FRONT = 31;
    static constexpr float TURN_TIME = 0.2f;
    static constexpr float TURN_SCALE = 2.0f;  // facing left at +2, right at -2
    static constexpr float PET_MOVE_TIME = 0.5f;
    static constexpr int32_t DEFAULT_INN_GOLD = 15;

    PepoleController();

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(gb::Collider2D& other) override;
    void OnTriggerStay2D(gb::Collider2D& other) override;
    void OnTriggerExit2D(gb::Collider2D& other) override;

    // The check button's operations, one per kind.
    void PUB_Talk();
    void PUB_Shop();
    void PUB_INN();
    void PUB_ShipShop();
    void PUB_RodShop();
    void PUB_FoodShop();
    void PUB_ItemBoxShop();
    void PUB_Yusha();
    void PUB_FlogCollector();

    void PUB_Exit(bool nameActive, bool FlagWhiteHukidashi) override;
    void PUB_CpuNameActive(bool nameActive);
    void PUB_FlagAct(bool FlagAct);
    void PUB_ChangeFace(bool FlagChange, int32_t WhiteHukidashi);
    void PUB_ChangeFace_Select(int32_t kind);
    // A trade line said at this person with his talking face (a workshop window's answers).
    void PUB_SpecialMessage(EN_STR_KEY_MES_SPECIAL line);
    void PUB_Set_StoryText(std::string StoryTextKey, PepoleController* StoryText_TalkChara);
    void PUB_Clear_StoryText();
    void PUB_SetFlag_SelectMes(bool setflag);
    void PUB_SetSelectMesNum_Multi(int32_t setMesNum) { m_SpecialMes_Multi = setMesNum; }
    void PUB_SetFlag_m_SpecialMes(bool setflag) { m_SpecialMes = setflag; }
    void PUB_FukidasiActive(bool mode) override;
    void PUB_PetMode(bool mode) override { m_PetFlag = mode; }
    void PUB_Set_NameBlock(bool mode) { m_NameBlockFlag = mode; }
    void PUB_Set_FukidasiBlock(bool mode) { m_FukidasiBlockFlag = mode; }
    void PUB_PetMove(gb::Vec3 PosPlayer, bool m_FlipX) override;
    gb::Object& PetObject() override { return object(); }

    // The captain's four destination buttons for the island last entered; false, leaving `kinds`
    // and `texts` as they are, for an island he does not sail from (an area above 4, or none).
    static bool FillDestinations(EN_ISLANDNUM last, std::array<EN_SELECTBUTTON, MULTI_BUTTONS>& kinds,
                                 std::array<EN_SELECTBUTTON_TEXT, MULTI_BUTTONS>& texts);

    EN_CHECK m_Type = EN_CHECK::TALK;
    std::string m_PName;  // name key (string table)
    std::vector<ST_PEPOLE> m_pep;
    gb::SpriteRenderer* m_Face = nullptr;
    bool m_NOCHANGE_Face = false;
    int32_t m_FaceType = 0;
    FaceSet m_FaceSoce;
    gb::SortingGroup* m_Sort = nullptr;
    bool m_SortMode = true;
    gb::Object* m_Fukidasi = nullptr;
    bool m_FukidasiBlockFlag = false;
    int32_t m_ShopKind = -1;
    int32_t m_InnGold = DEFAULT_INN_GOLD;
    bool m_BlockDirectChange = false;
    gb::Object* m_PlayerPos = nullptr;
    bool m_Talk = false;
    bool m_PetFlag = false;
    gb::Animator* m_Animator = nullptr;
    std::string m_StoryTextKey;
    PepoleController* m_StoryText_TalkChara = nullptr;
    bool m_BlockMessage = false;
    bool m_YushaBlockMessage = false;
    bool m_NameBlockFlag = false;
    bool m_SpecialMes = false;
    bool m_FlagSelectMes = false;
    std::array<EN_SELECTBUTTON_TEXT, 2> m_SelectButtonText{EN_SELECTBUTTON_TEXT::SELECTBUTTON_YES,
                                                           EN_SELECTBUTTON_TEXT::SELECTBUTTON_NO};
    std::array<EN_SELECTBUTTON, 2> m_EN_SELECTBUTTON{EN_SELECTBUTTON::NONE_EVENT,
                                                     EN_SELECTBUTTON::NONE_EVENT};
    int32_t m_SpecialMes_Multi = NONE_SPECIALMES_MULTI;
    std::array<EN_SELECTBUTTON_TEXT, MULTI_BUTTONS> m_SelectButtonText_Multi{};
    std::array<EN_SELECTBUTTON, MULTI_BUTTONS> m_EN_SELECTBUTTON_Multi{};
    std::string m_pep_SPECIALMES_MULTI;
    int32_t PetMoveCnt = 0;

    MessageManager* m_MesMng = nullptr;
    GameUiController* m_GameUiController = nullptr;
    gb::Component* m_StorySen = nullptr;  // the story sensor on the person itself

private:
    void BindMethods();
    bool Reacts(const gb::Collider2D& other) const;
    void Approach();
    void TurnToHero();
    void ShowFace(EN_FACE_MODE mode);
    void Say(std::string_view key, const gb::Object& at);
    void NameOff();
    void TwoButtonChoice();
    void MultiChoice();
    void AskWorkshop(gb::Component* window);
    // Calls `method` of a trade window wired to the field controller; nothing while it is missing.
    void CallWindow(gb::Component* window, std::string_view method, std::optional<int> argument = {});
    void MoveStop();

    float facing_target_ = 0.0f;  // the X scale the last turn went to
};

}  // namespace gb::game
