/*
 * Checks the order of the system calls behind AtomicFile::Write and what is left in the folder
 * when one of them fails. NotedCalls is installed through AtomicFile::UseCalls, notes a call as
 * text and then forwards it to the base class, so files in the temp folder really change. The
 * tests install it just around the write they look at, then compare the noted strings and the
 * folder's content. UseCalls is static, so the pointer has to be taken out again before the
 * recorder is destroyed.
 */
#include "platform/Save.h"
#include "platform/TempFolder.h"

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using engine::AtomicFile;

namespace {

// The system's calls, noted by the name of the file each one is about; `failing` makes the call of
// that name fail with EIO instead.
class NotedCalls : public AtomicFile::Calls {
public:
    explicit NotedCalls(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::vector<std::string> calls;
    std::string failing;

    int open(const char* path, int flags, mode_t mode) override {
        if (!note("open " + nameOf(path))) return -1;
        const int fd = Calls::open(path, flags, mode);
        // The system reuses descriptor numbers, so a later open overwrites the entry and the calls
        // on that number are noted under the newest file.
        names_[fd] = nameOf(path);
        return fd;
    }
    ssize_t write(int fd, const void* data, size_t size) override {
        return note("write " + names_[fd]) ? Calls::write(fd, data, size) : -1;
    }
    int fsync(int fd) override { return note("fsync " + names_[fd]) ? Calls::fsync(fd) : -1; }
    int close(int fd) override {
        // The descriptor is really closed even when this call is set to fail, so a simulated
        // failure leaks nothing. Noting it afterwards also leaves errno at EIO for the caller.
        const int result = Calls::close(fd);
        return note("close " + names_[fd]) ? result : -1;
    }
    int rename(const char* from, const char* to) override {
        return note("rename " + nameOf(from) + " " + nameOf(to)) ? Calls::rename(from, to) : -1;
    }
    int unlink(const char* path) override {
        return note("unlink " + nameOf(path)) ? Calls::unlink(path) : -1;
    }

    // Where `call` comes in the list; the list's size when it is not there.
    size_t at(const std::string& call) const {
        return static_cast<size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
    }

private:
    bool note(std::string call) {
        // Compared before the move on the next line empties `call`. errno is set after push_back,
        // so an allocation there cannot overwrite it.
        const bool fails = call == failing;
        calls.push_back(std::move(call));
        if (fails) errno = EIO;
        return !fails;
    }
    std::string nameOf(const char* path) const {
        return std::filesystem::path(path) == folder_ ? "folder"
                                                      : std::filesystem::path(path).filename().string();
    }

    std::filesystem::path folder_;
    std::map<int, std::string> names_;
};

class AtomicFileTest : public ::testing::Test {
protected:
    // Runs before `noted` is destroyed, and also when an ASSERT left the test with the recorder
    // still installed.
    void TearDown() override { AtomicFile::UseCalls(nullptr); }
    bool write(const std::string& bytes, std::string& error) {
        return AtomicFile::Write(folder / "AutoSave.es3", bytes, true, error);
    }

    TempFolder folder;
    NotedCalls noted{folder.path()};
};

TEST_F(AtomicFileTest, TheNewFileReachesTheDiskBeforeItReplacesTheOldAndTheFolderAfter) {
    std::string error;
    // The first pass finds no older file and the second one does, so the backup rename is expected
    // only in the second.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first write" : "over an older file");
        noted.calls.clear();
        AtomicFile::UseCalls(&noted);
        ASSERT_TRUE(write(first ? "old" : "new", error)) << error;
        AtomicFile::UseCalls(nullptr);

        const std::pair<const char*, const char*> order[] = {
            {"write AutoSave.es3.tmp", "fsync AutoSave.es3.tmp"},
            {"fsync AutoSave.es3.tmp", "rename AutoSave.es3.tmp AutoSave.es3"},
            {"rename AutoSave.es3.tmp AutoSave.es3", "fsync folder"},
        };
        for (const auto& [before, after] : order) {
            EXPECT_LT(noted.at(before), noted.at(after)) << before << " comes before " << after;
            // Needed beside the check above: a call that was not made has the list's size as its
            // place, so it would pass as coming after anything.
            EXPECT_LT(noted.at(after), noted.calls.size()) << after << " is made";
        }
        if (!first) {
            EXPECT_LT(noted.at("rename AutoSave.es3 AutoSave.es3.bak"), noted.at("fsync folder"));
        }
    }
    EXPECT_EQ(folder.read("AutoSave.es3"), "new");
    EXPECT_EQ(folder.read("AutoSave.es3.bak"), "old");
}

TEST_F(AtomicFileTest, AFailedStepLeavesThePreviousFileInPlace) {
    struct Case {
        const char* failing;
        const char* error;
    };
    const Case cases[] = {
        {"write AutoSave.es3.tmp", "cannot write 'AutoSave.es3.tmp'"},
        {"fsync AutoSave.es3.tmp", "cannot write 'AutoSave.es3.tmp'"},
        {"close AutoSave.es3.tmp", "cannot close 'AutoSave.es3.tmp'"},
        {"rename AutoSave.es3 AutoSave.es3.bak", "cannot keep a backup of 'AutoSave.es3'"},
        {"rename AutoSave.es3.tmp AutoSave.es3", "cannot replace 'AutoSave.es3'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        std::string error;
        // Runs on the real calls and puts "previous" back for this case, whatever the case before
        // it left.
        ASSERT_TRUE(write("previous", error));
        // The whole text has to match, so failing the rename to the .bak name lets the other
        // rename through, and the other way round.
        noted.failing = c.failing;
        AtomicFile::UseCalls(&noted);
        EXPECT_FALSE(write("next", error));
        AtomicFile::UseCalls(nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // In the last case the old file has already been moved to its .bak name when the
        // replacement fails, so the write has to bring it back to pass here.
        EXPECT_EQ(folder.read("AutoSave.es3"), "previous");
        EXPECT_FALSE(folder.has("AutoSave.es3.tmp"));
    }
}

} // namespace
