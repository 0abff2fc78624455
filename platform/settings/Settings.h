#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The game's settings file: "settings.json" in the user's config folder, read once at start.
// Whatever the file lacks (or holds with a wrong type) keeps the built-in value below. Secrets have
// no built-in value, and no log line ever prints a setting's value.
//
//   { "cloud":   { "host": "...", "apiKey": "..." },
//     "adverts": { "rewardedUnitId": "...", "rewardedTestUnitId": "...", "testMode": false,
//                  "fillRate": 1, "loadDelay": 1, "rewardSeconds": 5, "failCanShow": false,
//                  "failToOpen": false },
//     "links":   { "store": "...", "youtube": "...", "tiktok": "...", "instagram": "...",
//                  "supportMail": "..." },
//     "save":    { "repeat": true, "saveOnQuit": true } }
class Settings {
public:
    // Cloud save endpoint: its host name and API key.
    std::string cloudHost;
    std::string cloudApiKey;

    // Rewarded advert unit ids; testMode picks the test one. The house service serves any id but
    // the empty one.
    std::string advertUnitId = "house-rewarded";
    std::string advertTestUnitId = "house-rewarded-test";
    bool advertTestMode = false;
    // The local advert service: share of loads filled, seconds to load, seconds before the reward,
    // and the failures it can be told to make.
    float advertFillRate = 1;
    float advertLoadDelay = 1;
    float advertRewardSeconds = 5;
    bool advertFailCanShow = false;
    bool advertFailToOpen = false;

    // Outbound links: the store page, the three social pages and the support mail address.
    std::string storeUrl;
    std::string youtubeUrl;
    std::string tiktokUrl;
    std::string instagramUrl;
    std::string supportMail;

    // Save service: repeat saving while the game runs; write the save on quit.
    bool saveRepeat = true;
    bool saveOnQuit = true;

    // The settings the game runs with, read from path() at first use.
    static Settings& current();
    // "$XDG_CONFIG_HOME/cafe/settings.json", or "~/.config/cafe/settings.json" when that is not set.
    static std::filesystem::path defaultPath();
    static const std::filesystem::path& path();
    // Reads current() from another file from now on (tests point it at a temp folder).
    static void setPath(std::filesystem::path file);

    // The outbound link of the "links" section under `key` ("store", "youtube", "tiktok",
    // "instagram", "supportMail"), empty when the file sets none; null for any other key.
    const std::string* link(std::string_view key) const;
    // Whether current() sets a link under `key`.
    static bool HasLink(std::string_view key);
    // Opens the page current() sets under `key` through the device service (never a shell). A key
    // with no value opens nothing and writes a warning line naming the key; false then, or when
    // the device refuses the link.
    static bool OpenLink(std::string_view key);

    // The settings in `file`, built-in values for what it lacks. A missing file gives the built-in
    // values; an unreadable one does too, with a warning line.
    static Settings Load(const std::filesystem::path& file);
};

} // namespace engine
