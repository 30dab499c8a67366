#pragma once
// The notice of something new: a piece of equipment, a gold reward or a key item, shown with
// a jingle until the player closes it. Closing the notice of the first ship opens the ship
// tutorial once.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "game/foundation/common.h"
#include "game/foundation/item_para.h"

namespace gb {
class Image;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class GameUiController;

class NewItemWindow : public gb::Component {
public:
    static constexpr std::string_view GOLD_PICTURE = "items/important/gold";
    static constexpr std::string_view MEMO_PICTURE = "items/important/submarin_memo";
    static constexpr std::string_view GOLD_SUFFIX = "  GOLD";
    static constexpr std::string_view SHIP_TUTORIAL = "MainShipTutorialWindow";

    NewItemWindow();

    void Start() override;

    // Piece `idx` of an equipment kind; any other kind is a gold reward of `idx`.
    void PUB_OpenItem(ItemPara::EN_ITEM kind, int32_t idx);
    void PUB_Open_IMPORTANT_ITEM(Common::EN_IMPORTANT_ITEMKIND kind, int32_t shipIdx);
    // Runs when the notice closes.
    void PUB_Close();

    // Scene links; each may be missing.
    gb::Image* m_ItemImg = nullptr;
    gb::Text* m_Name_1 = nullptr;
    gb::Text* m_Mes = nullptr;
    gb::WindowControl* m_Window = nullptr;
    GameUiController* m_UiMng = nullptr;

    bool m_TutorialOpen = false;

private:
    void Show(std::string picture, std::string name);
};

// A whole number with a comma between each group of three digits: 1500 reads "1,500".
std::string ThousandsText(int32_t value);

}  // namespace gb::game
