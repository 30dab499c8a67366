#pragma once
// Selling materials: the bag's slots mirrored, a tapped slot's quantity selector, the sale at
// the material's price, and the double-price offer that a rewarded video switches on until
// the window is opened again.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/sound_ids.h"
#include "game/foundation/text_keys.h"
#include "game/menus/fixed_labels.h"

namespace gb {
class Image;
class Object;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class GameUiController;
class MainItemListWindow;

class MainSellWindow : public gb::Component {
public:
    // The ad service's mode of the double-price video (EN_BOOST::SELL_GOLD).
    static constexpr int32_t ADS_SELL_GOLD = 10;

    MainSellWindow();

    // Called by the bag once its slots are loaded.
    void PUB_Init();
    // Runs whenever the window opens.
    void PUB_Open();
    void BTN_SelectMat(int32_t id);
    void BTN_SubRight();
    void BTN_SubLeft();
    void BTN_Sell();
    void BTN_SellGoldx2();
    // The double-price video was watched.
    void PUB_AdsSellOk();

    // Slot views, as many as the bag's.
    std::vector<gb::Image*> m_MatIcons;
    std::vector<gb::Image*> m_FishIcons;
    std::vector<gb::Text*> m_MatNumTexts;

    int32_t m_SelectId = 0;
    int32_t m_SellGold = 0;
    int32_t m_SellNum = 0;
    bool m_Sellx2 = false;
    bool m_Init = false;

    // The selector's views.
    gb::Image* m_SubMatImg = nullptr;
    gb::Text* m_SubName = nullptr;
    gb::Text* m_SubGold = nullptr;
    gb::Text* m_SubHave = nullptr;
    gb::Text* m_SubNum = nullptr;
    gb::Text* m_SubTotal = nullptr;
    gb::Text* m_MainMes = nullptr;
    gb::Text* m_SubMes = nullptr;
    // Fixed labels of the selector, set at the first opening, and of the window and its offer, set at start.
    FixedLabels m_SubLabels;
    FixedLabels m_Labels;

    gb::WindowControl* m_SubSellWind = nullptr;
    gb::WindowControl* m_GoldSellWind = nullptr;
    gb::Object* m_GoldBtn = nullptr;
    GameUiController* m_UiMng = nullptr;
    MainItemListWindow* m_ItemList = nullptr;
    // The ad service: PUB_AdsVideo(mode); it joins the scene later.
    gb::Component* m_AdsManager = nullptr;

private:
    void CopySlots(int32_t from);
    void ShowMessages(EN_STR_KEY_UI mes);
    void ShowSubNum();
    int32_t Held() const;
    void PlaySE(EN_SE se);
};

}  // namespace gb::game
