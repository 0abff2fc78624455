/*
 * Puts things that cannot be a save, such as folders, pipes, sockets, device links and JSON nested
 * too deeply, under the names the library uses, and checks that it neither hangs nor loses the
 * last good value. hostile::make creates them, and a PipeWatchdog is started just before the load
 * or save and asked right after it whether it had to step in. The last two tests are about size:
 * how much a rewrite may grow a file, and what happens when the system refuses to let it grow.
 */
#include "platform/Save.h"
#include "platform/TempFolder.h"
#include "platform/save/HostileFiles.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

using engine::LogLevel;
using engine::SaveFile;
using engine::SaveLibrary;
using hostile::Kind;

namespace {

class SaveHostileFileTest : public ::testing::Test {
protected:
    void writeGem(int gem) {
        SaveLibrary library(folder.path());
        library.Save("gem", gem, "AutoSave.es3");
        ASSERT_TRUE(library.Sync("AutoSave.es3"));
    }
    int loadGem(const char* file = "AutoSave.es3") {
        return SaveLibrary(folder.path()).Load("gem", -1, file);
    }
    bool present(const std::string& name) {
        std::error_code ec;
        // Looks at the link itself and not at its target, so a link to a device counts as present
        // for what it is. With the error code nothing is thrown.
        return std::filesystem::symlink_status(folder / name, ec).type() !=
               std::filesystem::file_type::not_found;
    }

