#pragma once
// The bait maker: two bag slots of materials from different fish, mixed unit for unit into a
// paste whose kind follows the sizes of the two fish. The picker marks the slots of the other
// side's fish as not allowed; nothing is made beyond the ten baits that may be carried.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/foundation/common_enums.h"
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

class FoodMakeWindow : public gb::Component {
public:
    static constexpr float MAKE_OFF_ALPHA = 0.3f;
    static constexpr gb::Color RESULT_NONE_COLOR{0.0f, 0.0f, 0.0f, 1.0f};

    // The views of one side's material; each may be missing.
    struct ST_SIDE {
        gb::Image* MatImg = nullptr;
        gb::Image* FishImg = nullptr;
        gb::Text* NumText = nullptr;
    };

    FoodMakeWindow();

    void Start() override;

    // Called by the bag once its slots are loaded.
    void PUB_Init();
    // The bait maker's talk: his welcome and the offer of the mixing.
    void PUB_OpenSelect(gb::Component* pepoleController);
    void PUB_Open();
    void BTN_OpenSelectMatWind(bool right);
    void BTN_SelectMat(int32_t id);
    void BTN_Right();
    void BTN_Left();
    void BTN_MakeCheck();
    void BTN_Make();

    // The paste two fish of these sizes make.
    static EN_FOOD PasteOf(int32_t size_right, int32_t size_left);

    int32_t m_RBugID = -1;
    int32_t m_LBugID = -1;
    int32_t m_RBugNum = 0;
    int32_t m_LBugNum = 0;
    int32_t m_MakeNum = 0;
    int32_t m_MakeLimit = 0;
    int32_t m_PasteType = -1;
    bool m_SelectMatModeRight = true;

    ST_SIDE m_Right;
    ST_SIDE m_Left;
    gb::Image* m_PasteImg = nullptr;
    gb::Text* m_PasteName = nullptr;
    gb::Text* m_PasteNum = nullptr;
    gb::Text* m_CheckName = nullptr;
    gb::Image* m_MakeBtnAlpa = nullptr;
    // The picker's slot views, as many as the bag's, and a not-allowed panel over each.
    std::vector<gb::Image*> m_MatIcons;
    std::vector<gb::Image*> m_FishIcons;
    std::vector<gb::Text*> m_MatNumTexts;
    std::vector<gb::Object*> m_NGPanel;
    FixedLabels m_Labels;

    gb::WindowControl* m_Window = nullptr;
    gb::WindowControl* m_PasteSelectWindow = nullptr;
    gb::WindowControl* m_PasteCheckWindow = nullptr;
    GameUiController* m_UiMng = nullptr;
    gb::Component* m_PepCon = nullptr;  // the bait maker who spoke last

private:
    // The fish of a chosen slot, or -1.
    int32_t FishOf(int32_t slot) const;
    int32_t SlotNum(int32_t slot) const;
    void ShowSide(const ST_SIDE& side, int32_t slot);
    void ClearResult();
    void ChooseResult();
    void ResetCounts();
    void ShowCounts(bool mark_limits);
    void ShowNGPanels(int32_t fish);
    void CopyPicker();
    int32_t FoodHeld(int32_t food) const;
    void ShowMessage(EN_STR_KEY_SH_MES mes);
};

}  // namespace gb::game
