/*
 * Reads whole files and replaces them in a way that survives a crash. A write goes to a temp file
 * beside the target, which takes the target's name only once its bytes are on disk; up to then a
 * failure leaves the old content under its own name or as the backup. Write's changes to the disk
 * go through a replaceable Calls object, so tests can observe or fail them, while Read uses the
 * system directly. The hooks are process-wide and affect later writes to any target.
 */
#include "platform/save/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::atomic<AtomicFile::Stage> interruptStage = AtomicFile::Stage::None;

AtomicFile::Calls systemCalls;
// Holds a plain pointer and owns nothing, so an object given to UseCalls must outlive the writes
// made through it.
std::atomic<AtomicFile::Calls*> usedCalls = &systemCalls;

AtomicFile::Calls& calls() {
    return *usedCalls.load(std::memory_order_acquire);
}

std::string describeErrno(std::string_view what, const std::filesystem::path& path) {
    std::string text(what);
    text += " '";
    text += path.filename().string();
    text += "': ";
    text += std::strerror(errno);
    return text;
}

// One write may take fewer bytes than asked: of 10 it may take 6, and the loop then sends the last
// 4. A signal that interrupts the call just repeats it. Empty input succeeds without a call.
bool writeAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = calls().write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the renames themselves durable; without it a power cut can bring back the old directory entry.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = calls().open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    // Failures here are not reported, since the new file is already in place by then.
    if (fd < 0) return;
    calls().fsync(fd);
    calls().close(fd);
}

} // namespace

int AtomicFile::Calls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t AtomicFile::Calls::write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}
int AtomicFile::Calls::fsync(int fd) {
    return ::fsync(fd);
}
int AtomicFile::Calls::close(int fd) {
    return ::close(fd);
}
int AtomicFile::Calls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}
int AtomicFile::Calls::unlink(const char* path) {
    return ::unlink(path);
}

// Adds to the full name instead of swapping the extension, so "a.dat" gives "a.dat.tmp". Staying
// in the same folder keeps the rename within one file system, which rename needs.
std::filesystem::path AtomicFile::tempPath(const std::filesystem::path& target) {
    std::filesystem::path p = target;
    p += ".tmp";
    return p;
}

std::filesystem::path AtomicFile::backupPath(const std::filesystem::path& target) {
    std::filesystem::path p = target;
    p += ".bak";
    return p;
}

// Missing leaves the error text untouched, so callers should look at it only on Failed. Except on
// Ok, out ends up empty.
AtomicFile::ReadStatus AtomicFile::Read(const std::filesystem::path& path, std::string& out,
                                        std::string& error) {
    out.clear();
    const auto notRegular = [&] {
        error = "'" + path.filename().string() + "' is not a regular file";
        return ReadStatus::Failed;
    };
    // Looked at before opening: opening a pipe blocks until someone writes to it, and opening a
    // device can do things of its own.
    struct stat st {};
    // A failed stat is passed over here; the open below meets the problem and reports it.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return notRegular();
    // Non-blocking in case it became a pipe since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = describeErrno("cannot open", path);
        return ReadStatus::Failed;
    }
    // Checks the opened file itself, as the path may have come to name something else since the
    // first look.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegular();
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The size is just a hint to save reallocations. The loop reads until the end of the file, so
    // one that grew meanwhile is still read on.
    if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = describeErrno("cannot read", path);
            ::close(fd);
            out.clear();
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes, bool keepBackup,
                       std::string& error) {
    // A file-size limit would kill the game in the middle of the write; ignored, the write fails
    // with EFBIG and the old file stays.
    static const bool fileSizeSignalIgnored = [] {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        return ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
    }();
    (void)fileSizeSignalIgnored;

    // The name is fixed, so a temp file left by an interrupted write is truncated and reused by
    // the next. Writes to one target must run one at a time, as they share it.
    const std::filesystem::path temp = tempPath(target);
    const std::filesystem::path backup = backupPath(target);

    // A pipe or a link left in the temp file's place must neither block the write nor send the bytes
    // elsewhere.
    const int fd =
        calls().open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = describeErrno("cannot create", temp);
        return false;
    }
    if (struct stat st{}; ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        calls().close(fd);
        error = "'" + temp.filename().string() + "' is not a regular file";
        return false;
    }
    if (interruptStage == Stage::HalfTempWritten) {
        writeAll(fd, bytes.substr(0, bytes.size() / 2));
        calls().close(fd);
        error = "interrupted";
        return false;
    }
    // The fsync has to come before the rename; otherwise a power cut could leave the target's name
    // on a file whose bytes never reached the disk.
    if (!writeAll(fd, bytes) || calls().fsync(fd) != 0) {
        // The message is built first because close and unlink may overwrite errno.
        error = describeErrno("cannot write", temp);
        calls().close(fd);
        calls().unlink(temp.c_str());
        return false;
    }
    if (calls().close(fd) != 0) {
        error = describeErrno("cannot close", temp);
        calls().unlink(temp.c_str());
        return false;
    }
    if (interruptStage == Stage::TempWritten) {
        error = "interrupted";
        return false;
    }

    bool backupMoved = false;
    if (keepBackup) {
        // Replaces any earlier backup, so one generation is kept. ENOENT means there is no target
        // yet, as on a first save, and the write goes on without a backup.
        if (calls().rename(target.c_str(), backup.c_str()) == 0) {
            backupMoved = true;
        } else if (errno != ENOENT) {
            error = describeErrno("cannot keep a backup of", target);
            calls().unlink(temp.c_str());
            return false;
        }
    }
    // Stops here even when no backup was asked for or made.
    if (interruptStage == Stage::BackupMoved) {
        error = "interrupted";
        return false;
    }

    if (calls().rename(temp.c_str(), target.c_str()) != 0) {
        error = describeErrno("cannot replace", target);
        // Puts the old file back under its own name. The backup it had replaced is already gone.
        if (backupMoved) calls().rename(backup.c_str(), target.c_str());
        calls().unlink(temp.c_str());
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

void AtomicFile::InterruptWritesAt(Stage stage) {
    interruptStage = stage;
}

// The release store pairs with the acquire load in calls(), so a thread that sees the new pointer
// also sees the object fully set up.
void AtomicFile::UseCalls(Calls* calls) {
    usedCalls.store(calls ? calls : &systemCalls, std::memory_order_release);
}

} // namespace engine
