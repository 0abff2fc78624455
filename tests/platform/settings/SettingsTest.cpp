#include "platform/Settings.h"
#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

using engine::Settings;

namespace {

class SettingsTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(s.advertUnitId, "real-unit");
    EXPECT_EQ(s.advertTestUnitId, "test-unit");
    EXPECT_TRUE(s.advertTestMode);
    EXPECT_EQ(s.storeUrl, "https://store.example/cafe");
    EXPECT_EQ(s.youtubeUrl, "https://video.example/c");
    EXPECT_EQ(s.tiktokUrl, "https://short.example/@c");
    EXPECT_EQ(s.instagramUrl, "https://photo.example/c");
    EXPECT_EQ(s.supportMail, "help@example.net");
    EXPECT_FALSE(s.saveRepeat);
    EXPECT_TRUE(s.saveOnQuit);
}

TEST_F(SettingsTest, WhatTheFileLacksKeepsTheBuiltInValue) {
    const Settings built;
    EXPECT_TRUE(built.cloudApiKey.empty());
    EXPECT_TRUE(built.saveRepeat);
    EXPECT_FALSE(built.saveOnQuit);

    const Settings s = load(R"({"cloud": {"host": "saves.example.net"}, "save": {"repeat": 1}, "links": 5})");
    EXPECT_EQ(s.cloudHost, "saves.example.net");
    EXPECT_EQ(s.cloudApiKey, built.cloudApiKey);
    EXPECT_EQ(s.saveRepeat, built.saveRepeat);
    EXPECT_EQ(s.storeUrl, built.storeUrl);
}

TEST_F(SettingsTest, MissingOrBrokenFilesGiveTheBuiltInValues) {
    const Settings built;
    for (const char* text : {"", "{\"cloud\": {\"host\": \"x\"", "[\"cloud\"]", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(load(text).cloudHost, built.cloudHost);
    }
    EXPECT_EQ(Settings::Load(folder / "none.json").saveRepeat, built.saveRepeat);
}

TEST_F(SettingsTest, CurrentIsReadFromTheSetPath) {
    folder.write("settings.json", R"({"cloud": {"host": "first.example"}})");
    Settings::setPath(folder / "settings.json");
    EXPECT_EQ(Settings::current().cloudHost, "first.example");

    // Read once: a later change of the file waits for the next start.
    folder.write("settings.json", R"({"cloud": {"host": "second.example"}})");
    EXPECT_EQ(Settings::current().cloudHost, "first.example");
    Settings::setPath(folder / "settings.json");
    EXPECT_EQ(Settings::current().cloudHost, "second.example");
}

TEST(SettingsPath, FollowsTheXdgConfigHome) {
    ScopedEnv home("HOME", "/home/rina");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/conf/rina");
        EXPECT_EQ(Settings::defaultPath(), std::filesystem::path("/conf/rina/cafe/settings.json"));
    }
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative"}) {
        ScopedEnv config("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(Settings::defaultPath(), std::filesystem::path("/home/rina/.config/cafe/settings.json"));
    }
}

} // namespace
