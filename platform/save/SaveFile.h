#pragma once

#include "platform/save/SaveSnapshot.h"
#include "platform/save/SaveWriter.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One key-value save file and its in-memory copy.
//
// The file is read on first use and then served from memory; changes stay in memory until Sync().
// A main file that cannot be read or parsed is renamed "<name>.corrupt-<n>" (never overwritten) and
// "<name>.bak", the previous good file, is loaded in its place. So is a file nested deeper than
// kMaxDepth levels. A backup or temp file in the way that is not a regular file (a folder, a pipe) is
// renamed the same way before a write.
//
// A scene's snapshot can also be written on a thread of the file's own (SyncInBackground); every
// other call first waits for that write to finish, so it sees the file as written.
class SaveFile {
public:
    using Json = nlohmann::ordered_json;

    // Objects and lists inside one another; our own saves use 7 levels.
    static constexpr int kMaxDepth = 16;

    explicit SaveFile(std::filesystem::path path);
    // Finishes a background write still going.
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string name() const { return path_.filename().string(); }

    // The stored value of `key`, or null when the file has no such key. Good until the next change
    // of the file, a background write's included.
    const Json* Find(std::string_view key);
    void Set(std::string_view key, Json value);
    // True when the key was there.
    bool Erase(std::string_view key);

    // True when the file is on disk or has keys not yet written.
    bool Exists();
    // Writes the in-memory copy when it changed since the last read or write. False on failure; the
    // copy then stays unwritten (and the file on disk as it was).
    bool Sync();
    // Puts `snapshot` into the in-memory copy (see SaveSnapshot::ApplyTo) and writes it out.
    bool Sync(const SaveSnapshot& snapshot);
    // The same on the file's writer thread: returns at once, `snapshot` getting spare buffers in
    // exchange. The log lines of the write are logged by the next ReportWrites() (or any other call).
    void SyncInBackground(SaveSnapshot& snapshot);
    // Waits for the writer thread to finish. False when its last write failed.
    bool WaitForWrites();
    // Logs the lines of background writes finished so far, on the calling (main) thread.
    void ReportWrites();
    // Deletes the file with its backup and temp file; the in-memory copy becomes empty.
    bool Remove();

    // The file's bytes as they are on disk, or nothing when there is no file.
    std::optional<std::string> ReadBytes();
    // Replaces the file with `bytes` (kept as they are, atomically, the old file as backup) and drops
    // the in-memory copy, so the next access reads the new content.
    bool WriteBytes(std::string_view bytes);
    std::optional<std::chrono::system_clock::time_point> lastWriteTime();

private:
    enum class Disk { Unknown, Missing, Good, Blocked };

    void settle();
    // A log line, or with `lines` one kept for the main thread.
    void note(SaveWriter::Lines* lines, LogLevel level, std::string text) const;
    bool writeOut(SaveWriter::Lines* lines);
    void ensureLoaded();
    bool loadBackup();
    bool setAside(const std::filesystem::path& file, std::string& asName);
    void setAsideLeftovers(SaveWriter::Lines* lines);
    bool parse(const std::string& bytes, Json& out, std::string& error) const;

    std::filesystem::path path_;
    Json values_ = Json::object();
    Disk disk_ = Disk::Unknown;
    bool dirty_ = false;
    SaveWriter::Lines lines_;
    // Last: it runs on the members above and stops before they go.
    std::unique_ptr<SaveWriter> writer_;
};

} // namespace engine
