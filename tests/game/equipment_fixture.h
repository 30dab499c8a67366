#pragma once
// The game scene with the menu's own views of the equipment lists, the rod setting and the
// settings page: per entry a panel and an equipped marker with its outline, the no-item
// entry's marker, the bait count labels, the speed gauge and the vibration switch's two labels.
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/field/main_player_controller.h"
#include "game/menus/main_config_window.h"
#include "game/menus/main_dress_window.h"
#include "game/menus/main_food_list_window.h"
#include "game/menus/main_lod_list_window.h"
#include "game/menus/main_lod_setting_window.h"
#include "game/menus/main_nife_list_window.h"
#include "game/ui_anim/multi_outline.h"
#include "tests/game/field_fixture.h"

namespace gb::game::test {

class EquipmentFixture : public FieldFixture {
public:
    // Builds the scene with the views (the speed gauge with `gauge_cells` cells), runs the first frame.
    GameUiController& StartWithViews(int gauge_cells = 0) {
        engine.build_scene(std::string(GAME_SCENE), [this, gauge_cells](Engine&) {
            BuildGameScene(engine);
            GiveViews(gauge_cells);
        });
        engine.run_frame();
        ui = Window<GameUiController>("Systems");
        return *ui;
    }
    template <class W>
    W* Window(const std::string& name) {
        Object* o = engine.find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->get_component<W>() : nullptr;
    }
    MainLodListWindow& Rods() { return *Window<MainLodListWindow>("MainLodListWindow"); }
    MainNifeListWindow& Knives() { return *Window<MainNifeListWindow>("MainNifeListWindow"); }
    MainFoodListWindow& Food() { return *Window<MainFoodListWindow>("MainFoodListWindow"); }
    MainDressWindow& Dresses() { return *Window<MainDressWindow>("MainDressWindow"); }
    MainLodSettingWindow& RodSetting() { return *Window<MainLodSettingWindow>("MainLodSettingWindow"); }
    MainConfigWindow& Config() { return *Window<MainConfigWindow>("MainConfigWindow"); }
    MainPlayerController& Hero() {
        return *engine.find_with_tag("Player")->get_component<MainPlayerController>();
    }

    // The entries whose marker and outline show (-1 for the no-item entry), and those listed.
    static std::vector<int> Marked(const EquipmentListWindow& list,
                                   const UnequippableListWindow* none = nullptr) {
        std::vector<int> marked;
        if (none && MarkerOn(none->m_NotEpic, none->m_NotOutline)) marked.push_back(-1);
        for (size_t i = 0; i < list.m_Epics.size(); ++i)
            if (MarkerOn(list.m_Epics[i], list.m_Outlines[i])) marked.push_back(static_cast<int>(i));
        return marked;
    }
    static std::vector<int> Listed(const EquipmentListWindow& list) {
        std::vector<int> listed;
        for (size_t i = 0; i < list.m_Panels.size(); ++i)
            if (list.m_Panels[i]->active_self()) listed.push_back(static_cast<int>(i));
        return listed;
    }

private:
    // The scene's own gauge has MainLodSettingWindow::SPEED_CELLS cells; a test may ask for another.
    void GiveViews(int gauge_cells) {
        if (gauge_cells <= 0) return;
        RodSetting().m_Maters.clear();
        for (int i = 0; i < gauge_cells; ++i)
            RodSetting().m_Maters.push_back(&engine.create_object("Cell").add_component<Image>());
    }

    static bool MarkerOn(const Text* marker, const MultiOutline* outline) {
        const bool shown = marker->object().active_self();
        EXPECT_EQ(shown, outline->enabled()) << "the marker and its outline go together";
        return shown;
    }
};

}  // namespace gb::game::test
