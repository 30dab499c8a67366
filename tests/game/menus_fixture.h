/*
 * Builds the bag and the book in code and gives a test three ways to look at a bag slot: the
 * window's own record, the save store and the visible labels. The constructor makes the scene and
 * fills the windows' view pointers, the store helpers write and read slot keys, and Init hands
 * over to the windows. After acting on the bag, a test calls ExpectBagInStep to compare all three
 * sides. The node helpers at the end exist only for the building.
 */
#pragma once
// The bag and the fish book on a small scene: the save store bound, the text tables loaded,
// and the views a window would give them (a few bag slots, the important panels, the
// discard windows, the book's lines and detail). The test fills the store, then calls Init().
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/localize.h"
#include "game/menus/main_fish_list_window.h"
#include "game/menus/main_item_list_window.h"
#include "game/scenes/scene_store_binding.h"

namespace gb::game::test {

// Filled by position, so the order of the fields matters: {3, 0, 5} is type 3, fish 0 and a count
// of 5.
struct StoredSlot {
    int32_t type;
    int32_t fish;
    int32_t num;
};

class MenusFixture {
public:
    // The body runs once every member is initialised, so Build can read slots_ although it is
    // declared last. The language is set after the scene is built, because Build is what adds the
    // Localize component.
    explicit MenusFixture(int slots = 4) : slots_(slots) {
        engine.resources().set_content_dir(GB_CONTENT_DIR);
        engine.build_scene("Game", [this](Engine& e) { Build(e); });
        Localize::SetLocalizeKey(static_cast<int>(EN_LANG::EN));
    }

    void Init() {
        fish->PUB_Init();
        bag->PUB_Init();
    }

    // Writes the save store only; the bag's record and labels are untouched here. Store(1, {3, 0,
    // 5}) sets KeyBugMatNum1_0 to 5, KeyBugMatType1_0 to 3 and KeyBugMatFish1_0 to 0.
    void Store(int idx, StoredSlot slot) {
        SetInt("KeyBugMatNum" + std::to_string(idx), slot.num);
        SetInt("KeyBugMatType" + std::to_string(idx), slot.type);
        SetInt("KeyBugMatFish" + std::to_string(idx), slot.fish);
    }
    // Adds the "_0" ending itself, so callers pass the bare key; a key that already had it would
    // name another entry.
    void SetInt(const std::string& key, int value) { engine.save().set_int(key + "_0", value); }
    // The default fallback is neither 0 nor -1, so a key that was never written is not mistaken
    // for a stored zero.
    int SlotInt(const std::string& key, int fallback = -12345) {
        return engine.save().get_int(key + "_0", fallback);
    }
    // A slot never written reads as empty, as the bag reads it.
    StoredSlot Stored(int idx) {
        return {SlotInt("KeyBugMatType" + std::to_string(idx), 0),
                SlotInt("KeyBugMatFish" + std::to_string(idx), 0),
                SlotInt("KeyBugMatNum" + std::to_string(idx), 0)};
    }

    // What the player sees of slot idx: nothing, or the count label.
    std::string Shown(int idx) const {
        // The count label decides whether the slot counts as shown, and both icons must agree with
        // it. The index is not checked, so it must be below slots_.
        const Text* num = bag->m_MatNumTexts[static_cast<size_t>(idx)];
        const bool shown = num->object().active_self();
        EXPECT_EQ(bag->m_MatIcons[static_cast<size_t>(idx)]->object().active_self(), shown) << idx;
        EXPECT_EQ(bag->m_FishIcons[static_cast<size_t>(idx)]->object().active_self(), shown) << idx;
        // A hidden label gives an empty string even if old text is still in it.
        return shown ? num->text() : std::string();
    }

    // Memory, store and views agree on every slot.
    void ExpectBagInStep() {
        for (int idx = 0; idx < slots_; ++idx) {
            SCOPED_TRACE("slot " + std::to_string(idx));
            const ST_MAT_INFO& info = bag->m_MatInfo[static_cast<size_t>(idx)];
            const StoredSlot stored = Stored(idx);
            // When a slot is not set, whatever its record still holds is ignored, but the store
            // must read 0 for all three values and nothing may show. A set slot with num 5 needs 5
            // in the store and "x5" on the label.
            EXPECT_EQ(stored.num, info.set ? info.num : 0);
            EXPECT_EQ(stored.type, info.set ? info.type : 0);
            EXPECT_EQ(stored.fish, info.set ? info.fish : 0);
            EXPECT_EQ(Shown(idx), info.set ? "x" + std::to_string(info.num) : "");
        }
    }

