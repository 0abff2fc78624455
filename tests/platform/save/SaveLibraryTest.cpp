/*
 * Covers the everyday behaviour of SaveLibrary: typed values and their defaults, changes kept in
 * memory until Sync, deletion, raw bytes, file names and the choice of folder. Most tests change
 * `library`, sync it, and read the result through reopen(), which starts with nothing in memory
 * and so shows what reached the disk. Tests about bad or changed content write the file directly,
 * and the log lines collected by `world` show which complaints were made.
 */
#include "platform/Save.h"
#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

using engine::LogLevel;
using engine::SaveLibrary;

namespace {

// A library rooted in a fresh folder; reopen() gives a second library on the same folder, as the
// next run of the game would see it.
class SaveLibraryTest : public ::testing::Test {
protected:
    engine::World world; // collects the log lines
    TempFolder folder;
    // Declared after `folder`, whose path it is built from, and so destroyed before it.
    SaveLibrary library{folder.path()};

    SaveLibrary reopen() const { return SaveLibrary(folder.path()); }
};

TEST_F(SaveLibraryTest, EveryValueTypeSurvivesARestart) {
    const std::vector<bool> flags{true, false, false, true};
    const glm::vec3 place(1.5f, -2.0f, 30.25f);
    const glm::quat turn = glm::angleAxis(0.7f, glm::normalize(glm::vec3(0.2f, 1.0f, -0.3f)));
    library.Save("potrait", true, "AutoSave.es3");
    library.Save("gem", -42, "AutoSave.es3");
    library.Save("coin", 1234.5678f, "AutoSave.es3");
    // The quotes need escaping in JSON and the last letter is not ASCII, so both have to survive
    // the round trip.
    library.Save("gameVersion", std::string("1.2 \"beta\" é"), "AutoSave.es3");
    library.Save("listSaveObjektif", flags, "AutoSave.es3");
    library.Save("place", place, "AutoSave.es3");
    library.Save("turn", turn, "AutoSave.es3");
    ASSERT_TRUE(library.Sync("AutoSave.es3"));

    SaveLibrary next = reopen();
    EXPECT_EQ(next.Load("potrait", false, "AutoSave.es3"), true);
    EXPECT_EQ(next.Load("gem", 0, "AutoSave.es3"), -42);
    // Compared exactly. 1234.5678 has no exact float, so the file must hold enough digits to give
    // back the very same one; the vector and the quaternion are held to this too.
    EXPECT_EQ(next.Load("coin", 0.0f, "AutoSave.es3"), 1234.5678f);
    // The type is spelled out because a literal default would otherwise be deduced as a const char
    // pointer.
    EXPECT_EQ(next.Load<std::string>("gameVersion", "", "AutoSave.es3"), "1.2 \"beta\" é");
    EXPECT_EQ(next.Load("listSaveObjektif", std::vector<bool>{}, "AutoSave.es3"), flags);
    EXPECT_EQ(next.Load("place", glm::vec3(0.0f), "AutoSave.es3"), place);
    EXPECT_EQ(next.Load("turn", glm::quat(), "AutoSave.es3"), turn);
}

TEST_F(SaveLibraryTest, MissingKeysAndFilesGiveTheDefaultAndWriteNothing) {
    library.Save("gem", 7, "AutoSave.es3");
    ASSERT_TRUE(library.Sync("AutoSave.es3"));
    SaveLibrary next = reopen();

    EXPECT_FALSE(next.KeyExists("coin", "AutoSave.es3"));
    EXPECT_EQ(next.Load("coin", 2.5f, "AutoSave.es3"), 2.5f);
    EXPECT_EQ(next.Load("potrait", true, "AutoSave.es3"), true);
    EXPECT_EQ(next.Load<std::string>("gameVersion", "none", "AutoSave.es3"), "none");
    EXPECT_EQ(next.Load("listSaveObjektif", std::vector<bool>{true}, "AutoSave.es3"),
              std::vector<bool>{true});

    EXPECT_FALSE(next.FileExists("Other.es3"));
    EXPECT_EQ(next.Load("gem", 3, "Other.es3"), 3);
    // Having nothing to write counts as success, and asking for a key in a missing file must not
    // create that file.
    EXPECT_TRUE(next.Sync("Other.es3"));
    EXPECT_FALSE(folder.has("Other.es3"));
}

TEST_F(SaveLibraryTest, WrongTypedValuesKeepTheDefaultWithAWarning) {
    // Written before the library first touches this name, so its first load reads this text. 1e39
    // is beyond the largest float, about 3.4e38, and 4294967296 is 2 to the 32nd, which cut to 32
    // bits would be 0.
    folder.write("AutoSave.es3", R"({"text": "12", "fraction": 1.5, "whole": 3, "flag": true, "huge": 1e39,
        "mixed": [true, 1], "nothing": null, "object": {"gem": 1}, "bigint": 4294967296, "short": [1, 2]})");
    struct Case {
        const char* key;
        const char* type;
        // A callable per row, because the rows need different types of Load and one table cannot
        // hold those as plain values.
        std::function<bool(SaveLibrary&)> keepsDefault;
    };
    // The defaults differ from what a lenient conversion would give: 7 and not 12 for the text,
    // false and not true for 3, 0.5 and not 1 for true. A silent conversion therefore fails the
    // row.
    const Case cases[] = {
        {"text", "int", [](SaveLibrary& l) { return l.Load("text", 7, "AutoSave.es3") == 7; }},
        {"fraction", "int", [](SaveLibrary& l) { return l.Load("fraction", 7, "AutoSave.es3") == 7; }},
        {"bigint", "int", [](SaveLibrary& l) { return l.Load("bigint", 7, "AutoSave.es3") == 7; }},
        {"whole", "bool", [](SaveLibrary& l) { return l.Load("whole", false, "AutoSave.es3") == false; }},
        {"flag", "float", [](SaveLibrary& l) { return l.Load("flag", 0.5f, "AutoSave.es3") == 0.5f; }},
        {"huge", "float", [](SaveLibrary& l) { return l.Load("huge", 0.5f, "AutoSave.es3") == 0.5f; }},
        {"whole", "string",
         [](SaveLibrary& l) { return l.Load<std::string>("whole", "d", "AutoSave.es3") == "d"; }},
        {"mixed", "list of bool",
         [](SaveLibrary& l) {
             // One element of the wrong type rejects the whole list; the valid `true` before it is
             // not kept.
             return l.Load("mixed", std::vector<bool>{false}, "AutoSave.es3") == std::vector<bool>{false};
         }},
        {"nothing", "bool", [](SaveLibrary& l) { return l.Load("nothing", true, "AutoSave.es3") == true; }},
        {"object", "int", [](SaveLibrary& l) { return l.Load("object", 7, "AutoSave.es3") == 7; }},
        {"short", "vector3",
         [](SaveLibrary& l) { return l.Load("short", glm::vec3(9.0f), "AutoSave.es3") == glm::vec3(9.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " as " + c.type);
        // Without this a warning from an earlier row could satisfy the check.
        world.log().Clear();
        EXPECT_TRUE(c.keepsDefault(library));
        EXPECT_TRUE(world.log().Contains(
            std::string("\"") + c.key + "\" in \"AutoSave.es3\" is not a " + c.type, LogLevel::Warning));
    }
    // A whole number reads as a float, and a value of the right type logs nothing.
    world.log().Clear();
    // Only this direction is allowed: 3 loads as 3.0, while 1.5 as an int was refused above.
    EXPECT_EQ(library.Load("whole", 0.0f, "AutoSave.es3"), 3.0f);
    EXPECT_EQ(library.Load("flag", false, "AutoSave.es3"), true);
    EXPECT_TRUE(world.log().lines().empty());
}

TEST_F(SaveLibraryTest, RangedLoadsKeepTheDefaultOutsideTheRange) {
    library.Save("volumeBg", 1.5f, "AutoSave.es3");
    library.Save("saveQuality", 2, "AutoSave.es3");
    EXPECT_EQ(library.LoadInRange("volumeBg", 1.0f, 0.0f, 1.0f, "AutoSave.es3"), 1.0f);
    EXPECT_TRUE(world.log().Contains("\"volumeBg\" in \"AutoSave.es3\" is outside", LogLevel::Warning));
    // The bounds belong to the range: 2 is accepted with an upper bound of 2.
    EXPECT_EQ(library.LoadInRange("saveQuality", 0, 0, 2, "AutoSave.es3"), 2);
    // Tells the default from clamping: 2 clamped to 0..1 would be 1, but 0 is expected. The volume
    // above cannot show this, as its default equals the upper bound.
    EXPECT_EQ(library.LoadInRange("saveQuality", 0, 0, 1, "AutoSave.es3"), 0);
    // The range applies to stored values; for a missing key the default comes back as given, even
    // though 5 lies outside 0..1.
    EXPECT_EQ(library.LoadInRange("missing", 5, 0, 1, "AutoSave.es3"), 5);
}

TEST_F(SaveLibraryTest, ChangesReachTheDiskOnlyOnSync) {
    library.Save("gem", 1, "AutoSave.es3");
    ASSERT_TRUE(library.Sync("AutoSave.es3"));
    library.Save("gem", 2, "AutoSave.es3");
    // The library sees its own change at once, while a second one on the same folder still reads
    // the 1 from the last Sync.
    EXPECT_EQ(library.Load("gem", 0, "AutoSave.es3"), 2);
    EXPECT_EQ(reopen().Load("gem", 0, "AutoSave.es3"), 1);

    ASSERT_TRUE(library.Sync("AutoSave.es3"));
    EXPECT_EQ(reopen().Load("gem", 0, "AutoSave.es3"), 2);
}

TEST_F(SaveLibraryTest, LoadsAreServedFromMemoryAfterTheFirstRead) {
    library.Save("gem", 1, "AutoSave.es3");
    ASSERT_TRUE(library.Sync("AutoSave.es3"));
    EXPECT_EQ(library.Load("gem", 0, "AutoSave.es3"), 1);

    // Changed behind the library's back: the 99 must not show up, since the file is already held
    // in memory. WriteBytes is the way to replace both, as a later test checks.
    folder.write("AutoSave.es3", R"({"gem": 99})");
    EXPECT_EQ(library.Load("gem", 0, "AutoSave.es3"), 1);
}

TEST_F(SaveLibraryTest, IdentityKeysGoToTheDefaultFile) {
    // No file is named, so this goes to SaveLibrary::defaultFile, as do the Sync() and the loads
    // below that name none.
    library.Save<std::string>("id", "player-1");
    library.Save<std::string>("username", "Rina");
    ASSERT_TRUE(library.Sync());

    EXPECT_TRUE(folder.has(std::string(SaveLibrary::defaultFile)));
    EXPECT_FALSE(folder.has("AutoSave.es3"));
    SaveLibrary next = reopen();
    EXPECT_EQ(next.Load<std::string>("id", ""), "player-1");
    EXPECT_FALSE(next.KeyExists("id", "AutoSave.es3"));
}

TEST_F(SaveLibraryTest, DeletedKeysAndFilesStayDeleted) {
    library.Save("gem", 5, "AutoSave.es3");
    library.Save("coin", 6.0f, "AutoSave.es3");
    ASSERT_TRUE(library.Sync("AutoSave.es3"));
    library.Save("gem", 8, "AutoSave.es3");
    ASSERT_TRUE(library.Sync("AutoSave.es3")); // leaves a backup behind

    // KeyExists reflects this at once; the Sync after it carries the removal to the disk, where
    // the reopened library looks.
    library.DeleteKey("gem", "AutoSave.es3");
    EXPECT_FALSE(library.KeyExists("gem", "AutoSave.es3"));
    ASSERT_TRUE(library.Sync("AutoSave.es3"));
    SaveLibrary next = reopen();
    EXPECT_FALSE(next.KeyExists("gem", "AutoSave.es3"));
    EXPECT_TRUE(next.KeyExists("coin", "AutoSave.es3"));

    // No Sync follows, so the files have to be gone from the disk when this returns.
    ASSERT_TRUE(next.DeleteFile("AutoSave.es3"));
    EXPECT_FALSE(next.FileExists("AutoSave.es3"));
    EXPECT_FALSE(next.KeyExists("coin", "AutoSave.es3"));
    // Neither the file nor its backup may come back at the next start.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_FALSE(reopen().KeyExists("coin", "AutoSave.es3"));
}

TEST_F(SaveLibraryTest, RawBytesRoundTripAndReplaceTheCachedCopy) {
    library.Save("gem", 5, "AutoSave.es3");
    ASSERT_TRUE(library.Sync("AutoSave.es3"));
    const std::optional<std::string> uploaded = library.ReadBytes("AutoSave.es3");
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(*uploaded, folder.read("AutoSave.es3"));

    // A download replaces the file under a library that already holds it in memory.
    library.Save("gem", 6, "AutoSave.es3");
    ASSERT_TRUE(library.WriteBytes(R"({"gem": 11, "coin": 2.5})", "AutoSave.es3"));
    EXPECT_EQ(library.Load("gem", 0, "AutoSave.es3"), 11);
    EXPECT_EQ(library.Load("coin", 0.0f, "AutoSave.es3"), 2.5f);
    // The bytes are on the disk as given, without a Sync and without being laid out anew.
    EXPECT_EQ(folder.read("AutoSave.es3"), R"({"gem": 11, "coin": 2.5})");

    // An empty optional tells a missing file from one that has no content.
    EXPECT_FALSE(library.ReadBytes("Missing.es3"));
}

TEST_F(SaveLibraryTest, LastWriteTimeIsTheFilesModificationTime) {
    EXPECT_FALSE(library.lastWriteTime("AutoSave.es3"));
    // Two seconds of slack on both sides, because a file system may store times coarsely and stamp
    // them from a clock that lags a little.
    const auto before = std::chrono::system_clock::now() - std::chrono::seconds(2);
    library.Save("gem", 1, "AutoSave.es3");
    ASSERT_TRUE(library.Sync("AutoSave.es3"));
    const auto written = library.lastWriteTime("AutoSave.es3");
    ASSERT_TRUE(written);
    EXPECT_GE(*written, before);
    EXPECT_LE(*written, std::chrono::system_clock::now() + std::chrono::seconds(2));

    // Set on the file clock but compared on the system clock. The two may count from different
    // starting points, so this also checks the conversion. 48 hours back against a limit of 47
    // leaves about an hour of room.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::filesystem::last_write_time(folder / "AutoSave.es3", old);
    EXPECT_LT(*library.lastWriteTime("AutoSave.es3"), before - std::chrono::hours(47));
}

TEST_F(SaveLibraryTest, FileNamesCannotLeaveTheFolder) {
    for (const char* bad : {"", ".", "..", "../AutoSave.es3", "sub/AutoSave.es3"}) {
        SCOPED_TRACE(bad);
        // Save returns nothing, so the refusal shows in Sync. The value is not kept in memory
        // either, as the load gives 4 and not 1.
        library.Save("gem", 1, bad);
        EXPECT_FALSE(library.Sync(bad));
        EXPECT_FALSE(library.KeyExists("gem", bad));
        EXPECT_EQ(library.Load("gem", 4, bad), 4);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    // Where "../AutoSave.es3" would have ended up.
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "AutoSave.es3"));
}

TEST_F(SaveLibraryTest, SetFolderMovesTheLibrary) {
    TempFolder other;
    library.Save("gem", 1, "AutoSave.es3");
    ASSERT_TRUE(library.Sync("AutoSave.es3"));
    // The cached values must go with the old folder, or the next load would give 1. The files stay
    // where they are: the old folder still holds 1 at the end.
    library.setFolder(other.path());
    EXPECT_EQ(library.Load("gem", 0, "AutoSave.es3"), 0);
    library.Save("gem", 2, "AutoSave.es3");
    ASSERT_TRUE(library.Sync("AutoSave.es3"));
    EXPECT_TRUE(other.has("AutoSave.es3"));
    EXPECT_EQ(reopen().Load("gem", 0, "AutoSave.es3"), 1);
}

TEST(SaveLibraryFolder, FollowsTheXdgDataHome) {
    ScopedEnv home("HOME", "/home/rina");
    {
        // An absolute XDG_DATA_HOME wins over HOME. The inner block keeps this value apart from
        // those tried in the loop.
        ScopedEnv data("XDG_DATA_HOME", "/data/rina");
        EXPECT_EQ(SaveLibrary::defaultFolder(), std::filesystem::path("/data/rina/cafe"));
    }
    // The cast gives the list one element type; a bare nullptr beside string literals could not be
    // deduced. A relative path is ignored too, as the folder would otherwise depend on where the
    // game was started.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedEnv data("XDG_DATA_HOME", unusable);
        EXPECT_EQ(SaveLibrary::defaultFolder(), std::filesystem::path("/home/rina/.local/share/cafe"));
    }
}

} // namespace
