#pragma once
// The real game scene resumed in chapter 2 from a save on the disk, with the places of Cossack
// and DADAN from their maps.
#include <gtest/gtest.h>

#include <string>

#include "engine/save/save_store.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/localize.h"
#include "game/story/story_start_senser.h"
#include "game/world/warp_senser.h"
#include "tests/game/story_fixture.h"
#include "tests/support/temp_folder.h"

namespace gb::game::test {

class Chapter2Fixture : public StoryFixture {
public:
    // A player asked for a review before: the prompt would cover the story's buttons on arrival.
    Chapter2Fixture() : store_(folder_ / "save.json") {
        store_.set_bool("KeyReview", true);
        engine.set_save_store(&store_);
    }
    ~Chapter2Fixture() { engine.set_save_store(nullptr); }

    // A slot int of the save the next Resume starts from.
    void Preset(const std::string& key, int value) { store_.set_int(key + "_0", value); }
    // The scene entered with `fin` finished and `gold` held; the resume has run and the
    // loading cover is gone.
    StoryManager& Resume(int fin, int gold) {
        store_.set_int(FIN_KEY, fin);
        store_.set_int("KeyGold_0", gold);
        EXPECT_TRUE(store_.flush());  // as the last session left it
        Start();
        story = engine.find("StoryManager")->get_component<StoryManager>();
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
    gb::test::TempFolder folder_;
    SaveStore store_;
};

}  // namespace gb::game::test
