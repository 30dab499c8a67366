/*
 * Stops a save flush after a chosen step by way of the flush step hook, then checks what a fresh
 * store reads from the same folder. The first test seeds the file with two finished flushes and
 * cuts the third one short; the second lets a flush run through and records the order of steps
 * that the case table counts on.
 */
#include <gtest/gtest.h>

#include "engine/save/data_folder.h"
#include "engine/save/save_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

// A flush killed after any of its steps leaves a folder from which load() gets
// either the old contents or the new ones, and the next flush works.
TEST(SaveFlushInterrupted, AKillAfterAnyStepLeavesTheOldOrTheNewContents) {
    struct Case {
        FlushStep killed_after;
        int expected_gold;
    };
    // Gold is 1 on disk before the cut flush, which carries 2. The rename is the turning point: a
    // stop at BackupKept still reads 1, a stop at Renamed already reads 2.
    const Case cases[] = {
        {FlushStep::FolderReady, 1}, {FlushStep::TempWritten, 1}, {FlushStep::TempSynced, 1},
        {FlushStep::BackupKept, 1},  {FlushStep::Renamed, 2},     {FlushStep::FolderSynced, 2},
    };
    test::LogCapture log;
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto file = save_file_in(folder.path());
        SaveStore store(file);
        store.set_int("KeyGold_0", 0);
        ASSERT_TRUE(store.flush());
        store.set_int("KeyGold_0", 1);
        ASSERT_TRUE(store.flush());

        std::vector<FlushStep> steps;
        // Returning false ends the flush at that step. The step is recorded first, so the last
        // entry is the one that was killed.
        store.set_flush_step_hook([&](FlushStep step) {
            steps.push_back(step);
            return step != c.killed_after;
        });
        store.set_int("KeyGold_0", 2);
        store.flush();
        ASSERT_EQ(steps.back(), c.killed_after) << "the step was reached";

        SaveStore after(file);
        after.load();
        EXPECT_EQ(after.get_int("KeyGold_0", -1), c.expected_gold) << static_cast<int>(c.killed_after);
        // What the killed flush left behind must not block the next one, and the value must then
        // come from the store file itself.
        after.set_int("KeyGold_0", 3);
        ASSERT_TRUE(after.flush());
        SaveStore next(file);
        EXPECT_EQ(next.load(), LoadSource::Store);
        EXPECT_EQ(next.get_int("KeyGold_0", -1), 3);
    }
}

TEST(SaveFlushInterrupted, AnUninterruptedFlushGoesThroughEveryStepInOrder) {
    test::TempFolder folder;
    SaveStore store(save_file_in(folder.path()));
    ASSERT_TRUE(store.flush());
    std::vector<FlushStep> steps;
    store.set_flush_step_hook([&](FlushStep step) {
        steps.push_back(step);
        return true;
    });
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(steps,
              (std::vector<FlushStep>{FlushStep::FolderReady, FlushStep::TempWritten, FlushStep::TempSynced,
                                      FlushStep::BackupKept, FlushStep::Renamed, FlushStep::FolderSynced}));
    EXPECT_FALSE(std::filesystem::exists(store.temp_file()));
}

}  // namespace
}  // namespace gb
