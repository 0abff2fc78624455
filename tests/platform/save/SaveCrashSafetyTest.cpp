/*
 * Interrupts writes at chosen stages and plants unreadable files, then checks that the last good
 * value can still be loaded and that later saves work. The helpers build a new SaveLibrary on the
 * same folder for a single use, so what they load comes from the disk and not from an earlier
 * library's memory. The stage to interrupt at is set through a static function and stays set until
 * it is put back to None.
 */
#include "platform/Save.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

using engine::AtomicFile;
using engine::SaveLibrary;

namespace {

class SaveCrashSafetyTest : public ::testing::Test {
protected:
    void TearDown() override { AtomicFile::InterruptWritesAt(AtomicFile::Stage::None); }

    // Writes `gem` as the whole content of "AutoSave.es3" through a fresh library.
    void writeGem(int gem) {
        SaveLibrary library(folder.path());
        library.Save("gem", gem, "AutoSave.es3");
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with its own checks.
        ASSERT_TRUE(library.Sync("AutoSave.es3"));
    }
    // No test saves -1, so getting it back means that neither the file nor a backup gave a value.
    int loadGem() { return SaveLibrary(folder.path()).Load("gem", -1, "AutoSave.es3"); }

    engine::World world; // collects the log lines
    TempFolder folder;
};

class CrashDuringWrite : public SaveCrashSafetyTest,
                         public ::testing::WithParamInterface<AtomicFile::Stage> {};

TEST_P(CrashDuringWrite, LeavesTheOldContentLoadable) {
    writeGem(1);
    // The file now holds 2 and its backup 1. After the interrupted save of 3, loading 1 would mean
    // a stale backup, 3 the unfinished write and -1 a lost save.
    writeGem(2);
    {
        SaveLibrary library(folder.path());
        library.Save("gem", 3, "AutoSave.es3");
        AtomicFile::InterruptWritesAt(GetParam());
        EXPECT_FALSE(library.Sync("AutoSave.es3"));
        // Back to None before `library` is destroyed at the end of the block, so the load of 2
        // below also shows that dropping the library does not write the 3 late.
        AtomicFile::InterruptWritesAt(AtomicFile::Stage::None);
    }
    EXPECT_EQ(loadGem(), 2);

    // The next run saves normally over whatever the crash left behind.
    writeGem(4);
    EXPECT_EQ(loadGem(), 4);
    writeGem(5);
    EXPECT_EQ(loadGem(), 5);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, CrashDuringWrite,
                         ::testing::Values(AtomicFile::Stage::HalfTempWritten, AtomicFile::Stage::TempWritten,
                                           AtomicFile::Stage::BackupMoved));

TEST_F(SaveCrashSafetyTest, BackupHoldsThePreviousGoodFile) {
    writeGem(1);
    EXPECT_FALSE(folder.has("AutoSave.es3.bak"));
    writeGem(2);
    writeGem(3);
    // Three writes leave 3 in the file and 2 here: the backup is one write behind. It is a plain
    // save file and loads under its own name.
    EXPECT_EQ(SaveLibrary(folder.path()).Load("gem", 0, "AutoSave.es3.bak"), 2);
    EXPECT_FALSE(folder.has("AutoSave.es3.tmp"));
}

TEST_F(SaveCrashSafetyTest, UnreadableFileIsSetAsideAndTheBackupLoaded) {
    writeGem(1);
    writeGem(2);
    // Cut off after a key. The "gem": 2 before the cut is still legible but must not be used; the
    // backup's 1 is expected.
    const std::string garbage = "{\"gem\": 2, \"coin\"";
    folder.write("AutoSave.es3", garbage);

    SaveLibrary library(folder.path());
    EXPECT_EQ(library.Load("gem", -1, "AutoSave.es3"), 1);
    EXPECT_FALSE(folder.has("AutoSave.es3"));
    EXPECT_EQ(folder.read("AutoSave.es3.corrupt-1"), garbage);
    EXPECT_TRUE(world.log().Contains("\"AutoSave.es3\" is unreadable", engine::LogLevel::Error));
    EXPECT_TRUE(world.log().Contains("\"AutoSave.es3.corrupt-1\"", engine::LogLevel::Error));

    // Saving afterwards writes a new file and leaves the set-aside one untouched, and a second bad
    // file goes beside the first.
    library.Save("gem", 7, "AutoSave.es3");
    ASSERT_TRUE(library.Sync("AutoSave.es3"));
    EXPECT_EQ(loadGem(), 7);
    folder.write("AutoSave.es3", "");
    // The save of 7 found no file under this name, since the bad one had been moved away, so the
    // backup still holds the 1 from the start.
    EXPECT_EQ(loadGem(), 1);
    EXPECT_EQ(folder.read("AutoSave.es3.corrupt-1"), garbage);
    EXPECT_EQ(folder.read("AutoSave.es3.corrupt-2"), "");
}

TEST_F(SaveCrashSafetyTest, FilesThatAreNotKeyValueObjectsCountAsUnreadable) {
    // The list and the number are valid JSON but not objects, and the last text is a valid object
    // with one brace too many, so the text has to parse to its end.
    for (const char* bad : {"", "[1, 2, 3]", "42", "\x89PNG\r\n\x1a\n", "{\"gem\": 1}}"}) {
        SCOPED_TRACE(bad);
        // A folder of its own per case: there is no backup to fall back on, and the numbering of
        // set-aside files starts at 1 again.
        TempFolder own;
        std::filesystem::create_directories(own.path());
        own.write("AutoSave.es3", bad);
        SaveLibrary library(own.path());
        EXPECT_EQ(library.Load("gem", -1, "AutoSave.es3"), -1);
        EXPECT_TRUE(own.has("AutoSave.es3.corrupt-1"));
        EXPECT_EQ(own.read("AutoSave.es3.corrupt-1"), bad);
    }
}

TEST_F(SaveCrashSafetyTest, UnreadableBackupIsSetAsideToo) {
    writeGem(1);
    writeGem(2);
    folder.write("AutoSave.es3", "not json");
    folder.write("AutoSave.es3.bak", "nor this");

    SaveLibrary library(folder.path());
    EXPECT_EQ(library.Load("gem", -1, "AutoSave.es3"), -1);
    EXPECT_EQ(folder.read("AutoSave.es3.corrupt-1"), "not json");
    EXPECT_EQ(folder.read("AutoSave.es3.bak.corrupt-1"), "nor this");

    library.Save("gem", 3, "AutoSave.es3");
    ASSERT_TRUE(library.Sync("AutoSave.es3"));
    // The first save finds no file to back up; this second one creates a new .bak, which must not
    // disturb the backup set aside earlier.
    library.Save("gem", 4, "AutoSave.es3");
    ASSERT_TRUE(library.Sync("AutoSave.es3"));
    EXPECT_EQ(folder.read("AutoSave.es3.bak.corrupt-1"), "nor this");
}

TEST_F(SaveCrashSafetyTest, DownloadedGarbageIsSetAsideNotLoaded) {
    writeGem(1);
    SaveLibrary library(folder.path());
    // Raw bytes are accepted without a look at their content; the load finds them unreadable. Only
    // one save came before, so the 1 loaded below has to come from the backup this call made.
    ASSERT_TRUE(library.WriteBytes("<html>502 Bad Gateway</html>", "AutoSave.es3"));
    EXPECT_EQ(library.Load("gem", -1, "AutoSave.es3"), 1);
    EXPECT_EQ(folder.read("AutoSave.es3.corrupt-1"), "<html>502 Bad Gateway</html>");
}

} // namespace
