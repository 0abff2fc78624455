/*
 * Turns a JSON file into a Settings object and keeps one such object for the whole process. Tables
 * tie each section and key to a member of Settings, and Load walks them over the parsed file, so a
 * value that is absent or of the wrong type leaves the member's initialiser in force. current()
 * loads on first use from path(), which itself falls back to defaultPath(). setPath() replaces the
 * path and drops the loaded object, so the next current() reads again.
 */
#include "platform/settings/Settings.h"

#include "platform/device/Device.h"
#include "platform/engine/Debug.h"
#include "platform/save/AtomicFile.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

// A table row: the pointer to member lets one loop fill every string field, so a new string
// setting in a known section needs just a field in the class and a row below.
struct StringSetting {
    const char* section;
    const char* key;
    std::string Settings::*field;
};

struct BoolSetting {
    const char* section;
    const char* key;
    bool Settings::*field;
};

struct NumberSetting {
    const char* section;
    const char* key;
    float Settings::*field;
};

// Used only to warn about a section that is not an object. findSetting treats such a section as
// absent without a word, so one left out of this list would be ignored silently.
constexpr const char* sections[] = {"cloud", "adverts", "links", "save"};

constexpr StringSetting stringSettings[] = {
    {"cloud", "host", &Settings::cloudHost},
    {"cloud", "apiKey", &Settings::cloudApiKey},
    {"adverts", "rewardedUnitId", &Settings::advertUnitId},
    {"adverts", "rewardedTestUnitId", &Settings::advertTestUnitId},
    {"links", "store", &Settings::storeUrl},
    {"links", "youtube", &Settings::youtubeUrl},
    {"links", "tiktok", &Settings::tiktokUrl},
    {"links", "instagram", &Settings::instagramUrl},
    {"links", "supportMail", &Settings::supportMail},
};

constexpr BoolSetting boolSettings[] = {
    {"adverts", "testMode", &Settings::advertTestMode},
    {"adverts", "failCanShow", &Settings::advertFailCanShow},
    {"adverts", "failToOpen", &Settings::advertFailToOpen},
    {"save", "repeat", &Settings::saveRepeat},
    {"save", "saveOnQuit", &Settings::saveOnQuit},
};

constexpr NumberSetting numberSettings[] = {
    {"adverts", "fillRate", &Settings::advertFillRate},
    {"adverts", "loadDelay", &Settings::advertLoadDelay},
    {"adverts", "rewardSeconds", &Settings::advertRewardSeconds},
};

// The result points into root and holds only while root lives unchanged. A missing section, a
// section that is not an object and a missing key all give null; a key set to JSON null is found,
// so the loader reports it as a wrong type.
const nlohmann::json* findSetting(const nlohmann::json& root, const char* section, const char* key) {
    const auto s = root.find(section);
    if (s == root.end() || !s->is_object()) return nullptr;
    const auto k = s->find(key);
    return k == s->end() ? nullptr : &*k;
}

// An unset or empty HOME falls back to the user database, and failing that to the working
// directory.
std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

// Empty until path() fills in the default or setPath() names a file. Being a local static, it is
// built on first use, whatever order the statics of other files are built in.
std::optional<std::filesystem::path>& overridePath() {
    static std::optional<std::filesystem::path> p;
    return p;
}

std::optional<Settings>& loaded() {
    static std::optional<Settings> s;
    return s;
}

} // namespace

// Searches the same table the loader uses, so a new "links" row can be looked up at once. The
// section test keeps other strings out: link("apiKey") gives null. The pointer goes into this
// object and lasts no longer than it.
const std::string* Settings::link(std::string_view key) const {
    for (const StringSetting& s : stringSettings)
        if (std::string_view(s.section) == "links" && key == s.key) return &(this->*s.field);
    return nullptr;
}

bool Settings::HasLink(std::string_view key) {
    const std::string* value = current().link(key);
    return value && !value->empty();
}

bool Settings::OpenLink(std::string_view key) {
    const std::string* value = current().link(key);
    // An unknown key (null) and a known key without a value (empty) end the same way.
    if (!value || value->empty()) {
        Debug::LogWarning("Settings: no link is set for \"links.{}\"; nothing is opened", key);
        return false;
    }
    return Device::current().OpenURL(*value);
}

Settings& Settings::current() {
    if (!loaded()) loaded() = Load(path());
    return *loaded();
}

std::filesystem::path Settings::defaultPath() {
    // The XDG rules ignore a relative value.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        return std::filesystem::path(config) / "cafe" / "settings.json";
    return homeFolder() / ".config" / "cafe" / "settings.json";
}

const std::filesystem::path& Settings::path() {
    if (!overridePath()) overridePath() = defaultPath();
    return *overridePath();
}

// Destroys the loaded object, so a reference or link pointer obtained from current() earlier must
// not be used after this call.
void Settings::setPath(std::filesystem::path file) {
    overridePath() = std::move(file);
    loaded().reset();
}

Settings Settings::Load(const std::filesystem::path& file) {
    Settings settings;
    std::string bytes;
    std::string error;
    switch (AtomicFile::Read(file, bytes, error)) {
    case AtomicFile::ReadStatus::Missing:
        Debug::Log("Settings: no settings file; built-in values used");
        return settings;
    case AtomicFile::ReadStatus::Failed:
        Debug::LogWarning("Settings: {}; built-in values used", error);
        return settings;
    case AtomicFile::ReadStatus::Ok:
        break;
    }
    // The parser's own message quotes the text around the fault, which may be a secret.
    const nlohmann::json root = nlohmann::json::parse(bytes, nullptr, false);
    // With exceptions turned off, a syntax error comes back as a discarded value. Valid JSON of
    // another shape, such as [1], is refused too, before any field has been changed.
    if (root.is_discarded() || !root.is_object()) {
        Debug::LogWarning("Settings: \"{}\" is not a JSON object; built-in values used",
                          file.filename().string());
        return settings;
    }
    for (const char* section : sections) {
        const auto s = root.find(section);
        if (s != root.end() && !s->is_object())
            Debug::LogWarning("Settings: \"{}\" is not an object; built-in values kept", section);
    }
    for (const StringSetting& s : stringSettings) {
        const nlohmann::json* value = findSetting(root, s.section, s.key);
        if (!value) continue;
        if (value->is_string())
            settings.*s.field = value->get<std::string>();
        else
            Debug::LogWarning("Settings: \"{}.{}\" is not a string; built-in value kept", s.section, s.key);
    }
    for (const BoolSetting& s : boolSettings) {
        const nlohmann::json* value = findSetting(root, s.section, s.key);
        if (!value) continue;
        if (value->is_boolean())
            settings.*s.field = value->get<bool>();
        else
            Debug::LogWarning("Settings: \"{}.{}\" is not a bool; built-in value kept", s.section, s.key);
    }
    for (const NumberSetting& s : numberSettings) {
        const nlohmann::json* value = findSetting(root, s.section, s.key);
        if (!value) continue;
        // A value that is not a number becomes -1, which fails the range test below, so one
        // warning covers both cases. Accepted values run from 0 to 1e6, both included.
        const double number = value->is_number() ? value->get<double>() : -1;
        if (std::isfinite(number) && number >= 0 && number <= 1e6)
            settings.*s.field = static_cast<float>(number);
        else
            Debug::LogWarning("Settings: \"{}.{}\" is not a number from 0 up; built-in value kept", s.section,
                              s.key);
    }
    Debug::Log("Settings: read \"{}\"", file.filename().string());
    return settings;
}

} // namespace engine
