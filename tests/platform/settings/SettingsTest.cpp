/*
 * Checks how settings are read from a JSON file and what remains when the file is absent, damaged
 * or partly wrong. Most tests pass a text to load(), which writes and reads a file in a temporary
 * folder, and compare the result with a default-built Settings and with the lines in the world's
 * log. Others go through the shared Settings::current(), which reads its file on first use after
 * setPath. The last test derives the default path from the environment.
 */
#include "platform/Settings.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"
#include "platform/save/HostileFiles.h"

#include <gtest/gtest.h>

using engine::Settings;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    engine::World world; // collects the log lines
    // Overwrites the same file on each call, so a loop can try one text after another. The result
    // is a separate object and leaves Settings::current() alone.
    Settings load(const std::string& text) {
        folder.write("settings.json", text);
        return Settings::Load(folder / "settings.json");
    }
    TempFolder folder;
};

TEST_F(SettingsTest, EverySettingIsReadFromItsPlace) {
    const Settings s = load(R"({
        "cloud": {"host": "saves.example.net", "apiKey": "0123456789ab"},
        "adverts": {"rewardedUnitId": "real-unit", "rewardedTestUnitId": "test-unit", "testMode": true},
        "links": {"store": "https://store.example/cafe", "youtube": "https://video.example/c",
                  "tiktok": "https://short.example/@c", "instagram": "https://photo.example/c",
                  "supportMail": "help@example.net"},
        "save": {"repeat": false, "saveOnQuit": true}})");
    EXPECT_EQ(s.cloudHost, "saves.example.net");
    EXPECT_EQ(s.cloudApiKey, "0123456789ab");
    // Both ids are kept as written even with test mode on; loading does not put one in place of
    // the other.
    EXPECT_EQ(s.advertUnitId, "real-unit");
    EXPECT_EQ(s.advertTestUnitId, "test-unit");
    EXPECT_TRUE(s.advertTestMode);
    EXPECT_EQ(s.storeUrl, "https://store.example/cafe");
    EXPECT_EQ(s.youtubeUrl, "https://video.example/c");
    EXPECT_EQ(s.tiktokUrl, "https://short.example/@c");
    EXPECT_EQ(s.instagramUrl, "https://photo.example/c");
    EXPECT_EQ(s.supportMail, "help@example.net");
    // The built-in value is true, so false can only have come from the file.
    EXPECT_FALSE(s.saveRepeat);
    EXPECT_TRUE(s.saveOnQuit);
}

TEST_F(SettingsTest, WhatTheFileLacksKeepsTheBuiltInValue) {
    // A default-built object is the reference, so a changed default need not be repeated in each
    // comparison.
    const Settings built;
    EXPECT_TRUE(built.cloudApiKey.empty());
    EXPECT_TRUE(built.saveRepeat);
    EXPECT_TRUE(built.saveOnQuit);

    // The number 1 is not taken as true: repeat keeps its default and a warning is logged. Since
    // "links" is no object, the store address keeps its default too.
    const Settings s = load(R"({"cloud": {"host": "saves.example.net"}, "save": {"repeat": 1}, "links": 5})");
    EXPECT_TRUE(world.log().Contains("\"save.repeat\" is not a bool", engine::LogLevel::Warning));
    EXPECT_EQ(s.cloudHost, "saves.example.net");
    EXPECT_EQ(s.cloudApiKey, built.cloudApiKey);
    EXPECT_EQ(s.saveRepeat, built.saveRepeat);
    EXPECT_EQ(s.storeUrl, built.storeUrl);
}

