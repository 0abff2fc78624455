#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace engine {

// Whole-file reads and crash-safe whole-file writes.
//
// Write() puts the bytes in "<target>.tmp" in the same folder, flushes and fsyncs it, optionally moves
// the current target to "<target>.bak", renames the temp file over the target and fsyncs the folder.
// At every moment the folder holds either the old file or the new one (or, between the two renames,
// the old one as the backup only), never a half-written target.
class AtomicFile {
public:
    enum class ReadStatus { Ok, Missing, Failed };

    // Where a test can cut a write short, as a crash there would.
    enum class Stage { None, HalfTempWritten, TempWritten, BackupMoved };

    static std::filesystem::path tempPath(const std::filesystem::path& target);
    static std::filesystem::path backupPath(const std::filesystem::path& target);

    // Reads the whole file into `out`. On Failed, `error` says why; anything but a regular file (a
    // folder, a pipe, a device) fails without blocking.
    static ReadStatus Read(const std::filesystem::path& path, std::string& out, std::string& error);

    // Replaces `target` with `bytes`. With `keepBackup` the current target (if any) becomes
    // "<target>.bak". Returns false with `error` set when the target could not be replaced; the old
    // target is then still in place (or as the backup). The first write makes the process ignore
    // SIGXFSZ, so a file-size limit fails the write instead of killing the game.
    static bool Write(const std::filesystem::path& target, std::string_view bytes, bool keepBackup,
                      std::string& error);

    // The system calls a write makes, one by one, so a test can watch their order or make one fail.
    class Calls {
    public:
        virtual ~Calls() = default;
        virtual int open(const char* path, int flags, mode_t mode);
        virtual ssize_t write(int fd, const void* data, size_t size);
        virtual int fsync(int fd);
        virtual int close(int fd);
        virtual int rename(const char* from, const char* to);
        virtual int unlink(const char* path);
    };
    // Test hook: later writes make their calls through `calls` (nullptr: the system's own).
    static void UseCalls(Calls* calls);

    // Test hook: every later write stops at `stage` and returns false without cleaning up, leaving the
    // folder as a crash at that point would. Stage::None turns it off.
    static void InterruptWritesAt(Stage stage);
};

} // namespace engine
