/*
 * Turns the typed objects of a map into working sensors. Build goes through the map type by type
 * and passes each object with its properties to that type's maker, which checks what it needs
 * before it adds a component. Faults are collected as problems and do not stop the build, so one
 * run can report several. Sensors and problems gather in built_, which is moved out at the end.
 * The sensors keep the linked pointers as they are, so the linked objects must outlive them.
 */
#include "game/world/field_sensor_builder.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world/map_object_properties.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/enum_names.h"
#include "game/story/story_start_senser.h"
#include "game/world/active_controller.h"
#include "game/world/active_switch_senser.h"
#include "game/world/bed_senser.h"
#include "game/world/chest_senser.h"
#include "game/world/field_messages.h"
#include "game/world/main_lock_chest_cross.h"
#include "game/world/ship_ride_senser.h"
#include "game/world/warp_senser.h"

namespace gb::game {
namespace {

constexpr int CHEST_SORTING_ORDER = 50;  // over the props, under the roofs

// Splits "a,b,c" into its parts; empty parts are dropped.
std::vector<std::string> SplitList(std::string_view list) {
    std::vector<std::string> parts;
    while (!list.empty()) {
        const auto comma = list.find(',');
        // With no comma left, the position is npos and substr takes the whole rest. Spaces are not
        // trimmed: "a, b" gives "a" and " b", and the second would be looked up with its space.
        const std::string_view part = list.substr(0, comma);
        if (!part.empty()) parts.emplace_back(part);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return parts;
}

class Builder {
public:
    Builder(gb::Engine& engine, gb::Object& map, const FieldSensorLinks& links)
        : engine_(engine), map_(map), links_(links) {
        // Warps receive this pointer, so without a message window their lines go to the log.
        // links_ is a copy, so the caller's struct stays unchanged.
        if (!links_.messages) links_.messages = &LoggedFieldMessages();
    }

    FieldSensors Build() {
        Each("Chest", &Builder::Chest);
        Each("Warp", &Builder::Warp);
        Each("ShipRide", &Builder::Quay);
        Each("Bed", &Builder::Bed);
        Each("SwitchPlate", &Builder::Plate);
        Each("ObjectGroup", &Builder::Group);
        Each("StoryStartSenser", &Builder::StorySenser);
        // Moves the result out, so a Builder is good for one Build.
        return std::move(built_);
    }

private:
    using Props = gb::MapProperties;

    // The maker is a pointer to a member function, which lets one loop serve all the types. The
    // properties component is used unchecked, so each object found must carry one.
    void Each(const char* type, void (Builder::*make)(gb::Object&, const Props&)) {
        for (gb::Object* o : gb::map_objects_of_class(map_, type))
            (this->*make)(*o, o->get_component<gb::MapObjectProperties>()->properties());
    }

    void Problem(const gb::Object& o, const std::string& text) {
        built_.problems.push_back(map_.name() + ": " + o.name() + ": " + text);
    }

    // An object the property names, anywhere in the world; a problem when it is missing.
    gb::Object* Named(const gb::Object& o, const Props& p, const char* property) {
        // A property that is absent or empty is treated like a name that matches nothing: it is
        // reported and null comes back.
        const std::string name = p.string_or(property, "");
        gb::Object* found = name.empty() ? nullptr : engine_.find(name);
        if (!found) Problem(o, std::string(property) + " \"" + name + "\" names no object");
        return found;
    }

    // Three outcomes: an absent property gives the fallback without a problem, a known name gives
    // its value, and an unknown name is reported and gives an empty optional. Callers must
    // therefore test the optional before using it.
    template <class E>
    std::optional<E> Enum(const gb::Object& o, const Props& p, const char* property, E fallback) {
        const std::optional<std::string> name = p.get_string(property);
        if (!name) return fallback;
        const std::optional<E> value = ValueOf<E>(*name);
        if (!value) Problem(o, std::string(property) + " \"" + *name + "\" is no such name");
        return value;
    }

    // What a chest's properties say it holds, and how it is locked.
    struct Content {
        EN_CHECK type = EN_CHECK::CHEST;
        ItemPara::EN_ITEM kind = ItemPara::EN_ITEM::NONE;
        // An index of -1 means the chest holds nothing of that kind; Holds fills in the one that
        // applies.
        int32_t rod = -1, knife = -1, food = -1, dress = -1, gold = 0;
        std::vector<int32_t> sequence;
    };

    void Chest(gb::Object& o, const Props& p) {
        // The fallback NUM makes a missing id fail the check below. A misspelled id leaves two
        // problems, one from Enum and one from here.
        const auto id = Enum<EN_CHEST_ID>(o, p, "chest_id", EN_CHEST_ID::NUM);
        if (!id || *id == EN_CHEST_ID::NUM) {
            Problem(o, "a chest needs a chest_id");
            return;
        }
        Content content;
        // Both checks come before add_component, so a rejected chest gets neither a sensor nor
        // sprites.
        if (!Holds(o, p, content)) return;
        if (p.bool_or("locked", false) && !Sequence(o, p, content)) return;
        ChestSenser& senser = o.add_component<ChestSenser>();
        senser.m_ID = *id;
        senser.m_Type = content.type;
        senser.m_ItemType = content.kind;
        senser.m_RodIdx = content.rod;
        senser.m_NifeIdx = content.knife;
        senser.m_FoodIdx = content.food;
        senser.m_DressIdx = content.dress;
        senser.m_GoldIdx = content.gold;
        senser.m_SucPossword = std::move(content.sequence);
        // Both looks are made as children of the chest; ChestSenser::ShowLook later leaves just
        // one of them active.
        senser.m_Close = &Look(o, "Close", CHEST_CLOSED_SPRITE);
        senser.m_Open = &Look(o, "Open", CHEST_OPEN_SPRITE);
        senser.m_GameUiController = links_.ui;
        senser.m_NewItemWind = links_.new_item;
        senser.m_LockCrossChest = links_.lock;
        built_.chests.push_back(&senser);
    }

    // Exactly one of rod, knife, food, dress (an item's name) or gold (an amount).
    bool Holds(const gb::Object& o, const Props& p, Content& content) {
        using Kind = ItemPara::EN_ITEM;
        int kinds = 0;
        bool named = true;
        // The unnamed last parameter only carries the enum type, which is why the calls pass a
        // value such as EN_ROD{}. An absent property returns before it is counted.
        auto item = [&]<class E>(const char* property, Kind kind, int32_t& index, E) {
            if (!p.get_string(property)) return;
            ++kinds;
            const auto value = Enum<E>(o, p, property, E::NUM);
            // Once false it stays false, so a good item after a bad one cannot rescue the chest.
            named = named && value && *value != E::NUM;
            if (value) index = static_cast<int32_t>(*value);
            content.kind = kind;
        };
        item("rod", Kind::ROD, content.rod, EN_ROD{});
        item("knife", Kind::KNIFE, content.knife, EN_NIFE{});
        item("food", Kind::FISHFOOD, content.food, EN_FOOD{});
        item("dress", Kind::DRESS, content.dress, EN_DRESS{});
        // An amount of 0 still counts as a kind and is accepted; only negative amounts are
        // refused.
        if (const auto gold = p.get_int("gold")) {
            ++kinds;
            content.kind = Kind::GOLD;
            content.gold = *gold;
            if (*gold < 0) {
                Problem(o, "gold below 0");
                named = false;
            }
        }
        if (kinds != 1) Problem(o, "a chest holds exactly one of rod, knife, food, dress or gold");
        // A rod together with gold makes two kinds and fails; a single misspelled rod makes one
        // kind but fails on named.
        return kinds == 1 && named;
    }

    // The lock pad's order, "0,3,1": button numbers from 0.
    bool Sequence(const gb::Object& o, const Props& p, Content& content) {
        constexpr int32_t buttons = MainLockChestCross::LOCK_BUTTONS;
        // Switches the check type as well, so the sensor announces a locked chest to the UI
        // instead of a plain one.
        content.type = EN_CHECK::LOCK_CHEST;
        for (const std::string& press : SplitList(p.string_or("sequence", ""))) {
            int32_t button = -1;
            const auto [end, error] = std::from_chars(press.data(), press.data() + press.size(), button);
            // from_chars stops at the first character that is no digit, so the end test is what
            // rejects "3x". It skips no spaces either, so " 3" is an error, as is a number too
            // large for int32_t.
            if (error != std::errc{} || end != press.data() + press.size() || button < 0 || button >= buttons) {
                Problem(o, "sequence entry \"" + press + "\" is no lock button 0.." + std::to_string(buttons - 1));
                return false;
            }
            // Order and repeats are kept, so "0,3,0" asks for three presses.
            content.sequence.push_back(button);
        }
        if (content.sequence.empty()) Problem(o, "a locked chest needs a sequence");
        return !content.sequence.empty();
    }

    // The chest stands in the top tile of its rectangle; the rest is where the hero opens it.
    gb::Object& Look(gb::Object& chest, const char* name, const char* sprite) {
        gb::Object& look = engine_.create_object(name, &chest);
        const float height = chest.get_component<gb::MapObjectProperties>()->shape().size.y;
        // The offset is from the rectangle's centre, in tiles: a height of 3 gives 3 / 2 - 0.5 =
        // 1, the centre of the top tile. A height of 1 or less needs no shift.
        if (height > 1.0f) look.set_local_position({0.0f, height / 2.0f - 0.5f, 0.0f});
        auto& renderer = look.add_component<gb::SpriteRenderer>(sprite);
        renderer.set_sorting_order(CHEST_SORTING_ORDER);
        return look;
    }

    void Warp(gb::Object& o, const Props& p) {
        gb::Object* to = Named(o, p, "destination");
        const auto ride = Enum(o, p, "ride", WarpSenser::EN_RIDEKIND::NONE_SET);
        const auto area = Enum(o, p, "area_move", EN_ISLANDNUM::NONE_SET);
        const auto name = Enum(o, p, "stage_name", EN_STAGE_NAME::NONE);
        // The speaker is optional and the hero stands in for him. A speaker that is named but not
        // found does not fall back to the hero; it is reported and the warp is not built.
        gb::Object* speaker = p.get_string("speaker") ? Named(o, p, "speaker") : Hero();
        // Checked only after all the lookups, so several bad properties of one warp are reported
        // in the same run.
        if (!to || !ride || !area || !name || !speaker) return;
        WarpSenser& warp = o.add_component<WarpSenser>();
        warp.m_MovePos = to;
        warp.m_RideKind = *ride;
        warp.m_AreaMove = *area;
        warp.m_STAGE_NAME = *name;
        warp.m_IN_MAP = p.bool_or("in_map", true);
        warp.m_FlagWarpNG = p.bool_or("closed", false);
        warp.m_StrKeyWarpNG = p.string_or("refusal", "");
        warp.m_MeesageTrans = speaker;
        warp.m_MainPlayerController = links_.hero;
        warp.m_LoadManager = links_.load;
        warp.m_MessageManager = links_.messages;
        warp.m_GameUiController = links_.ui;
        warp.m_StageNameView = links_.banner;
        built_.warps.push_back(&warp);
    }

    // An area the story arms: the hero entering it (or, with kind STORYSENSOR_TRIGGERFISHMAKER,
    // the fishing marker) starts the part it is armed with.
    void StorySenser(gb::Object& o, const Props& p) {
        using Kind = StoryStartSenser::EN_KIND_STORYPROGRESS;
        const std::string kind = p.string_or("kind", "STORYSENSOR_TRIGGER");
        // Compared as text, so other kinds of the enum are refused here even if their names are
        // valid.
        if (kind != "STORYSENSOR_TRIGGER" && kind != "STORYSENSOR_TRIGGERFISHMAKER") {
            Problem(o, "kind \"" + kind + "\" is no kind of story sensor");
            return;
        }
        // Unlike the other makers, this one puts no pointer into built_; the sensor is reachable
        // only through its object.
        o.add_component<StoryStartSenser>().m_kindStoryProgress =
            kind == "STORYSENSOR_TRIGGER" ? Kind::STORYSENSOR_TRIGGER : Kind::STORYSENSOR_TRIGGERFISHMAKER;
    }

    // Null when no hero is linked, in which case a warp without a speaker of its own is not built.
    gb::Object* Hero() const { return links_.hero ? &links_.hero->object() : nullptr; }

    void Quay(gb::Object& o, const Props& p) {
        const auto island = Enum(o, p, "island", EN_ISLANDNUM::NONE_SET);
        gb::Object* board = o.child("Board");
        if (!board) Problem(o, "a quay needs its boarding point \"Board\"");
        if (!island || *island == EN_ISLANDNUM::NONE_SET) Problem(o, "a quay needs its island");
        // Repeats both conditions so that a quay lacking its point and its island gets both
        // problems before it is given up.
        if (!board || !island || *island == EN_ISLANDNUM::NONE_SET) return;
        ShipRideSenser& quay = o.add_component<ShipRideSenser>();
        quay.m_GameUiCon = links_.ui;
        quay.m_Tra = board;
        // Optional: without a "Land" child the sensor gets null, and no problem is recorded.
        quay.m_LandTra = o.child("Land");
        quay.m_Kind_EN_ISLANDNUM = *island;
        built_.quays.push_back(&quay);
    }

    // A bed reads no properties, so nothing can be refused here.
    void Bed(gb::Object& o, const Props&) {
        BedSenser& bed = o.add_component<BedSenser>();
        bed.m_GameUiController = links_.ui;
        built_.beds.push_back(&bed);
    }

    void Plate(gb::Object& o, const Props& p) {
        gb::Object* on = Named(o, p, "on");
        gb::Object* off = Named(o, p, "off");
        // Both names are looked up before this test, so two missing objects give two problems.
        if (!on || !off) return;
        ActiveSwitchSenser& plate = o.add_component<ActiveSwitchSenser>();
        plate.m_OnObj = on;
        plate.m_OffObj = off;
        plate.m_AudioMng = links_.audio;
        built_.plates.push_back(&plate);
    }

    void Group(gb::Object& o, const Props& p) {
        std::vector<gb::Object*> act, no_act;
        // Both lists are read, so a fault in each is reported.
        const bool acts = Members(o, p, "act", act);
        const bool no_acts = Members(o, p, "no_act", no_act);
        // One unknown name drops the whole group, even when the rest were found. A missing list is
        // no fault: it counts as empty.
        if (!acts || !no_acts) return;
        ActiveController& controller = o.add_component<ActiveController>();
        controller.m_ActObj = std::move(act);
        controller.m_NoActObj = std::move(no_act);
        built_.groups.push_back(&controller);
    }

    bool Members(const gb::Object& o, const Props& p, const char* property, std::vector<gb::Object*>& into) {
        bool all = true;
        for (const std::string& name : SplitList(p.string_or(property, ""))) {
            gb::Object* member = engine_.find(name);
            if (member)
                into.push_back(member);
            else
                Problem(o, std::string(property) + " names \"" + name + "\", which is no object");
            // The loop goes on after a miss, so each unknown name in the list gets its own
            // problem.
            all = all && member;
        }
        return all;
    }

    gb::Engine& engine_;
    gb::Object& map_;
    FieldSensorLinks links_;
    FieldSensors built_;
};

}  // namespace

// Names are resolved during this call, so the objects that warps, plates and groups refer to must
// already exist in the engine; one created later is reported as missing.
FieldSensors AttachFieldSensors(gb::Engine& engine, gb::Object& map, const FieldSensorLinks& links) {
    return Builder(engine, map, links).Build();
}

}  // namespace gb::game
