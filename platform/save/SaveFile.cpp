/*
 * Keeps a JSON object in memory for one path and moves it to and from disk through AtomicFile.
 * Public calls that touch the values or the disk first run settle(), which waits for the writer
 * thread and logs its lines, and most then run ensureLoaded(), which reads the disk only while
 * disk_ is Unknown. Changes set dirty_, and writeOut() clears it once the bytes are written. disk_
 * also decides what a write may do: after an unreadable file could not be renamed it is Blocked,
 * and writes are refused. The writer thread shares values_, dirty_ and disk_ without a lock, so
 * waiting before touching them is what keeps the two threads apart.
 */
#include "platform/save/SaveFile.h"

#include "platform/engine/Debug.h"
#include "platform/save/AtomicFile.h"

#include <sys/stat.h>
#include <system_error>

namespace engine {

namespace {

// Lines are kept as level and text so that they can be logged later on another thread; this turns
// one back into the log call for its level.
void post(const LogLine& line) {
    switch (line.level) {
    case LogLevel::Info:
        Debug::Log(line.text);
        break;
    case LogLevel::Warning:
        Debug::LogWarning(line.text);
        break;
    case LogLevel::Error:
        Debug::LogError(line.text);
        break;
    }
}

} // namespace

SaveFile::SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

SaveFile::~SaveFile() {
    // Whatever is still waiting is written before the file goes.
    if (writer_) {
        // Settling first also logs the last lines of the writer, which would be lost with it.
        settle();
        writer_.reset();
    }
}

const SaveFile::Json* SaveFile::Find(std::string_view key) {
    settle();
    ensureLoaded();
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

void SaveFile::Set(std::string_view key, Json value) {
    settle();
    ensureLoaded();
    values_[std::string(key)] = std::move(value);
    dirty_ = true;
}

bool SaveFile::Erase(std::string_view key) {
    settle();
    ensureLoaded();
    const auto it = values_.find(key);
    // Erasing an absent key leaves dirty_ alone, so it does not cause a rewrite at the next
    // Sync().
    if (it == values_.end()) return false;
    values_.erase(it);
    dirty_ = true;
    return true;
}

bool SaveFile::Exists() {
    settle();
    ensureLoaded();
    // The last test covers a backup loaded in place of a missing main file: disk_ is Missing and
    // nothing is dirty, yet there are values to read. Blocked counts because a file is there, even
    // if unreadable.
    return disk_ == Disk::Good || disk_ == Disk::Blocked || dirty_ || !values_.empty();
}

bool SaveFile::Sync() {
    settle();
    ensureLoaded();
    if (!dirty_) return true;
    return writeOut(nullptr);
}

bool SaveFile::Sync(const SaveSnapshot& snapshot) {
    settle();
    ensureLoaded();
    snapshot.ApplyTo(values_);
    // Set before the write, so that after a failure a later Sync() tries again.
    dirty_ = true;
    return writeOut(nullptr);
}

void SaveFile::SyncInBackground(SaveSnapshot& snapshot) {
    if (!writer_) {
        // Created on the first background write and kept for later ones. The job holds `this`,
        // which stays valid because a SaveFile cannot be copied or moved and its destructor stops
        // the writer.
        writer_ = std::make_unique<SaveWriter>([this](const SaveSnapshot& s, SaveWriter::Lines& lines) {
            // The main thread keeps off the values while the writer has work (every other call
            // waits for it first).
            s.ApplyTo(values_);
            dirty_ = true;
            return writeOut(&lines);
        });
    }
    // With the writer busy the values are loaded already: its work was handed over after a load.
    if (!writer_->busy()) {
        // Loading happens here and not in the job because ensureLoaded() logs directly, while the
        // job must collect its lines in a list.
        settle();
        ensureLoaded();
    }
    writer_->Submit(snapshot);
}

bool SaveFile::WaitForWrites() {
    return writer_ ? writer_->Wait() : true;
}

void SaveFile::ReportWrites() {
    // Takes only what is ready and does not wait; settle() calls it after waiting to get
    // everything.
    if (!writer_ || !writer_->TakeLines(lines_)) return;
    for (const LogLine& line : lines_)
        post(line);
    lines_.clear();
}

void SaveFile::settle() {
    if (!writer_) return;
    // Wait first, then report: the other way round, lines added by the write still running would
    // be left behind.
    WaitForWrites();
    ReportWrites();
}

void SaveFile::note(SaveWriter::Lines* lines, LogLevel level, std::string text) const {
    if (lines)
        lines->push_back({level, std::move(text)});
    else
        post({level, std::move(text)});
}

bool SaveFile::writeOut(SaveWriter::Lines* lines) {
    // The values may have come from the backup, or be empty, while the unreadable main file still
    // holds the only copy of its content, so it is not overwritten.
    if (disk_ == Disk::Blocked) {
        note(lines, LogLevel::Error,
             fmt::format("Save file \"{}\" was not written: the unreadable file on disk is kept", name()));
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    setAsideLeftovers(lines);
    std::string error;
    // Compact, so a rewrite is never much larger than the values themselves, however the file it
    // was read from was laid out. Replacing invalid UTF-8 keeps dump() from throwing on a string
    // that came in as raw bytes.
    const std::string bytes = values_.dump(-1, ' ', false, Json::error_handler_t::replace);
    // The flag is true only if the main file was parsed or written by this object. After a missing
    // or set-aside file it is false, even when the backup supplied the values.
    if (!AtomicFile::Write(path_, bytes, disk_ == Disk::Good, error)) {
        note(lines, LogLevel::Error, fmt::format("Save file \"{}\" was not written: {}", name(), error));
        return false;
    }
    disk_ = Disk::Good;
    dirty_ = false;
    return true;
}

bool SaveFile::Remove() {
    settle();
    std::error_code ec;
    bool ok = true;
    // Removing a file that does not exist sets no error, so an absent backup or temp file does not
    // count as a failure. The loop goes on after an error to delete what it can.
    for (const auto& file : {path_, AtomicFile::backupPath(path_), AtomicFile::tempPath(path_)}) {
        std::filesystem::remove(file, ec);
        if (ec) {
            Debug::LogError("Save file \"{}\" could not be deleted: {}", file.filename().string(),
                            ec.message());
            ok = false;
        }
    }
    values_ = Json::object();
    dirty_ = false;
    // Unknown after a failure makes the next access look at the disk again, since some of the
    // files may still be there.
    disk_ = ok ? Disk::Missing : Disk::Unknown;
    return ok;
}

std::optional<std::string> SaveFile::ReadBytes() {
    settle();
    // Read from disk and not from values_, so changes not yet synced are not in the result.
    std::string bytes;
    std::string error;
    switch (AtomicFile::Read(path_, bytes, error)) {
    case AtomicFile::ReadStatus::Ok:
        return bytes;
    case AtomicFile::ReadStatus::Missing:
        return std::nullopt;
    case AtomicFile::ReadStatus::Failed:
        break;
    }
    Debug::LogError("Save file \"{}\" could not be read: {}", name(), error);
    return std::nullopt;
}

bool SaveFile::WriteBytes(std::string_view bytes) {
    settle();
    // Loading first finds out whether the present file is readable; an unreadable one is renamed
    // or blocks the write instead of being replaced.
    ensureLoaded();
    if (disk_ == Disk::Blocked) {
        Debug::LogError("Save file \"{}\" was not replaced: the unreadable file on disk is kept", name());
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    setAsideLeftovers(nullptr);
    std::string error;
    if (!AtomicFile::Write(path_, bytes, disk_ == Disk::Good, error)) {
        Debug::LogError("Save file \"{}\" was not replaced: {}", name(), error);
        return false;
    }
    values_ = Json::object();
    dirty_ = false;
    // The new bytes are not parsed here. The next access loads them and handles them like any
    // other file, so content that does not parse is set aside then.
    disk_ = Disk::Unknown;
    return true;
}

std::optional<std::chrono::system_clock::time_point> SaveFile::lastWriteTime() {
    settle();
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) return std::nullopt;
    const auto since = std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

void SaveFile::ensureLoaded() {
    if (disk_ != Disk::Unknown) return;
    values_ = Json::object();
    dirty_ = false;

    std::string bytes;
    std::string error;
    switch (AtomicFile::Read(path_, bytes, error)) {
    case AtomicFile::ReadStatus::Missing:
        disk_ = Disk::Missing;
        // Only a write cut off between its two renames leaves the backup without the main file.
        if (loadBackup()) Debug::LogWarning("Save file \"{}\" was missing; its backup was loaded", name());
        return;
    case AtomicFile::ReadStatus::Ok:
        // parse() assigns values_ only on success, so after a failure it is still the empty object
        // set above.
        if (parse(bytes, values_, error)) {
            disk_ = Disk::Good;
            return;
        }
        break;
    case AtomicFile::ReadStatus::Failed:
        break;
    }

    std::string asName;
    // Reached by both a failed read and a failed parse, with `error` holding the reason. The
    // rename must come before any later write, which would otherwise replace the file.
    if (!setAside(path_, asName)) {
        disk_ = Disk::Blocked;
        Debug::LogError("Save file \"{}\" is unreadable ({}) and could not be moved aside; it will not be "
                        "written",
                        name(), error);
        loadBackup();
        return;
    }
    // The main path is free again after the rename, so writing is allowed.
    disk_ = Disk::Missing;
    if (loadBackup())
        Debug::LogError("Save file \"{}\" is unreadable ({}); moved aside as \"{}\", its backup was loaded",
                        name(), error, asName);
    else
        Debug::LogError("Save file \"{}\" is unreadable ({}); moved aside as \"{}\", no backup to load",
                        name(), error, asName);
}

bool SaveFile::loadBackup() {
    const std::filesystem::path backup = AtomicFile::backupPath(path_);
    std::string bytes;
    std::string error;
    const AtomicFile::ReadStatus status = AtomicFile::Read(backup, bytes, error);
    if (status == AtomicFile::ReadStatus::Missing) return false;
    Json parsed;
    // Parsed into a local value, so a bad backup leaves values_ empty.
    if (status == AtomicFile::ReadStatus::Ok && parse(bytes, parsed, error)) {
        values_ = std::move(parsed);
        return true;
    }
    // A bad backup is set aside too, so a later write cannot rotate over it.
    std::string asName;
    if (setAside(backup, asName))
        Debug::LogError("Backup \"{}\" is unreadable; moved aside as \"{}\"", backup.filename().string(),
                        asName);
    else
        Debug::LogError("Backup \"{}\" is unreadable", backup.filename().string());
    return false;
}

bool SaveFile::setAside(const std::filesystem::path& file, std::string& asName) {
    std::error_code ec;
    // Takes the first free number: with ".corrupt-1" present the file becomes ".corrupt-2". The
    // check is needed because a POSIX rename replaces an existing target. A name that cannot be
    // checked is skipped as if taken.
    for (int n = 1; n <= 9999; ++n) {
        std::filesystem::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec) || ec) continue;
        std::filesystem::rename(file, aside, ec);
        if (ec) return false;
        asName = aside.filename().string();
        return true;
    }
    return false;
}

void SaveFile::setAsideLeftovers(SaveWriter::Lines* lines) {
    for (const std::filesystem::path& file : {AtomicFile::backupPath(path_), AtomicFile::tempPath(path_)}) {
        struct stat st {};
        // lstat() does not follow links, so a symbolic link is moved aside too, even one to a
        // regular file. An absent file is skipped.
        if (::lstat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) continue;
        std::string asName;
        if (setAside(file, asName))
            note(lines, LogLevel::Warning,
                 fmt::format("Save file \"{}\": \"{}\" is not a regular file; moved aside as \"{}\"", name(),
                             file.filename().string(), asName));
    }
}

bool SaveFile::parse(const std::string& bytes, Json& out, std::string& error) const {
    // Copying and writing a value recurse once per level: a file nested deeper than any save of ours
    // would overflow the stack at the next save.
    bool tooDeep = false;
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        if (event != Json::parse_event_t::object_start && event != Json::parse_event_t::array_start)
            return !tooDeep;
        // The outermost object has depth 0, so with a limit of 16 depths 0 to 15 pass and the 17th
        // level sets the flag. From then on every event returns false, and nothing more is kept.
        if (depth >= kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    Json parsed = Json::parse(bytes, limitDepth, false);
    // Tested before the result, because the callback's refusals can also leave a discarded value,
    // which would give the less exact message below.
    if (tooDeep) {
        error = fmt::format("nested deeper than {} levels", kMaxDepth);
        return false;
    }
    if (parsed.is_discarded() || !parsed.is_object()) {
        error = "not a valid save file";
        return false;
    }
    out = std::move(parsed);
    return true;
}

} // namespace engine