TEST_F(SettingsTest, TheHouseAdvertServiceIsToldHowToLoadAndFail) {
    const Settings built;
    EXPECT_FLOAT_EQ(built.advertFillRate, 1);
    EXPECT_FALSE(built.advertUnitId.empty());
    const Settings s = load(R"({"adverts": {"fillRate": 0.25, "loadDelay": 0, "rewardSeconds": 3,
                                             "failCanShow": true, "failToOpen": true}})");
    EXPECT_FLOAT_EQ(s.advertFillRate, 0.25f);
    // Zero is a valid delay; the loop below shows that -1 is not.
    EXPECT_FLOAT_EQ(s.advertLoadDelay, 0);
    EXPECT_FLOAT_EQ(s.advertRewardSeconds, 3);
    EXPECT_TRUE(s.advertFailCanShow);
    EXPECT_TRUE(s.advertFailToOpen);

    // A negative number, a number in quotes, one that is too large and null are all refused with
    // the same warning, so "not a number" in the log can also mean out of range.
    for (const char* value : {"-1", "\"2\"", "1e9", "null"}) {
        SCOPED_TRACE(value);
        world.log().Clear();
        // The value goes into the JSON as it stands, which is why the string case brings its own
        // quotes.
        const Settings bad = load(std::string(R"({"adverts": {"loadDelay": )") + value + "}}");
        EXPECT_FLOAT_EQ(bad.advertLoadDelay, built.advertLoadDelay);
        EXPECT_TRUE(world.log().Contains("\"adverts.loadDelay\" is not a number", engine::LogLevel::Warning));
    }
}

