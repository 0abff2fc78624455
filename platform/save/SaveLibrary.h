#pragma once

#include "platform/engine/World.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveValue.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The game's key-value save files, by name, in one folder of the user's data folder.
//
// Every call names a file ("AutoSave.es3"); calls without one use defaultFile. Loads and saves work on
// an in-memory copy of each file; Sync() writes a file out (atomically, keeping a backup). A value
// read back is type-checked: a wrong type (or one outside the caller's range) gives the default and a
// warning line.
class SaveLibrary : public WorldService {
public:
    static constexpr std::string_view defaultFile = "Default.es3";

    // The library of the running World (one per World, so a new World starts like a new run of the
    // game, with nothing cached), rooted at defaultFolder() until setFolder() moves it.
    static SaveLibrary& current();
    // "$XDG_DATA_HOME/cafe", or "~/.local/share/cafe" when that is not set.
    static std::filesystem::path defaultFolder();

    explicit SaveLibrary(std::filesystem::path folder = defaultFolder());

    const std::filesystem::path& folder() const { return folder_; }
    // Points the library at another folder; in-memory copies not yet synced are dropped.
    void setFolder(std::filesystem::path folder);
    std::filesystem::path pathOf(std::string_view file) const;

    bool KeyExists(std::string_view key, std::string_view file = defaultFile);

    // The stored value, or `fallback` when the key is missing or holds another type.
    template <SaveValueType T>
    T Load(std::string_view key, const T& fallback, std::string_view file = defaultFile);
    // As Load(), and a value outside [min, max] also gives `fallback`.
    template <typename T>
    requires std::same_as<T, int> || std::same_as<T, float>
        T LoadInRange(std::string_view key, const T& fallback, const T& min, const T& max,
                      std::string_view file = defaultFile);

    // Sets the value in memory; Sync() writes it out.
    template <SaveValueType T>
    void Save(std::string_view key, const T& value, std::string_view file = defaultFile);
    void DeleteKey(std::string_view key, std::string_view file = defaultFile);

    // True when the file is on disk or has values not yet synced.
    bool FileExists(std::string_view file = defaultFile);
    // Deletes the file from disk (with its backup) and from memory.
    bool DeleteFile(std::string_view file = defaultFile);
    // Writes the file out if it changed. False when the write failed.
    bool Sync(std::string_view file = defaultFile);

    // The file's bytes as on disk (what the cloud uploads); nothing when there is no file.
    std::optional<std::string> ReadBytes(std::string_view file = defaultFile);
    // Replaces the file on disk with `bytes` (a downloaded copy); the next load reads them.
    bool WriteBytes(std::string_view bytes, std::string_view file = defaultFile);
    std::optional<std::chrono::system_clock::time_point> lastWriteTime(std::string_view file = defaultFile);

    // Logs the lines of background writes (SceneSaver::SaveAllInBackground) finished so far; the game
    // calls it every frame.
    void ReportWrites();
    // Waits for every background write to finish (before a quit, in tests); their lines come with the
    // next ReportWrites(). False when one failed.
    bool WaitForWrites();

    // The cached file itself (nullptr for a name that is not a plain file name).
    SaveFile* Open(std::string_view file);

private:
    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<SaveFile>, std::less<>> files_;
};

} // namespace engine
