/*
 * Answers queries about the running game scene by reading the field controller and the windows it
 * links to, and turning the values into text. Each answer looks the controller up anew and is
 * empty when there is none. Queries with a variable part come as a pair: a predicate that checks
 * the form of the text after the prefix, and an answer function that parses the same text again
 * and dereferences the result unchecked. The predicate must therefore have accepted a text before
 * the answer function is given it.
 */
#include "app/automation/field_queries.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/automation/field_lookup.h"
#include "app/automation/query_registry.h"
#include "app/game_session.h"
#include "app/save_value_text.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/menus/item_box_window.h"
#include "game/menus/main_dress_window.h"
#include "game/menus/main_fish_list_window.h"
#include "game/menus/main_food_list_window.h"
#include "game/menus/main_item_list_window.h"
#include "game/menus/main_lod_list_window.h"
#include "game/menus/main_nife_list_window.h"

namespace gb::app {
namespace {

using game::GameUiController;
using game::ItemBoxWindow;
using game::MainFishListWindow;
using game::MainItemListWindow;

// "SUBJECT.FIELD" split at its last dot, when FIELD is one of the two given.
struct Field {
    // Both members are views into the query's text and are valid only as long as that text is.
    std::string_view subject;
    std::string_view field;
};
std::optional<Field> split_field(std::string_view rest, std::string_view first, std::string_view second) {
    // The last dot is the one that splits, so "3.type" gives subject "3" and field "type". A text
    // with no dot or with nothing before it is refused.
    const size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const Field split{rest.substr(0, dot), rest.substr(dot + 1)};
    if (split.field != first && split.field != second) return std::nullopt;
    return split;
}

std::optional<size_t> slot_number(std::string_view text) {
    size_t slot = 0;
    // The whole text must be digits: from_chars takes no sign for an unsigned type, an empty or
    // overflowing text sets the error, and for "3x" the end stops before the x.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return slot;
}

// Checks the form only, not the size of a storage: bag.999.num is a valid query that storage_slot
// answers with an empty text when there is no such slot.
bool is_bag_query(std::string_view rest) {
    const auto split = split_field(rest, "type", "num");
    return split && slot_number(split->subject);
}

// An empty slot reads NULL and 0; a slot the storage does not have, empty.
std::string storage_slot(const std::vector<game::ST_MAT_INFO>* slots, std::string_view rest) {
    // Both dereferences rely on is_bag_query having accepted this text.
    const Field split = *split_field(rest, "type", "num");
    const size_t slot = *slot_number(split.subject);
    if (!slots || slot >= slots->size()) return {};
    const game::ST_MAT_INFO& info = (*slots)[slot];
    // The set flag decides, so whatever num and type an unset slot still carries is not shown.
    if (split.field == "num") return std::to_string(info.set ? info.num : 0);
    return std::string(game::NameOf(info.set ? static_cast<game::EN_MAT>(info.type) : game::EN_MAT::NULL_));
}

std::string bag_slot(GameSession& session, std::string_view rest) {
    const GameUiController* ui = field_controller(session);
    // A missing controller and a missing item list both become a null storage, which storage_slot
    // answers with an empty text.
    return storage_slot(ui && ui->m_ItemList ? &ui->m_ItemList->m_MatInfo : nullptr, rest);
}

// The field controller knows the box by its named methods only; its type name tells it apart.
std::string box_slot(GameSession& session, std::string_view rest) {
    const GameUiController* ui = field_controller(session);
    const gb::Component* link = ui ? ui->m_ItemBoxWindow : nullptr;
    // static_cast checks nothing at run time, so the type name has to be compared first; a
    // component of another type counts as no box.
    const auto* box =
        link && link->type_name() == "ItemBoxWindow" ? static_cast<const ItemBoxWindow*>(link) : nullptr;
    return storage_slot(box ? &box->m_BoxMatInfo : nullptr, rest);
}

std::optional<game::EN_KIND_FISH> fish_kind(std::string_view name) {
    const auto kind = game::ValueOf<game::EN_KIND_FISH>(name);
    // NUM is refused as no kind of fish; let through, it would be used as an index into
    // m_ListFishSizs by fishbook_entry.
    if (!kind || *kind == game::EN_KIND_FISH::NUM) return std::nullopt;
    return kind;
}

bool is_fishbook_query(std::string_view rest) {
    const auto split = split_field(rest, "count", "size");
    return split && fish_kind(split->subject);
}

std::string fishbook_entry(GameSession& session, std::string_view rest) {
    const Field split = *split_field(rest, "count", "size");
    const GameUiController* ui = field_controller(session);
    const MainFishListWindow* book = ui ? ui->m_FishList : nullptr;
    if (!book) return {};
    // Relies on is_fishbook_query having accepted the name. For "N007_MAGUROIDER.size" the subject
    // gives the kind, and ToIndex turns that into the position in the size list.
    const game::EN_KIND_FISH kind = *fish_kind(split.subject);
    if (split.field == "count") return std::to_string(book->PUB_GetFishNum(kind));
    return float_text(book->m_ListFishSizs[game::ToIndex(kind)]);
}

// What `owned.NAME` names: a piece of equipment (its kind and index) or a material.
struct OwnedItem {
    // NONE marks a material: then mat is set and id stays -1. With any other kind id is set and
    // mat stays NULL_.
    game::ItemPara::EN_ITEM kind = game::ItemPara::EN_ITEM::NONE;
    int32_t id = -1;
    game::EN_MAT mat = game::EN_MAT::NULL_;
};

// Reads the name as an enumerator of E and keeps its value as the id, which owned later hands to
// the list of that kind. NUM is refused, as it names no piece.
template <class E>
std::optional<OwnedItem> piece(std::string_view name, game::ItemPara::EN_ITEM kind) {
    const auto value = game::ValueOf<E>(name);
    if (!value || *value == E::NUM) return std::nullopt;
    return OwnedItem{kind, static_cast<int32_t>(*value)};
}

std::optional<OwnedItem> owned_item(std::string_view name) {
    using Kind = game::ItemPara::EN_ITEM;
    // The enums are tried in a fixed order and the first that knows the name wins, so a name found
    // in two of them would mean the earlier one. Materials come last.
    if (auto rod = piece<game::EN_ROD>(name, Kind::ROD)) return rod;
    if (auto knife = piece<game::EN_NIFE>(name, Kind::KNIFE)) return knife;
    if (auto food = piece<game::EN_FOOD>(name, Kind::FISHFOOD)) return food;
    if (auto dress = piece<game::EN_DRESS>(name, Kind::DRESS)) return dress;
    const auto mat = game::ValueOf<game::EN_MAT>(name);
    // NULL_ is what storage_slot reports for an empty slot, so it cannot be owned.
    if (!mat || *mat == game::EN_MAT::NUM || *mat == game::EN_MAT::NULL_) return std::nullopt;
    return OwnedItem{Kind::NONE, -1, *mat};
}

// Maps a kind to the controller's list for it. The result is null for a kind without a list, and
// also when the controller's own link is null, so callers have to check it.
const game::EquipmentListWindow* list_of(const GameUiController& ui, game::ItemPara::EN_ITEM kind) {
    switch (kind) {
        case game::ItemPara::EN_ITEM::ROD:
            return ui.m_LodList;
        case game::ItemPara::EN_ITEM::KNIFE:
            return ui.m_NifeList;
        case game::ItemPara::EN_ITEM::FISHFOOD:
            return ui.m_FoodList;
        case game::ItemPara::EN_ITEM::DRESS:
            return ui.m_DressList;
        default:
            return nullptr;
    }
}

bool is_owned_query(std::string_view rest) {
    return owned_item(rest).has_value();
}

// A piece's held count from its list; a material's units summed over the bag's slots.
std::string owned(GameSession& session, std::string_view rest) {
    const GameUiController* ui = field_controller(session);
    if (!ui) return {};
    // Relies on is_owned_query having accepted the name.
    const OwnedItem item = *owned_item(rest);
    if (item.kind != game::ItemPara::EN_ITEM::NONE) {
        const game::EquipmentListWindow* list = list_of(*ui, item.kind);
        // A missing list answers with an empty text, which keeps "cannot tell" apart from a count
        // of 0.
        return list ? std::to_string(list->PUB_GetHeld(item.id)) : std::string();
    }
    if (!ui->m_ItemList) return {};
    int32_t units = 0;
    // The same material can fill several slots: two set slots with 5 and 3 units answer 8. Unset
    // slots are skipped even when their type still matches.
    for (const game::ST_MAT_INFO& slot : ui->m_ItemList->m_MatInfo)
        if (slot.set && slot.type == static_cast<int32_t>(item.mat)) units += slot.num;
    return std::to_string(units);
}

// Empty outside the game scene.
std::string gold(GameSession& session) {
    const GameUiController* ui = field_controller(session);
    return ui ? std::to_string(ui->PUB_GetGold()) : std::string();
}

std::string island(GameSession& session) {
    GameUiController* ui = field_controller(session);
    return ui ? std::string(game::NameOf(ui->PUB_GetKEY_STORY_OLDMAP())) : std::string();
}

// The mode the field controller put the hero in.
std::string player_mode(GameSession& session) {
    const GameUiController* ui = field_controller(session);
    return ui ? std::string(game::NameOf(ui->PUB_GetPlayerMode())) : std::string();
}

// The hero's world position; empty outside the game scene.
std::string player_axis(GameSession& session, int axis) {
    const GameUiController* ui = field_controller(session);
    if (!ui || !ui->m_Player) return {};
    const Vec3 at = ui->m_Player->object().position();
    // Axis 0 is x; any other value reads y.
    return float_text(axis == 0 ? at.x : at.y);
}

// Empty outside the game scene, as the rest: "1" or "0".
std::string flag(GameSession& session, bool (*read)(const GameUiController&)) {
    const GameUiController* ui = field_controller(session);
    return ui ? (read(*ui) ? "1" : "0") : std::string();
}

std::string fish_hooked(GameSession& session) {
    return flag(session, [](const GameUiController& ui) { return ui.m_FishHit; });
}

std::string gage_hit(GameSession& session) {
    return flag(session, [](const GameUiController& ui) { return ui.PUB_GageWouldHit(); });
}

std::string fish_landed(GameSession& session) {
    const GameUiController* ui = field_controller(session);
    return ui ? std::to_string(ui->m_CntLanded) : std::string();
}

// Empty until a fish is landed.
std::string fish_last(GameSession& session) {
    const GameUiController* ui = field_controller(session);
    // The count is what tells that m_LastLanded holds a real catch; without this test its starting
    // value would be reported as one.
    if (!ui || ui->m_CntLanded == 0) return {};
    return std::string(game::NameOf(ui->m_LastLanded));
}

// The running timed boost by EN_BOOST name (NULL when none), and its seconds left (0 when none).
std::string boost_mode(GameSession& session) {
    const GameUiController* ui = field_controller(session);
    return ui ? std::string(game::NameOf(ui->m_BoostMode)) : std::string();
}

std::string boost_left(GameSession& session) {
    const GameUiController* ui = field_controller(session);
    if (!ui) return {};
    // The timer counts only while a boost is set, so a value left in m_AdsTimer without one reads
    // as 0.
    return float_text(ui->m_BoostMode == game::EN_BOOST::NULL_ ? 0.0f : ui->m_AdsTimer);
}

// What the check button would act on: its EN_CHECK name (NULL_ when nothing is in range) and
// the townsperson's or chest's object name (empty for none, and for the bed).
std::string check_mode(GameSession& session) {
    const GameUiController* ui = field_controller(session);
    return ui ? std::string(game::NameOf(ui->m_CheckMode)) : std::string();
}

std::string check_target(GameSession& session) {
    const GameUiController* ui = field_controller(session);
    // The mode is tested first, so a townsperson or chest still linked while nothing is offered is
    // not reported.
    if (!ui || ui->m_CheckMode == game::EN_CHECK::NULL_) return {};
    // The townsperson wins when both links are set.
    const Component* target = ui->m_PepCon ? ui->m_PepCon : ui->m_ChestSen;
    return target ? target->object().name() : std::string();
}

}  // namespace

void add_field_queries(QueryRegistry& r) {
    r.add("gold", "the gold the field controller holds (empty outside the game scene)", gold);
    r.add("island", "the island last entered, by EN_ISLANDNUM name (FIRSTISLAND ...)", island);
    r.add("player.mode", "the hero's mode: MOVE, SHIP or FISH", player_mode);
    r.add("check.mode", "what the check button offers, by EN_CHECK name (TALK, CHEST ...; NULL_ for nothing)",
          check_mode);
    r.add("check.target", "the townsperson or chest the check button acts on, by object name", check_target);
    r.add("player.x", "the hero's world x", [](GameSession& s) { return player_axis(s, 0); });
    r.add("player.y", "the hero's world y", [](GameSession& s) { return player_axis(s, 1); });
    // The answer function of a family gets the text after the prefix: for bag.3.num that is
    // "3.num". The bag and the box share one predicate because their queries have the same form.
    r.add_family("bag.", "bag.N.type, bag.N.num",
                 "bag slot N (from 0): its material by EN_MAT name (NULL when empty) and its count", bag_slot,
                 is_bag_query);
    r.add_family("box.", "box.N.type, box.N.num",
                 "item-box slot N (from 0): its material by EN_MAT name (NULL when empty) and its count",
                 box_slot, is_bag_query);
    r.add_family("fishbook.", "fishbook.KIND.count, fishbook.KIND.size",
                 "catches and record size in cm of fish KIND (an EN_KIND_FISH name, N007_MAGUROIDER)",
                 fishbook_entry, is_fishbook_query);
    // The predicate takes the whole rest as one name, with no field after it.
    r.add_family("owned.", "owned.NAME",
                 "how many of item NAME the hero holds: a rod, knife, bait or dress by its enumerator name "
                 "(R04_HORN: 1 or 0, bait: its units) or a material (EN_MAT name: its units in the bag)",
                 owned, is_owned_query);
    r.add("boost.mode", "the running timed boost by EN_BOOST name (GAGE, ITEM), NULL when none", boost_mode);
    r.add("boost.left", "the seconds left of the running boost, 0 when none", boost_left);
    r.add("fish.hooked", "1 while a fish is on the reel gauge, else 0", fish_hooked);
    r.add("fish.landed", "fish landed since the game scene started", fish_landed);
    r.add("fish.last", "the kind of the last fish landed (EN_KIND_FISH name), empty before the first",
          fish_last);
    r.add("gage.hit", "1 when a strike now would hit: a fish is on and the bar is inside the hit area",
          gage_hit);
}

}  // namespace gb::app
