#pragma once
// The golden-frog collector: takes the golden frogs the hero holds and gives a dress at each of
// nine milestones of frogs handed over. The person who stands for him calls PUB_Give and
// PUB_NextInfo and PUB_Info by name (or PUB_SELECTBUTTON with the choice button's value); his
// explanation moves on with BTN_StorySeq, once each page has been typed.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "game/foundation/common_enums.h"
#include "game/foundation/text_keys.h"

namespace gb {
class Object;
}

namespace gb::game {

class GameUiController;
class MainItemListWindow;
class MessageManager;
class NewItemWindow;
class StoryManager;

class FlogCollectorController : public gb::Component {
public:
    static constexpr std::array<int32_t, 9> RewardNum_GoldFlog = {1, 4, 7, 10, 12, 15, 18, 20, 24};
    static constexpr int32_t FIN_REWARDIDX = 8;
    static constexpr int32_t INFO_PAGES = 5;
    // The page's gate opens this long after the page starts, so the end of the last page cannot open it.
    static constexpr float WAIT_ON_TEXT = 0.1f;

    FlogCollectorController();

    void Start() override;

    void PUB_SELECTBUTTON(EN_SELECTBUTTON select);
    void PUB_Give();
    void PUB_NextInfo();
    // The explanation, page by page.
    void PUB_Info();
    void BTN_StorySeq();
    void PUB_FukiDashi_OnTextShowed();
    void Set_NextRewardIdx();

    int32_t m_NextRewardIdx = 0;
    int32_t m_KEY_IMPORTANT_GOLDFLOG_GIVE = 0;
    int32_t m_CntSequence = 0;
    bool m_Flag_ActStory_Text = false;
    bool m_BlockStorySeqBtnFlag = true;

    // Scene links; the speaker is the person standing for the collector (this object without one).
    gb::Object* m_Speaker = nullptr;
    gb::Object* m_StorySeqBtn = nullptr;  // the explanation's own advance button
    MessageManager* m_MessageManager = nullptr;
    StoryManager* m_StoryManager = nullptr;
    MainItemListWindow* m_MainItemListWindow = nullptr;
    GameUiController* m_GameUiController = nullptr;
    NewItemWindow* m_NewItemWind = nullptr;

private:
    int32_t Milestone() const { return RewardNum_GoldFlog[static_cast<size_t>(m_NextRewardIdx)]; }
    void ShowPage();
    void TakeFrogs(int32_t n);
    void Award();
    void Say(EN_STR_KEY_MES_SPECIAL key, int32_t number);
    void Say(EN_STR_KEY_MES_SPECIAL key);
};

}  // namespace gb::game
