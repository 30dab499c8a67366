#pragma once
// The shared body of the equipment lists (rods, knives, bait food, dresses): one entry per
// item of the kind, the ownership record of each item and the equipped choice, which is saved
// and handed to the field controller. Every way of obtaining an item goes through a list.
// The entry views come from the scene and may each be missing; records and choice work
// without them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/item_para.h"

namespace gb {
class Object;
class Text;
}  // namespace gb

namespace gb::game {

class GameUiController;
class MultiOutline;

class EquipmentListWindow : public gb::Component {
public:
    // What sets one list apart from the others.
    struct ST_LIST_KIND {
        ItemPara::EN_ITEM m_Kind;
        int32_t m_Count;  // items of the kind's enumeration
        std::string_view m_EpicKey;
        // 0 for rods, which always have one equipped; -1 (nothing) for the lists that allow none.
        int32_t m_EpicDefault;
        int32_t m_HeldDefault;  // the record of an item never held
        int32_t m_ShownFrom;    // an entry is listed from this held value up
        void (GameUiController::*m_Equip)(int32_t id);
    };

    void PUB_Init();
    // Lists the items held.
    virtual void PUB_Open();
    // The player taps entry `id` (the handler of every list's entries).
    void BTN_EpiqNife(int32_t id);
    // How many of item `id` are held: 1 or 0, or a bait's units; 0 for an id the kind lacks.
    int32_t PUB_GetHeld(int32_t id) const;

    // Entry views, by item index.
    std::vector<gb::Text*> m_Names;
    std::vector<gb::Text*> m_Mess;
    std::vector<gb::Text*> m_Epics;  // the equipped marker
    std::vector<MultiOutline*> m_Outlines;
    std::vector<gb::Object*> m_Panels;

    // "KeyItemNum" + kind + index: the save key of the item's record and its text key.
    std::vector<std::string> m_key;
    int32_t m_SelectIdx;
    GameUiController* m_UiMng = nullptr;

protected:
    EquipmentListWindow(std::string type_name, const ST_LIST_KIND& kind);

    // Whether `id` may be chosen now; bait needs units.
    virtual bool CanEquip(int32_t /*id*/) const { return true; }
    // The no-item entry of the lists that have one: set up, and its marker shown or hidden.
    virtual void InitNoItemEntry() {}
    virtual void ShowNoItemMark(bool /*on*/) {}

    bool InRange(int32_t id, std::string_view what) const;
    // Item `id` is owned: held value 1, listed and saved.
    void Own(int32_t id);
    // Stores and saves the held value of `id` and lists or unlists its entry.
    void Store(int32_t id, int32_t value);
    // Moves the marker to `id` (-1: the no-item entry), saves the choice and equips it.
    void Select(int32_t id);
    void ShowEntry(int32_t id);
    void HandToController() const;
    static void ShowMarker(gb::Text* marker, MultiOutline* outline, bool on);

    const ST_LIST_KIND& m_Kind;
    // The held values (ownership 0 or 1, or bait units); each list names them after its kind.
    std::vector<int32_t> m_Held;

private:
    void InitEntry(int32_t id);
    void ShowMark(int32_t id, bool on);
    int32_t LoadChoice() const;
};

}  // namespace gb::game