    Engine engine;
    // These pointers own nothing: they point at components of objects created through the engine,
    // and stay null until Build fills them.
    MainItemListWindow* bag = nullptr;
    MainFishListWindow* fish = nullptr;
    WindowControl* trash = nullptr;
    WindowControl* trash_check = nullptr;
    WindowControl* imp_detail = nullptr;

private:
    Object& Node(const std::string& name, Object* parent) {
        Object& o = engine.create_object(name, parent);
        o.make_rect();
        return o;
    }
    template <class View>
    View* Add(const std::string& name, Object* parent) {
        return &Node(name, parent).add_component<View>();
    }
    WindowControl* Window(const std::string& name, Object* parent) {
        Object& o = Node(name, parent);
        // Switched off before the control is added, so the window starts out hidden.
        o.set_active(false);
        return &o.add_component<WindowControl>();
    }

    void Build(Engine& e) {
        Object& systems = e.create_object("Systems");
        systems.add_component<SceneStoreBinding>(e.save());
        systems.add_component<Localize>();
        Object& canvas = e.create_object("Canvas");
        canvas.add_component<Canvas>();
        BuildBag(systems, canvas);
        BuildBook(systems, canvas);
    }

    void BuildBag(Object& systems, Object& canvas) {
        bag = &systems.add_component<MainItemListWindow>();
        bag->m_MatList = &Node("MatList", &canvas);
        bag->m_ItmList = &Node("ItmList", &canvas);
        bag->m_PageTabText = Add<Text>("PageTab", &canvas);
        // The three lists grow together, so one index means the same slot in each; Shown relies on
        // that.
        for (int idx = 0; idx < slots_; ++idx) {
            const std::string n = std::to_string(idx);
            bag->m_MatIcons.push_back(Add<Image>("MatIcon" + n, bag->m_MatList));
            bag->m_FishIcons.push_back(Add<Image>("FishIcon" + n, bag->m_MatList));
            bag->m_MatNumTexts.push_back(Add<Text>("MatNum" + n, bag->m_MatList));
        }
        // One panel for each value below NUM, in order, so a panel can be found by its enum value.
        // The gold count below hangs on panel 2 and so has to come after this loop.
        for (int item = 0; item < static_cast<int>(EN_IMP_ITEM::NUM); ++item) {
            Object& panel = Node("ImpPanel" + std::to_string(item), bag->m_ItmList);
            bag->m_ItmPanels.push_back(&panel);
            bag->m_ImpItmImgs.push_back(Add<Image>("ImpImg", &panel));
        }
        bag->m_GoldeFlogNumText = Add<Text>("GoldFlogNum", bag->m_ItmPanels[2]);
        trash = bag->m_TrashWind = Window("TrashWind", &canvas);
        bag->m_TrashMatName = Add<Text>("TrashName", &trash->object());
        bag->m_TrashHaveNumText = Add<Text>("TrashHave", &trash->object());
        bag->m_TrashNumText = Add<Text>("TrashNum", &trash->object());
        bag->m_TrashMatImg = Add<Image>("TrashImg", &trash->object());
        trash_check = bag->m_TrashCheckWind = Window("TrashCheckWind", &canvas);
        imp_detail = bag->m_ImpItemWind = Window("ImpItemWind", &canvas);
        bag->m_ImpItemName = Add<Text>("ImpName", &imp_detail->object());
        bag->m_ImpItemMes = Add<Text>("ImpMes", &imp_detail->object());
        bag->m_ImpItemImg = Add<Image>("ImpDetailImg", &imp_detail->object());
    }

    void BuildBook(Object& systems, Object& canvas) {
        fish = &systems.add_component<MainFishListWindow>();
        for (size_t kind = 0; kind < MainFishListWindow::FISH_NUM; ++kind)
            fish->m_ListNames.push_back(Add<Text>("FishLine" + std::to_string(kind), &canvas));
        fish->m_InfoAni = Add<Image>("InfoAni", &canvas);
        // Both members point at one image, so a change made through either is seen through the
        // other.
        fish->m_Img = fish->m_InfoAni;
        // The list holds the addresses of the members, so the loop fills the pointers themselves.
        // The seven texts are separate objects with the same name, to be told apart by member and
        // not by a search.
        for (Text** value : {&fish->m_InfoName, &fish->m_InfoNomber, &fish->m_Live, &fish->m_Mat,
                             &fish->m_Num, &fish->m_Size, &fish->m_Mes})
            *value = Add<Text>("InfoValue", &canvas);
    }

    int slots_;
};

}  // namespace gb::game::test