    engine::World world; // collects the log lines
    TempFolder folder;
};

TEST_F(SaveHostileFileTest, WhatCannotBeASaveIsSetAsideAndTheBackupLoaded) {
    using Make = std::function<bool(const std::filesystem::path&)>;
    auto kind = [](Kind k) {
        return Make([k](const std::filesystem::path& at) { return hostile::make(k, at); });
    };
    auto text = [](std::string bytes) {
        // `bytes` is copied into the callable, which outlives this call. The stream is a
        // temporary, so the file is flushed and closed at the end of the statement, before the
        // library reads it.
        return Make([bytes](const std::filesystem::path& at) {
            std::ofstream(at, std::ios::binary) << bytes;
            return true;
        });
    };
    struct Case {
        const char* what;
        Make make;
        const char* reason; // nullptr: the file is a good one
    };
    // nested(n) is n lists inside one object, so n + 1 levels: kMaxDepth lists are one too many.
    // The last case adds an outer object, and 1 + 1 + (kMaxDepth - 2) is exactly kMaxDepth.
    const Case cases[] = {
        {"folder", kind(Kind::Folder), "is not a regular file"},
        {"pipe", kind(Kind::Pipe), "is not a regular file"},
        {"socket", kind(Kind::Socket), "is not a regular file"},
        {"device", kind(Kind::Device), "is not a regular file"},
        {"lists 50000 deep", text(hostile::nested(50000)), "nested deeper than"},
        {"one level too deep", text(hostile::nested(SaveFile::kMaxDepth)), "nested deeper than"},
        {"as deep as allowed", text(R"({"gem": 9, "x": )" + hostile::nested(SaveFile::kMaxDepth - 2) + "}"),
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set-aside files of the previous case must go, or the next one would not be numbered 1.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        world.log().Clear();
        writeGem(1);
        writeGem(2);
        // The two saves left 1 in the backup. Only the file itself makes way, so a load that gives
        // 1 has used the backup.
        std::filesystem::remove(folder / "AutoSave.es3");
        ASSERT_TRUE(c.make(folder / "AutoSave.es3"));

        SaveLibrary library(folder.path());
        // Its five seconds start here, so it is created right before the load. done() ends the
        // wait early and joins the thread.
        hostile::PipeWatchdog watchdog({folder / "AutoSave.es3"});
        const int gem = library.Load("gem", -1, "AutoSave.es3");
        EXPECT_FALSE(watchdog.done()) << "the load waited on the pipe";
        if (!c.reason) {
            EXPECT_EQ(gem, 9);
            EXPECT_FALSE(present("AutoSave.es3.corrupt-1"));
        } else {
            EXPECT_EQ(gem, 1);
            EXPECT_FALSE(present("AutoSave.es3"));
            EXPECT_TRUE(present("AutoSave.es3.corrupt-1"));
            EXPECT_TRUE(world.log().Contains("\"AutoSave.es3\" is unreadable", LogLevel::Error));
            EXPECT_TRUE(world.log().Contains(c.reason, LogLevel::Error));
        }

        // The game saves on as usual.
        library.Save("gem", 3, "AutoSave.es3");
        EXPECT_TRUE(library.Sync("AutoSave.es3"));
        EXPECT_EQ(loadGem(), 3);
    }
}

TEST_F(SaveHostileFileTest, ALeftoverInTheWayOfTheBackupOrTempFileIsSetAside) {
    for (const char* leftover : {"AutoSave.es3.bak", "AutoSave.es3.tmp"}) {
        for (const Kind kind : {Kind::Folder, Kind::Pipe, Kind::Socket, Kind::Device}) {
            SCOPED_TRACE(std::string(leftover) + " as a " + hostile::name(kind));
            std::filesystem::remove_all(folder.path());
            std::filesystem::create_directory(folder.path());
            world.log().Clear();
            // One save only, so there is no .bak yet and the name is free for hostile::make, which
            // fails on a name already taken.
            writeGem(1);
            ASSERT_TRUE(hostile::make(kind, folder / leftover));

            SaveLibrary library(folder.path());
            hostile::PipeWatchdog watchdog({folder / leftover});
            library.Save("gem", 2, "AutoSave.es3");
            EXPECT_TRUE(library.Sync("AutoSave.es3"));
            EXPECT_FALSE(watchdog.done()) << "the save waited on the pipe";

            EXPECT_EQ(loadGem(), 2);
            // Once the leftover is out of the way the usual backup is made in the same save, so
            // the first value is found here.
            EXPECT_EQ(loadGem("AutoSave.es3.bak"), 1);
            EXPECT_FALSE(present("AutoSave.es3.tmp"));
            EXPECT_TRUE(present(std::string(leftover) + ".corrupt-1"));
            // A warning and not an error, since the save itself goes through.
            EXPECT_TRUE(world.log().Contains(std::string("\"") + leftover + "\" is not a regular file",
                                             LogLevel::Warning));
        }
    }
}

TEST_F(SaveHostileFileTest, ARewriteIsNoLargerThanTheValuesItHolds) {
    // Kept values the game does not know, laid out as tightly as JSON allows, as deep as allowed.
    std::string list = "0";
    for (int i = 1; i < 20000; ++i)
        list += ",0";
    // The object around the lists is a level too, so this many lists reach the limit exactly.
    const int levels = SaveFile::kMaxDepth - 1;
    const std::string kept = "{\"kept\":" + std::string(levels, '[') + list + std::string(levels, ']') + "}";
    folder.write("AutoSave.es3", kept);

    SaveLibrary library(folder.path());
    library.Save("gem", 1, "AutoSave.es3");
    ASSERT_TRUE(library.Sync("AutoSave.es3"));
    EXPECT_EQ(loadGem(), 1);
    // The new key needs about 8 bytes, `"gem":1,`. A single space or line break per value would
    // add some 20000, and indenting at this depth far more.
    EXPECT_LE(folder.read("AutoSave.es3").size(), kept.size() + 16);
}

TEST_F(SaveHostileFileTest, AFileSizeLimitFailsTheWriteAndKeepsTheSave) {
    writeGem(1);
    // In a child, so the limit (and, unfixed, the signal) stays there.
    auto saveOverTheLimit = [this] {
        // Growing a file past this limit raises SIGXFSZ, which ends the process by default. The
        // exit code 0 expected below therefore also shows that the signal did not end the child.
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SaveLibrary library(folder.path());
        library.Save("gem", 2, "AutoSave.es3");
        // 20000 characters cannot fit under the 4096 byte limit, while the save of "gem" alone
        // would.
        library.Save("blob", std::string(20000, 'x'), "AutoSave.es3");
        // The results leave the child as its exit code, because a failed expectation there would
        // not be counted in the parent. The log read here is the child's own copy.
        const bool failed = !library.Sync("AutoSave.es3");
        const bool logged = world.log().Contains("\"AutoSave.es3\" was not written", LogLevel::Error);
        ::_exit(failed && logged ? 0 : 1);
    };
    EXPECT_EXIT(saveOverTheLimit(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(loadGem(), 1);
    EXPECT_FALSE(present("AutoSave.es3.tmp"));
}

} // namespace
