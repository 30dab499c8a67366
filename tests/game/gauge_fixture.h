#pragma once
// The reel gauge as the game builds it, on a canvas, linked to a stand-in field controller
// that hands out equipment and records what the gauge asks of it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/field/fish_gage_builder.h"
#include "game/field/fish_gage_host.h"
#include "game/foundation/fish_para.h"
#include "game/ui_anim/ani_move_hol.h"

namespace gb::game {

struct FakeFieldController : Component, FishGageHost {
    FakeFieldController() : Component("GameUiController") {}
    int32_t PUB_Get_Rod() const override { return rod; }
    int32_t PUB_Get_Dress() const override { return dress; }
    // Counting the calls lets a test tell that an opening takes exactly one bait, and a refused
    // opening none.
    int32_t PUB_Use_Food() override {
        ++food_used;
        return food;
    }
    EN_BOOST PUB_Get_BoostMode() const override { return boost; }
    ST_FIHS_PARA PUB_Get_FishPara() const override { return fish; }
    void PUB_FS_FishingNG() override { ++fishing_ng; }

    // With these defaults a good strike takes one heart and the first miss loses the fish.
    int32_t rod = static_cast<int32_t>(EN_ROD::R01_WOOD);
    int32_t dress = -1;
    int32_t food = -1;
    EN_BOOST boost = EN_BOOST::NULL_;
    ST_FIHS_PARA fish;
    int food_used = 0;
    int fishing_ng = 0;
};

struct GaugeFixture : ::testing::Test {
    static constexpr float W = FishGageLayout::WIDTH;

    Engine engine;
    // Both point into the scene that the engine holds, and each SetUp sets them anew. A pointer
    // kept from before a second SetUp must not be used.
    FishGageController* gauge = nullptr;
    FakeFieldController* field = nullptr;

    void SetUp() override {
        engine.resources().set_content_dir(GB_CONTENT_DIR);
        engine.build_scene("Fixture", [this](Engine& e) {
            Object& canvas = e.create_object("Canvas");
            canvas.make_rect();
            canvas.add_component<Canvas>();
            field = &e.create_object("Field").add_component<FakeFieldController>();
            gauge = &BuildFishGage(e, &canvas, field);
        });
        engine.run_frame();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.run_frame();
    }
    // A frame is taken as 0.02 s, so 0.5 s is 25 frames. Rounding keeps a quotient that falls just
    // short of a whole number from losing a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / 0.02f))); }

    // Opens the gauge for the kind with its hit area drawn at x.
    bool Open(EN_KIND_FISH kind, float hit_x = 100.0f) {
        // The opening draws the area's position, so the value has to be waiting before the call.
        engine.random().script_floats({hit_x});
        return gauge->PUB_GageOpen(kind);
    }
    RectTransform& HitArea() { return *gauge->m_HitArea->rect(); }
    RectTransform& Bar() { return *gauge->m_FishBar->object().rect(); }
    // Holds the bar at x, as if the player struck just then.
    void BarAt(float x) {
        // The sweep is a tween on this object; left running, it would move the bar away again on
        // the next frame.
        engine.tweens().kill(&gauge->m_FishBar->object());
        Bar().anchored_position.x = x;
    }
    // Returns the hearts left, or one of the RESGAGEHIT codes. The miss flag starts false, so a
    // true can only come from this strike.
    int32_t Strike(bool* miss = nullptr) {
        bool flag = false;
        const int32_t r = gauge->PUB_GageHit(false, flag);
        if (miss) *miss = flag;
        return r;
    }
    int32_t StrikeInside() {
        BarAt(HitArea().anchored_position.x + 1.0f);
        return Strike();
    }
    // Gives up after 200 frames, so a gauge that never resumes fails the test's next check and
    // does not hang it.
    void WaitUnpaused() {
        for (int i = 0; i < 200 && gauge->m_Flag_GageUpdStop; ++i)
            engine.run_frame();
    }
    std::string Shown() const {
        return gauge->m_HitText->object().active_self() ? gauge->m_HitText->text() : std::string();
    }
    bool HeartFull(size_t i) const {
        return gauge->m_Hearts[i]->get_component<Animator>()->is_in_state("Full");
    }
    // Hearts beyond the fish's own are inactive and are not counted, whatever their animators say.
    int FullHearts() const {
        int n = 0;
        for (size_t i = 0; i < gauge->m_Hearts.size(); ++i)
            n += gauge->m_Hearts[i]->active_self() && HeartFull(i);
        return n;
    }
};

}  // namespace gb::game
