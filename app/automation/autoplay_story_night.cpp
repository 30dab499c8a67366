// The story player's night while the submarine is built: to the nearest inn, its keeper's rest,
// the morning, and back to the shipwright, who has it ready when the day breaks.
#include "app/automation/autoplay_goto.h"
#include "app/automation/autoplay_story_player.h"
#include "app/game_session.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/enum_names.h"
#include "game/foundation/localize.h"
#include "game/story/story_manager.h"
#include "game/world/disp_change_manager.h"

namespace gb::app {
namespace {

constexpr std::string_view kMorning = "RestWindow.BTN_Morning";
constexpr double kDawnWait = 6.0;    // the cover of the night's end, up and down again

bool submarine_waiting() {
    const std::string key(game::NameOf(game::Common::EN_STR_KEY_SUBEV::KEY_EVSUB_CP4_MAKESUBMARIN));
    return game::Common::Get_SlotInt(key, 0) == game::DispChangeManager::SUBMARIN_WAITING;
}

}  // namespace

bool StoryPlayer::sleep_for_submarine() {
    if (story_->m_Localidxcp != game::EN_CP_IDX::CP4_4_1 || story_line_shown() || !submarine_waiting()) return false;
    if (const Failure failure = go_to_check(session_, game::EN_CHECK::INN, 0, out_))
        throw GiveUp("no inn to sleep in while the submarine is built: " + *failure);
    press_now(kCheck, kWindowWait);
    if (!answer_with(game::Localize::Get(game::EN_SELECTBUTTON_TEXT::SELECTBUTTON_RESTWINDOW), kWindowWait))
        throw GiveUp("the innkeeper offered no rest at " + place_name());
    const int gold = ui_->PUB_GetGold();
    press_now(kMorning, kWindowWait);
    if (ui_->PUB_GetGold() == gold)
        throw GiveUp("the inn's night costs more than the " + std::to_string(gold) + " gold the hero holds");
    for (int64_t left = frames_in(kDawnWait); submarine_waiting() && left > 0; --left)
        frame();
    out_ << "slept at the inn until the morning\n";
    // The inn may lie across the sea; the shipwright's talk is then out of reach on foot.
    if (const Failure failure = go_to_check(session_, game::EN_CHECK::SHIP_SHOP, 0, out_))
        throw GiveUp("the way back to the shipwright failed: " + *failure);
    return true;
}

}  // namespace gb::app
