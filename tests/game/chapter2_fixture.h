#pragma once
// The real game scene resumed in chapter 2 from a save on the disk. The places of Cossack and
// DADAN the chapter names come with those islands' maps; until a map holds them, plain
// stand-in objects take their names here, laid out beside the hero's start.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/save/save_store.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/localize.h"
#include "game/story/chapter2.h"
#include "game/story/story_chapters.h"
#include "game/story/story_start_senser.h"
#include "game/world/warp_senser.h"
#include "tests/game/story_fixture.h"
#include "tests/support/temp_folder.h"

namespace gb::game::test {

class Chapter2Fixture : public StoryFixture {
public:
    static constexpr ChapterScript CHAPTER2[] = {{"CP2", BuildChapter2}};

    Chapter2Fixture() : store_(folder_ / "save.json") { engine.set_save_store(&store_); }
    ~Chapter2Fixture() { engine.set_save_store(nullptr); }

    // The scene entered with `fin` finished and `gold` held; the resume has run and the
    // loading cover is gone.
    StoryManager& Resume(int fin, int gold) {
        store_.set_int(FIN_KEY, fin);
        store_.set_int("KeyGold_0", gold);
        EXPECT_TRUE(store_.flush());  // as the last session left it
        Start();
        story = engine.find("StoryManager")->get_component<StoryManager>();
        StandIns();
        EXPECT_EQ(BuildChapters(engine, *story, CHAPTER2), std::vector<std::string>{});
        engine.run_seconds(3.6);
        return *story;
    }

    // The line the bubble shows once it has been typed to its end.
    std::string Typed() {
        engine.run_seconds(2.0);
        return Bubble().m_Text->text();
    }
    static std::string Line(const char* key) { return Localize::GetMes(key); }
    Object& Hero() { return story->m_Player->object(); }
    Vec3 At(const char* name) { return Find(name).position(); }
    StoryStartSenser& Senser(const char* name) { return *Find(name).get_component<StoryStartSenser>(); }
    WarpSenser& Warp(const char* name) { return *Find(name).get_component<WarpSenser>(); }
    // The talk button's path, as the townsperson passes it on to its story sensor.
    void TalkTo(const char* senser) {
        Senser(senser).PUB_EventExec();
        engine.run_frame();
    }
    // The int of `key` as the next session reads it from the disk, without a flush of ours.
    int OnDisk(const std::string& key) {
        SaveStore reread(folder_ / "save.json");
        reread.load();
        return reread.get_int(key + "_0", -12345);
    }

private:
    void StandIns() {
        const Vec3 o = Hero().position();
        const std::pair<const char*, Vec3> places[] = {
            {"m_CP1_7_CossackCaptenPos", {6, 0, 0}},  {"m_CP1_7_CossackBravePos", {2, 0, 0}},
            {"m_CP1_7_CossackBridgePos", {8, -2, 0}}, {"m_CP1_7_CossackRidePos", {9, -3, 0}},
            {"m_CP2_1_BravePos", {-4, 2, 0}},         {"CP2_2_3_ShipWaitPos", {30, -20, 0}},
            {"CP2_2_3_RidePos", {29, -18, 0}},        {"CP2_2_3_BridgePos", {28, -17, 0}},
            {"CP2_2_3_CaptenPos", {26, -15, 0}},      {"CP2_2_3_BravePos", {24, -15, 0}},
            {"CP2_2_3_PlayerPos", {25, -14, 0}},
        };
        for (const auto& [name, offset] : places)
            StandIn(name, nullptr, o + offset);
        StandIn("4", &StandIn("m_CP1_7_ShipMovePosOya", nullptr, o), o + Vec3{10, -4, 0});
        Object& voyage = StandIn("m_CP2_2_3_ShipMovePosOya", nullptr, o);
        StandIn("0", &voyage, o + Vec3{20, -12, 0});
        StandIn("1", &voyage, o + Vec3{30, -20, 0});
    }
    Object& StandIn(const char* name, Object* parent, Vec3 at) {
        Object* found = parent ? parent->find(name) : engine.find(name);
        if (found) return *found;
        Object& made = engine.create_object(name, parent);
        made.set_position(at);
        return made;
    }

    gb::test::TempFolder folder_;
    SaveStore store_;
};

}  // namespace gb::game::test
