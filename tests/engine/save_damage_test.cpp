/*
 * Damages save files in many ways and checks that loading falls back to the backup, or to empty
 * values, and never accepts bad data. The fixture flushes twice, so the store and its backup hold
 * different known values; each test then damages files on disk and loads them through a new
 * SaveStore. The format tests skip the disk and hand decode_save_file bytes built by hand, with a
 * correct header around a wrong body, or with a changed version.
 */
#include <gtest/gtest.h>

#include "engine/save/crc32.h"
#include "engine/save/data_folder.h"
#include "engine/save/save_format.h"
#include "engine/save/save_store.h"
#include "tests/support/files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

using test::read_file_bytes;
using test::write_file_bytes;

// A folder whose store holds `newer` and whose backup holds `older`.
class DamagedSave : public ::testing::Test {
protected:
    void SetUp() override {
        SaveStore store(file_);
        store.set_int("KeyGold_0", 200);
        store.set_string("KeyInfoText_0", "INFO_CP1_1");
        // The first flush writes the older values; the second, further down, moves them to the
        // backup as it writes the newer ones. The values differ so that a test can tell which file
        // was loaded.
        ASSERT_TRUE(store.flush());
        older_ = store.values();
        store.set_int("KeyGold_0", 1234);
        store.set_float("KeyFishSizeMAX0_0", 12.5f);
        store.set_bool("MAP02_ID01_0", true);
        ASSERT_TRUE(store.flush());
        newer_bytes_ = read_file_bytes(file_);
        ASSERT_EQ(read_file_bytes(store.backup_file()).size(), encode_save_file(older_).size());
    }

    // Uses a new store for each load, so the values can come only from disk and not from an
    // earlier load.
    LoadSource load_into(SaveValues& values) {
        SaveStore store(file_);
        LoadSource source = store.load();
        values = store.values();
        return source;
    }

    test::TempFolder folder_;
    // Built from folder_, which must stay declared above it because members are initialised in
    // declaration order.
    std::filesystem::path file_ = save_file_in(folder_.path());
    SaveValues older_;
    std::string newer_bytes_;
};

TEST_F(DamagedSave, AFlippedByteAnywhereInTheStoreFallsBackToTheBackup) {
    test::LogCapture log;
    for (size_t at = 0; at < newer_bytes_.size(); ++at) {
        std::string damaged = newer_bytes_;
        // XOR with 0xFF changes all eight bits, so the byte is sure to differ. The loop covers the
        // header as well as the entries, and it relies on loading to leave the backup untouched.
        damaged[at] = static_cast<char>(damaged[at] ^ 0xFF);
        write_file_bytes(file_, damaged);
        SaveValues values;
        ASSERT_EQ(load_into(values), LoadSource::Backup) << "byte " << at;
        ASSERT_EQ(values, older_) << "byte " << at;
    }
}

TEST_F(DamagedSave, AStoreCutShortAtAnyLengthFallsBackToTheBackup) {
    test::LogCapture log;
    // Runs from an empty file up to one byte short of the full length.
    for (size_t length = 0; length < newer_bytes_.size(); ++length) {
        write_file_bytes(file_, newer_bytes_.substr(0, length));
        SaveValues values;
        ASSERT_EQ(load_into(values), LoadSource::Backup) << "length " << length;
        ASSERT_EQ(values, older_) << "length " << length;
    }
}

TEST_F(DamagedSave, EachDamagedFileAndTheFallbackIsReportedOnceAndTheFileIsLeftAlone) {
    const std::string damaged = newer_bytes_.substr(0, newer_bytes_.size() - 1);
    write_file_bytes(file_, damaged);
    test::LogCapture log;
    SaveValues values;
    load_into(values);
    // One line is for the damaged store and one for the fallback to the backup. Loading must not
    // repair or remove the damaged file, so its bytes are compared afterwards.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find(file_.string() + " cannot be used"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[1].find("loaded the backup"), std::string::npos) << log.lines()[1];
    EXPECT_EQ(read_file_bytes(file_), damaged);
}