TEST_F(SettingsTest, MissingOrBrokenFilesGiveTheBuiltInValues) {
    const Settings built;
    // An empty file, one cut off in the middle, and two whose root is not an object. The cut-off
    // text already contains a host, but nothing read before the error may be kept.
    for (const char* text : {"", "{\"cloud\": {\"host\": \"x\"", "[\"cloud\"]", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(load(text).cloudHost, built.cloudHost);
    }
    EXPECT_EQ(Settings::Load(folder / "none.json").saveRepeat, built.saveRepeat);
}

TEST_F(SettingsTest, WhatCannotBeASettingsFileGivesTheBuiltInValuesWithAWarning) {
    const Settings built;
    // Each kind exists under the right name but is not a regular file, so checking for existence
    // alone would not be enough.
    for (const hostile::Kind kind :
         {hostile::Kind::Folder, hostile::Kind::Pipe, hostile::Kind::Socket, hostile::Kind::Device}) {
        SCOPED_TRACE(hostile::name(kind));
        world.log().Clear();
        // Clears what the previous pass made, so that the next kind can be created at the same
        // path. On the first pass there is nothing to remove, which is no error.
        std::filesystem::remove_all(folder / "settings.json");
        ASSERT_TRUE(hostile::make(kind, folder / "settings.json"));
        // Opening a pipe for reading normally blocks until a writer opens it. The watchdog must be
        // in place before Load, and done() shows afterwards whether Load got stuck.
        hostile::PipeWatchdog watchdog({folder / "settings.json"});
        const Settings s = Settings::Load(folder / "settings.json");
        EXPECT_FALSE(watchdog.done()) << "the start waited on the pipe";
        EXPECT_EQ(s.saveRepeat, built.saveRepeat);
        EXPECT_TRUE(world.log().Contains("'settings.json' is not a regular file", engine::LogLevel::Warning));
    }
}

TEST_F(SettingsTest, ASectionOfTheWrongTypeIsIgnoredWithAWarning) {
    const Settings built;
    struct Case {
        const char* text;
        const char* section;
    };
    // Each text spoils one section and leaves any other intact. In the "save" row repeat falls
    // back to its default while the host is still read; in the other three rows repeat must be the
    // file's false. A null section counts as a wrong type, not as absent.
    const Case cases[] = {
        {R"({"cloud": "saves.example.net", "save": {"repeat": false}})", "cloud"},
        {R"({"save": [false], "cloud": {"host": "saves.example.net"}})", "save"},
        {R"({"links": 5, "save": {"repeat": false}})", "links"},
        {R"({"adverts": null, "save": {"repeat": false}})", "adverts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        world.log().Clear();
        const Settings s = load(c.text);
        EXPECT_TRUE(world.log().Contains(std::string("\"") + c.section + "\" is not an object",
                                         engine::LogLevel::Warning));
        // The other sections are still read.
        EXPECT_EQ(s.saveRepeat, c.section == std::string("save") ? built.saveRepeat : false);
        EXPECT_EQ(s.cloudHost, c.section == std::string("save") ? "saves.example.net" : "");
    }
}

TEST_F(SettingsTest, TheLogNeverShowsTheApiKey) {
    const std::string key = "5ec7e7a91b2c";
    // Puts the key where a message might quote it: in a good file, beside a bad host, inside an
    // array, in JSON that ends too early, next to a raw control character, and as the value of the
    // whole section.
    const std::string files[] = {
        R"({"cloud": {"host": "saves.example.net", "apiKey": ")" + key + R"("}})",
        R"({"cloud": {"apiKey": ")" + key + R"(", "host": 5}})",
        R"({"cloud": {"apiKey": [")" + key + R"("]}})",
        R"({"cloud": {"apiKey": ")" + key + R"(" )",
        R"({"cloud": {"apiKey": ")" + key + "\x01\"}}",
        R"({"cloud": ")" + key + R"("})",
    };
    for (const std::string& text : files) {
        SCOPED_TRACE(text);
        world.log().Clear();
        load(text);
        // Without any log line the loop below would pass without checking anything. Even the
        // well-formed first text has to log something.
        ASSERT_FALSE(world.log().lines().empty());
        for (const auto& line : world.log().lines())
            EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    }
}

TEST_F(SettingsTest, CurrentIsReadFromTheSetPath) {
    folder.write("settings.json", R"({"cloud": {"host": "first.example"}})");
    Settings::setPath(folder / "settings.json");
    EXPECT_EQ(Settings::current().cloudHost, "first.example");

    // Read once: a later change of the file waits for the next start.
    folder.write("settings.json", R"({"cloud": {"host": "second.example"}})");
    EXPECT_EQ(Settings::current().cloudHost, "first.example");
    // Setting the path again, even to the same file, makes the next current() read it anew.
    Settings::setPath(folder / "settings.json");
    EXPECT_EQ(Settings::current().cloudHost, "second.example");
}

TEST_F(SettingsTest, LinksOpenOnlyWhatTheFileSetsThroughTheDevice) {
    folder.write("settings.json", R"({"links": {"store": "https://store.example/cafe", "youtube": "",
                                                "tiktok": "ftp://short.example/c"}})");
    Settings::setPath(folder / "settings.json");
    // has and opens are separate because HasLink only asks whether an address is set, while
    // OpenLink also checks its scheme. The "tiktok" row is where they differ.
    struct Case {
        const char* key;
        bool has;
        bool opens;
        const char* warning;
    };
    const Case cases[] = {
        {"store", true, true, nullptr},
        {"youtube", false, false, "no link is set for \"links.youtube\""},
        {"instagram", false, false, "no link is set for \"links.instagram\""},
        {"supportMail", false, false, "no link is set for \"links.supportMail\""},
        // Only web and mail links reach the opener.
        {"tiktok", true, false, "only http, https and mailto links are opened"},
        // Not a link of the file at all.
        {"host", false, false, "no link is set for \"links.host\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        world.log().Clear();
        // The device's list may already hold addresses from earlier, so only its growth is
        // checked: by one if the link opens, else by none.
        const size_t before = engine::Device::current().openedUrls().size();
        EXPECT_EQ(Settings::HasLink(c.key), c.has);
        EXPECT_EQ(Settings::OpenLink(c.key), c.opens);
        const auto& opened = engine::Device::current().openedUrls();
        ASSERT_EQ(opened.size(), before + (c.opens ? 1 : 0));
        if (c.opens) {
            EXPECT_EQ(opened.back(), "https://store.example/cafe");
        }
        if (c.warning) {
            EXPECT_TRUE(world.log().Contains(c.warning, engine::LogLevel::Warning));
        }
    }
    // A section name is not a link key and gives null.
    EXPECT_EQ(Settings::current().link("cloud"), nullptr);
    // The path is shared by the whole process, so it is put back for the tests that follow.
    Settings::setPath(Settings::defaultPath());
}

TEST(SettingsPath, FollowsTheXdgConfigHome) {
    ScopedEnv home("HOME", "/home/rina");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/conf/rina");
        EXPECT_EQ(Settings::defaultPath(), std::filesystem::path("/conf/rina/cafe/settings.json"));
    }
    // The XDG rules ignore a relative path, so it falls back to HOME just as an absent one does.
    // The cast gives the list a single element type; a bare nullptr beside string literals would
    // not compile.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative"}) {
        ScopedEnv config("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(Settings::defaultPath(), std::filesystem::path("/home/rina/.config/cafe/settings.json"));
    }
}

} // namespace
