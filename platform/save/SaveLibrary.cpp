/*
 * Maps file names to SaveFile objects and forwards each call to the right one. Open() is the
 * single way in: it checks the name, creates the object on first use and returns the same one
 * afterwards. Typed values pass through SaveValue on their way to and from JSON. When Open()
 * returns null, the callers give back the fallback, false or nothing, or drop the change, and the
 * error has already been logged.
 */
#include "platform/save/SaveLibrary.h"

#include "platform/engine/Debug.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

// The name must be a single path component, so that the joined path stays directly inside the
// folder: "AutoSave.es3" passes, "a/b" and ".." do not. A NUL is refused because system calls
// would end the path there.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::filesystem::path homeFolder() {
    // An empty HOME counts as unset, and the user database is asked next. The current folder is
    // the last resort.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

} // namespace

SaveLibrary& SaveLibrary::current() {
    if (World::exists()) return World::current().Service<SaveLibrary>();
    // Built at the first call made with no World and kept until the program ends; it shares no
    // cached files with a World's library.
    static SaveLibrary outsideWorld;
    return outsideWorld;
}

std::filesystem::path SaveLibrary::defaultFolder() {
    // The XDG rules ignore a relative value.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "cafe";
    // With HOME=/home/u this gives /home/u/.local/share/cafe.
    return homeFolder() / ".local" / "share" / "cafe";
}

SaveLibrary::SaveLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

void SaveLibrary::setFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    // Destroying the files waits for their background writes, which still go to the old folder
    // because each SaveFile holds its full path. Pointers from Open() are invalid afterwards.
    files_.clear();
}

std::filesystem::path SaveLibrary::pathOf(std::string_view file) const {
    return folder_ / file;
}

SaveFile* SaveLibrary::Open(std::string_view file) {
    // Names in the map have passed the check below, so the lookup can come first.
    if (const auto it = files_.find(file); it != files_.end()) return it->second.get();
    if (!isPlainFileName(file)) {
        Debug::LogError("Save: \"{}\" is not a usable file name", file);
        return nullptr;
    }
    auto saveFile = std::make_unique<SaveFile>(pathOf(file));
    // Taken before the move into the map. The pointer stays good as more files are added, since
    // the map owns the object through a unique_ptr. Nothing is read from disk yet.
    SaveFile* raw = saveFile.get();
    files_.emplace(std::string(file), std::move(saveFile));
    return raw;
}

bool SaveLibrary::KeyExists(std::string_view key, std::string_view file) {
    SaveFile* f = Open(file);
    return f && f->Find(key);
}

template <SaveValueType T>
T SaveLibrary::Load(std::string_view key, const T& fallback, std::string_view file) {
    T value = fallback;
    SaveFile* f = Open(file);
    if (!f) return value;
    if (const SaveFile::Json* json = f->Find(key)) SaveValue::DecodeOrWarn(*json, value, key, file);
    return value;
}

template <typename T>
requires std::same_as<T, int> || std::same_as<T, float> T SaveLibrary::LoadInRange(std::string_view key,
                                                                                   const T& fallback,
                                                                                   const T& min, const T& max,
                                                                                   std::string_view file) {
    T value = fallback;
    SaveFile* f = Open(file);
    if (!f) return value;
    const SaveFile::Json* json = f->Find(key);
    if (!json || !SaveValue::DecodeOrWarn(*json, value, key, file)) return fallback;
    // Both limits are included: with 0 and 1, a stored 1 is returned and a stored 2 gives the
    // fallback. The fallback itself is not checked against the range.
    if (value >= min && value <= max) return value;
    Debug::LogWarning("Save: \"{}\" in \"{}\" is outside {}..{}; the default is kept", key, file, min, max);
    return fallback;
}

template <SaveValueType T>
void SaveLibrary::Save(std::string_view key, const T& value, std::string_view file) {
    // Only the in-memory copy changes, and the file is marked as needing a write.
    if (SaveFile* f = Open(file)) f->Set(key, SaveValue::Encode(value));
}

void SaveLibrary::DeleteKey(std::string_view key, std::string_view file) {
    if (SaveFile* f = Open(file)) f->Erase(key);
}

bool SaveLibrary::FileExists(std::string_view file) {
    SaveFile* f = Open(file);
    return f && f->Exists();
}

bool SaveLibrary::DeleteFile(std::string_view file) {
    SaveFile* f = Open(file);
    return f && f->Remove();
}

bool SaveLibrary::Sync(std::string_view file) {
    SaveFile* f = Open(file);
    return f && f->Sync();
}

std::optional<std::string> SaveLibrary::ReadBytes(std::string_view file) {
    SaveFile* f = Open(file);
    return f ? f->ReadBytes() : std::nullopt;
}

bool SaveLibrary::WriteBytes(std::string_view bytes, std::string_view file) {
    SaveFile* f = Open(file);
    return f && f->WriteBytes(bytes);
}

std::optional<std::chrono::system_clock::time_point> SaveLibrary::lastWriteTime(std::string_view file) {
    SaveFile* f = Open(file);
    return f ? f->lastWriteTime() : std::nullopt;
}

void SaveLibrary::ReportWrites() {
    for (auto& [name, file] : files_)
        file->ReportWrites();
}

bool SaveLibrary::WaitForWrites() {
    bool written = true;
    for (auto& [name, file] : files_)
        written = file->WaitForWrites() && written;
    return written;
}

// The template bodies are in this .cpp, so other sources can link only against the types
// instantiated here. A new value type needs its own line in this list.
#define ENGINE_SAVE_LIBRARY_TYPE(T)                                                                          \
    template T SaveLibrary::Load<T>(std::string_view, const T&, std::string_view);                           \
    template void SaveLibrary::Save<T>(std::string_view, const T&, std::string_view);
ENGINE_SAVE_LIBRARY_TYPE(bool)
ENGINE_SAVE_LIBRARY_TYPE(int)
ENGINE_SAVE_LIBRARY_TYPE(float)
ENGINE_SAVE_LIBRARY_TYPE(std::string)
ENGINE_SAVE_LIBRARY_TYPE(std::vector<bool>)
ENGINE_SAVE_LIBRARY_TYPE(glm::vec3)
ENGINE_SAVE_LIBRARY_TYPE(glm::quat)
#undef ENGINE_SAVE_LIBRARY_TYPE
template int SaveLibrary::LoadInRange<int>(std::string_view, const int&, const int&, const int&,
                                           std::string_view);
template float SaveLibrary::LoadInRange<float>(std::string_view, const float&, const float&, const float&,
                                               std::string_view);

} // namespace engine