TEST_F(DamagedSave, BothFilesDamagedStartsEmptyWithALinePerFile) {
    SaveStore probe(file_);
    write_file_bytes(file_, "GBSV but nothing more");
    write_file_bytes(probe.backup_file(), "");
    test::LogCapture log;
    SaveValues values;
    EXPECT_EQ(load_into(values), LoadSource::Defaults);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(log.lines().size(), 3u);
}

// A normal flush turns the current store into the backup. Doing that here would overwrite the last
// good copy with garbage, so after a damaged load the backup has to stay as it was.
TEST_F(DamagedSave, TheFlushAfterADamagedLoadReplacesTheStoreButKeepsTheGoodBackup) {
    write_file_bytes(file_, "garbage");
    test::LogCapture log;
    SaveStore store(file_);
    ASSERT_EQ(store.load(), LoadSource::Backup);
    store.set_int("KeyGold_0", 300);
    ASSERT_TRUE(store.flush());

    // Opens the backup as if it were a main store. A result of Store then proves that this file
    // itself is intact, with no fallback involved.
    SaveStore backup_only(store.backup_file());
    ASSERT_EQ(backup_only.load(), LoadSource::Store);
    EXPECT_EQ(backup_only.values(), older_);
    SaveValues values;
    ASSERT_EQ(load_into(values), LoadSource::Store);
    EXPECT_EQ(std::get<int32_t>(values.at("KeyGold_0")), 300);
}

// Writes the lowest byte first whatever the machine's byte order: 1 becomes 01 00 00 00.
std::string le32(uint32_t v) {
    std::string out;
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFFu));
    return out;
}

// A file around `body` with a header that checks out, so only the body's own checks can refuse it.
std::string with_sound_header(const std::string& body) {
    // The header is the magic, the version, the body length and the body's checksum, each number
    // as four bytes.
    return std::string(kSaveMagic) + le32(kSaveFormatVersion) + le32(static_cast<uint32_t>(body.size())) +
           le32(crc32(body)) + body;
}

// A body is an entry count, then for each entry a kind byte, a key with its length in front, and
// the value. The cases use kind 1 for int, 3 for bool and 4 for string. Most of the danger lies in
// lengths: one case claims a string of 1000 bytes and supplies three, which has to be refused
// before anything is read past the end.
TEST(SaveFormat, MalformedBodiesBehindAGoodChecksumAreRefused) {
    const std::string key = le32(1) + "k";
    struct Case {
        const char* what;
        std::string body;
    } cases[] = {
        {"empty body", ""},
        {"more entries than there are", le32(0xFFFFFFFFu)},
        {"key longer than the file", le32(1) + "\x01" + le32(0x7FFFFFFFu) + "k"},
        {"string longer than the file", le32(1) + "\x04" + key + le32(1000) + "abc"},
        {"unknown kind", le32(1) + "\x09" + key + le32(0)},
        {"kind zero", le32(1) + std::string(1, '\0') + key + le32(0)},
        {"bool neither 0 nor 1", le32(1) + "\x03" + key + "\x02"},
        {"int cut short", le32(1) + "\x01" + key + "\x01\x02"},
        {"same key twice", le32(2) + "\x03" + key + "\x01" + "\x03" + key + std::string(1, '\0')},
        {"bytes after the entries", le32(1) + "\x03" + key + "\x01" + "zz"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(decode_save_file(with_sound_header(c.body), problem).has_value()) << c.what;
        EXPECT_FALSE(problem.empty()) << c.what;
    }
    std::string problem;
    // Without an accepted body, the refusals above could all come from a mistake in the hand-built
    // header.
    EXPECT_TRUE(decode_save_file(with_sound_header(le32(1) + "\x03" + key + "\x01"), problem).has_value())
        << "the same fixture, well formed, is accepted: " << problem;
}

TEST(SaveFormat, AnotherFormatVersionIsRefusedRatherThanMisread) {
    std::string file = encode_save_file({{"k", SaveValue(1)}});
    // Byte 4 is the lowest byte of the version, right after the four-byte magic. The checksum
    // covers the body alone, so it still matches and the version is what gets the file refused.
    file[4] = 2;
    std::string problem;
    EXPECT_FALSE(decode_save_file(file, problem));
    EXPECT_EQ(problem, "unknown format version 2");
}

}  // namespace
}  // namespace gb
