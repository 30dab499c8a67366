// The story player at the shop: the guided purchase, and the sale of the bag's catch when a
// talk will ask for more gold than the hero holds. The shop lies behind a door of the island;
// its keeper is talked to with the check button and answered by caption.
#include <algorithm>

#include "app/automation/autoplay_goto.h"
#include "app/automation/autoplay_story_player.h"
#include "app/automation/autoplay_walk.h"
#include "app/game_session.h"
#include "engine/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/fish_mat_para.h"
#include "game/foundation/localize.h"
#include "game/menus/main_item_list_window.h"
#include "game/world/pepole_controller.h"
#include "game/world/warp_senser.h"

namespace gb::app {
namespace {

using game::EN_SELECTBUTTON_TEXT;

constexpr std::string_view kFirstPanel = "MainShopWindow.BTN_ShopSubOpen(0)";
constexpr std::string_view kMore = "MainShopWindow.BTN_Plus";
constexpr std::string_view kBuy = "MainShopWindow.BTN_Buy";
constexpr std::string_view kNotice = "NewItemWindow.Close";
constexpr std::string_view kEquip = "MainShopWindow.BTN_Epic(1)";
constexpr std::string_view kSellMore = "MainSellWindow.BTN_SubRight";
constexpr std::string_view kSell = "MainSellWindow.BTN_Sell";
constexpr std::string_view kCloseSlot = "SellSubWindow.Close";
constexpr std::string_view kCloseSale = "MainSellWindow.Close";


std::string caption(EN_SELECTBUTTON_TEXT text) {
    return game::Localize::Get(text);
}

bool holds_shopkeeper(const Object* stage) {
    if (!stage) return false;
    std::vector<game::PepoleController*> people;
    stage->get_components_in_children(people);
    return std::any_of(people.begin(), people.end(), [](const game::PepoleController* p) {
        return p->is_active_and_enabled() && p->m_Type == game::EN_CHECK::SHOP;
    });
}

bool window_open(Engine& engine, std::string_view name) {
    const auto& windows = engine.ui().windows();
    return std::any_of(windows.begin(), windows.end(),
                       [&](const WindowControl* w) { return w->window_name() == name && w->is_open(); });
}

// What a bag slot fetches; nothing for an empty one.
int slot_value(const game::ST_MAT_INFO& slot) {
    if (!slot.set || slot.num <= 0) return 0;
    return game::FishMatPara::FishParaList[static_cast<size_t>(slot.type)].Sell * slot.num;
}

}  // namespace

void StoryPlayer::buy_first_panel() {
    talk_to_shopkeeper(caption(EN_SELECTBUTTON_TEXT::SELECTBUTTON_BUY));
    press_in_shop(kFirstPanel);
    press_in_shop(kMore);
    if (shots_) snap("story-guided-purchase");
    press_in_shop(kBuy);
    // A rod or a knife comes with its notice over the question whether to use it: yes.
    if (window_open(session_.engine(), "ShopEpicWindow")) {
        press_in_shop(kNotice);
        press_in_shop(kEquip);
    }
    out_ << "bought from the shop's first panel\n";
}

// Slot by slot, as many units as the gold still missing asks for, then out of the shop.
void StoryPlayer::sell_for(int gold) {
    const Object* outside = hero_stage();
    talk_to_shopkeeper(caption(EN_SELECTBUTTON_TEXT::SELECTBUTTON_SELL));
    const auto& slots = ui_->m_ItemList->m_MatInfo;
    for (size_t i = 0; i < slots.size() && ui_->PUB_GetGold() < gold;) {
        if (sale_value(slots[i]) <= 0) {
            ++i;
            continue;
        }
        const int price = slot_value(slots[i]) / slots[i].num;
        const int units = std::min(slots[i].num, (gold - ui_->PUB_GetGold() + price - 1) / price);
        const bool whole = units == slots[i].num;
        press_in_shop("MainSellWindow.BTN_SelectMat(" + std::to_string(i) + ")");
        for (int n = 0; n < units; ++n)
            press_in_shop(kSellMore);
        press_in_shop(kSell);
        // An emptied slot closes its window and the later slots move up into it.
        if (!whole) press_in_shop(kCloseSlot);
    }
    press_in_shop(kCloseSale);
    out_ << "sold from the bag up to " << ui_->PUB_GetGold() << " gold\n";
    if (outside && hero_stage() != outside) leave_shop(outside);
}

int StoryPlayer::bag_value() const {
    if (!ui_->m_ItemList) return 0;
    int value = 0;
    for (const game::ST_MAT_INFO& slot : ui_->m_ItemList->m_MatInfo)
        value += sale_value(slot);
    return value;
}

int StoryPlayer::sale_value(const game::ST_MAT_INFO& slot) const {
    return kept_for_ship(slot.type) ? 0 : slot_value(slot);
}

// Through the door whose far side holds a shopkeeper, up to him, the check button, the answer.
void StoryPlayer::talk_to_shopkeeper(std::string_view answer) {
    leave_fishing();
    Engine& engine = session_.engine();
    if (!holds_shopkeeper(hero_stage())) {
        std::vector<game::WarpSenser*> doors;
        hero_stage()->get_components_in_children(doors);
        const auto door = std::find_if(doors.begin(), doors.end(), [&](const game::WarpSenser* d) {
            return d->is_active_and_enabled() && d->m_MovePos &&
                   holds_shopkeeper(stage_under(engine, d->m_MovePos->position().xy()));
        });
        if (door == doors.end()) throw GiveUp("no door leads to a shop from " + place_name());
        if (!go_through((*door)->object(), stage_under(engine, (*door)->m_MovePos->position().xy())))
            throw GiveUp("the shop's door did not take the hero in at " + place_name());
    }
    if (const Failure failure = go_to_check(session_, game::EN_CHECK::SHOP, 0, out_))
        throw GiveUp(*failure + " at " + place_name());
    press_now(kCheck, kWindowWait);
    if (!answer_with(answer, kWindowWait)) throw GiveUp("the shopkeeper offered no " + std::string(answer));
}

void StoryPlayer::leave_shop(const Object* outside) {
    if (!walk_to_stage(outside)) throw GiveUp("the shop has no way out at " + place_name());
}

void StoryPlayer::press_in_shop(std::string_view handler) {
    press_now(handler, kWindowWait);
}

}  // namespace gb::app
