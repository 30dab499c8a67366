#pragma once
// The item box: a grid of storage slots that keep their places, each one material with up to
// PRM_MAX_MAT units, filled from the bag and emptied back into it. A slot holding a material
// takes only more of it; units the bag has no room for stay in the box.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/foundation/sound_ids.h"
#include "game/foundation/text_keys.h"
#include "game/menus/fixed_labels.h"
#include "game/menus/mat_info.h"

namespace gb {
class Image;
class Object;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class GameUiController;
class MainItemListWindow;

class ItemBoxWindow : public gb::Component {
public:
    static constexpr float BTN_ON_ALPHA = 1.0f;
    static constexpr float BTN_OFF_ALPHA = 0.5f;

    ItemBoxWindow();

    void Start() override;

    // Called by the bag once its slots are loaded.
    void PUB_Init();
    // The box keeper's talk: his welcome and the offer of the box.
    void PUB_OpenSelect(gb::Component* pepoleController);
    void PUB_Open();
    void BTN_SelectBoxMat(int32_t id);
    void BTN_Output();
    void BTN_OutputRight();
    void BTN_OutputLeft();
    void BTN_BoxOutput();
    void BTN_Input();
    void BTN_SelectBugMat(int32_t id);
    void BTN_InputRight();
    void BTN_InputLeft();
    void BTN_BoxInput();

    // One record per box slot view.
    std::vector<ST_MAT_INFO> m_BoxMatInfo;
    // The number of box slots when the scene sets no views.
    int32_t m_BoxSlotNum = 0;
    std::vector<gb::Image*> m_BoxMatIcons;
    std::vector<gb::Image*> m_BoxFishIcons;
    std::vector<gb::Text*> m_BoxMatNumTexts;
    // The bag's slots mirrored, with a not-allowed overlay each.
    std::vector<gb::Image*> m_BugMatIcons;
    std::vector<gb::Image*> m_BugFishIcons;
    std::vector<gb::Text*> m_BugMatNumTexts;
    std::vector<gb::Object*> m_BugMatNGs;

    int32_t m_SelectBoxIdx = 0;
    int32_t m_SelectBugIdx = 0;
    int32_t m_InMatNum = 0;
    int32_t m_OutMatNum = 0;

    // The quantity windows' views: material picture, name, count held, quantity.
    gb::Image* m_InMatImg = nullptr;
    gb::Text* m_InMatName = nullptr;
    gb::Text* m_InHaveText = nullptr;
    gb::Text* m_InNumText = nullptr;
    gb::Image* m_OutMatImg = nullptr;
    gb::Text* m_OutMatName = nullptr;
    gb::Text* m_OutHaveText = nullptr;
    gb::Text* m_OutNumText = nullptr;
    // Buttons drawn usable or refused.
    gb::Image* m_BoxCheckInBtnAlp = nullptr;
    gb::Image* m_BoxCheckOutBtnAlp = nullptr;
    gb::Image* m_InputBtnAlp = nullptr;
    gb::Image* m_OutputBtnAlp = nullptr;
    FixedLabels m_Labels;

    gb::WindowControl* m_BoxWindow = nullptr;
    gb::WindowControl* m_BoxCheckWindow = nullptr;
    gb::WindowControl* m_BugWindow = nullptr;
    gb::WindowControl* m_InputWindow = nullptr;
    gb::WindowControl* m_OutputWindow = nullptr;
    GameUiController* m_UiMng = nullptr;
    gb::Component* m_PepCon = nullptr;  // the box keeper who spoke last

private:
    MainItemListWindow* Bag() const;
    bool ValidBox(int32_t idx) const { return idx >= 0 && idx < static_cast<int32_t>(m_BoxMatInfo.size()); }
    ST_MAT_INFO& Box() { return m_BoxMatInfo[static_cast<size_t>(m_SelectBoxIdx)]; }
    int32_t BagNum(int32_t idx) const;
    void LoadSlot(int32_t idx);
    void ShowBoxSlot(int32_t idx);
    void SaveBoxSlot(int32_t idx) const;
    void ShowMat(gb::Image* img, gb::Text* name, gb::Text* have, const ST_MAT_INFO& info);
    void CopyBag();
    void PlaySE(EN_SE se);
};

}  // namespace gb::game
