/*
 * Drives the settings panel as a player would and checks where each value ends up: in the saved
 * fields, on the device, in the audio mix and in the layout on screen. Saved values go in through
 * Start, a slider or dropdown is moved, and the result is read back from the component and from
 * what it controls. Orientation has a path of its own: landscape waits for the confirm button,
 * while portrait applies at once. The last test feeds records straight to describeSave on
 * components it creates itself.
 */
#include "services/SettingsFixture.h"

#include "platform/Save.h"

#include <string>

using namespace engine;

namespace {

using SettingGameTest = SettingsFixture;

TEST_F(SettingGameTest, AFirstStartRunsOnHighQualityFullVolumesAndShowsTheNews) {
    Start();
    const Device& device = Device::current();
    EXPECT_EQ(device.qualityLevel(), 2);
    EXPECT_EQ(device.renderScale(), 1.0f);
    EXPECT_TRUE(r.log().Contains("Quality set to High", LogLevel::Warning));
    EXPECT_EQ(audio->audioSourceBg->volume(), 1.0f);
    EXPECT_EQ(audio->audioSourceFx->volume(), 1.0f);
    EXPECT_EQ(setting->cameraDistance, 15.0f);
    EXPECT_EQ(setting->sliderCameraDistance->value(), 15.0f);
    EXPECT_EQ(setting->dropdownQuality->value(), 2);
    EXPECT_EQ(setting->dropdownOrientation->value(), 1) << "a new game has potrait clear";
    EXPECT_EQ(setting->textTitleNews->text, "Version " + std::string(Device::appVersion));
    EXPECT_TRUE(buttonNews->activeSelf());
}

TEST_F(SettingGameTest, SavedValuesReachTheControlsWithoutRaisingTheirHandlers) {
    // Each value differs from its default, so a control left untouched would show: cameraDistance
    // 22 against 15, quality 0 against 2.
    Start([](SettingGame& s, GameVariable& g) {
        s.volumeBg = 0.3f;
        s.volumeFx = 0.6f;
        s.saveQuality = 0;
        s.cameraDistance = 22;
        s.gameVersion = std::string(Device::appVersion);
        g.potrait = true;
    });
    EXPECT_EQ(setting->sliderVolumeBg->value(), 0.3f);
    EXPECT_EQ(setting->sliderVolumeFx->value(), 0.6f);
    EXPECT_EQ(setting->sliderCameraDistance->value(), 22.0f);
    EXPECT_EQ(setting->dropdownQuality->value(), 0);
    EXPECT_EQ(setting->dropdownOrientation->value(), 0);
    EXPECT_EQ(audio->audioSourceBg->volume(), 0.3f);
    EXPECT_EQ(audio->audioSourceFx2->volume(), 0.6f);
    // This 0.3 is the render scale that goes with quality 0; it has nothing to do with volumeBg,
    // which is 0.3 as well.
    EXPECT_EQ(Device::current().renderScale(), 0.3f);
    EXPECT_FALSE(buttonNews->activeSelf()) << "this version's news was read";
    // This text is logged when landscape is picked, so finding it here would mean a dropdown
    // handler ran during the start.
    EXPECT_FALSE(r.log().Contains("berapa kali"));
    EXPECT_FALSE(warning->activeSelf());
    ExpectLayout(true);

    // The handlers are attached: each control now does its work.
    setting->sliderVolumeBg->setValue(0.8f);
    EXPECT_EQ(setting->volumeBg, 0.8f);
    setting->dropdownQuality->setValue(1);
    EXPECT_EQ(setting->saveQuality, 1);
    EXPECT_EQ(Device::current().renderScale(), 0.6f);
}

TEST_F(SettingGameTest, QualityFollowsItsTableAndAnythingElseChangesNothing) {
    Start();
    struct Case {
        int value;
        int level;
        float scale;
        const char* line;
    };
    const Case cases[] = {
        {0, 0, 0.3f, "Quality set to Low"},
        {1, 1, 0.6f, "Quality set to Medium"},
        {2, 2, 1.0f, "Quality set to High"},
        {3, 2, 1.0f, nullptr},
        {-1, 2, 1.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Back to quality 2 first, so that 3 and -1 have a known state to leave alone. The log is
        // cleared afterwards because this call writes a line too.
        setting->ChangeQuality(2);
        r.log().Clear();
        setting->ChangeQuality(c.value);
        // The field takes the value as given, even 3 or -1; it is the device and the log that stay
        // as they were.
        EXPECT_EQ(setting->saveQuality, c.value);
        EXPECT_EQ(Device::current().qualityLevel(), c.level);
        EXPECT_EQ(Device::current().renderScale(), c.scale);
        if (c.line)
            EXPECT_TRUE(r.log().Contains(c.line, LogLevel::Warning));
        else
            EXPECT_TRUE(r.log().lines().empty());
    }
}

TEST_F(SettingGameTest, TheFrameRateIsSetByPlatform) {
    struct Case {
        PlatformKind kind;
        int rate;
    };
    for (const Case& c :
         {Case{PlatformKind::Desktop, 200}, Case{PlatformKind::Mobile, 60}, Case{PlatformKind::Other, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Clears the rate of the case before. Otherwise Other could read the 60 left by Mobile,
        // and the comparison would say nothing about this start.
        Device::current().setTargetFrameRate(-1);
        Start({}, c.kind);
        EXPECT_EQ(Device::current().targetFrameRate(), c.rate);
    }
}

TEST_F(SettingGameTest, TheVolumeSlidersReachTheMixersGains) {
    Start();
    audio->PlayBg(0);
    EXPECT_NEAR(MixLevel(), kClipLevel, 1e-4f);
    setting->sliderVolumeBg->setValue(0.25f);
    EXPECT_NEAR(MixLevel(), kClipLevel * 0.25f, 1e-4f);

    audio->PlayFx("build");
    // Both clips are playing now and their levels add: 0.2 * (0.25 + 0.5) = 0.15. The slider has
    // to reach a clip that has already started.
    setting->sliderVolumeFx->setValue(0.5f);
    EXPECT_NEAR(MixLevel(), kClipLevel * (0.25f + 0.5f), 1e-4f);
    setting->sliderVolumeBg->setValue(0.0f);
    setting->sliderVolumeFx->setValue(0.0f);
    EXPECT_NEAR(MixLevel(), 0.0f, 1e-6f);
    EXPECT_EQ(setting->volumeBg, 0.0f);
    EXPECT_EQ(setting->volumeFx, 0.0f);
}

TEST_F(SettingGameTest, LandscapeIsChosenOnlyWhenThePlayerConfirms) {
    Start([](SettingGame&, GameVariable& g) { g.potrait = true; });
    setting->dropdownOrientation->setValue(1);
    EXPECT_TRUE(r.log().Contains("berapa kali", LogLevel::Warning));
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_TRUE(game->potrait) << "nothing is chosen until the panel is answered";
    ExpectLayout(true);

    confirm->onClick.Invoke();
    EXPECT_FALSE(game->potrait);
    ExpectLayout(false);
}

TEST_F(SettingGameTest, CancellingKeepsThePortraitLayoutAndItsFlag) {
    Start([](SettingGame&, GameVariable& g) { g.potrait = true; });
    setting->dropdownOrientation->setValue(1);
    setting->CancelOrientation();
    EXPECT_FALSE(warning->activeSelf());
    EXPECT_TRUE(game->potrait);
    // Back at 0, the dropdown agrees with the flag again, and the next setValue(1) is a change
    // once more.
    EXPECT_EQ(setting->dropdownOrientation->value(), 0);
    ExpectLayout(true);
    // Asking again shows the panel again.
    r.log().Clear();
    setting->dropdownOrientation->setValue(1);
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_TRUE(r.log().Contains("berapa kali"));
}

TEST_F(SettingGameTest, PortraitIsChosenAtOnce) {
    Start([](SettingGame& s, GameVariable&) { s.cameraDistance = 25; });
    ExpectLayout(false, 25);
    setting->dropdownOrientation->setValue(0);
    EXPECT_TRUE(game->potrait);
    EXPECT_FALSE(warning->activeSelf());
    ExpectLayout(true);
}

TEST_F(SettingGameTest, TheNewsButtonGoesOnceTheNewsIsOpened) {
    Start();
    setting->OpenNews();
    EXPECT_TRUE(news->activeSelf());
    EXPECT_FALSE(buttonNews->activeSelf());
    EXPECT_EQ(setting->gameVersion, std::string(Device::appVersion));

    // An older version's news does not count.
    Start([](SettingGame& s, GameVariable&) { s.gameVersion = "0.9.0"; });
    // A new scene has replaced the first, and buttonNews now points into it.
    EXPECT_TRUE(buttonNews->activeSelf());
}

TEST_F(SettingGameTest, TheLinksComeFromTheSettingsFile) {
    Start();
    // Held by reference so that it shows each link as it is opened: size 1 after the mail, 2 after
    // the store.
    const auto& opened = Device::current().openedUrls();
    setting->OpenBugReport();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.back(),
              "mailto:help@example.net?subject=Report%20Bug%20%2f%20Feedback&body=Please%20fill%20"
              "in%20the%20details%20of%20the%20bug%20you%20found%20here.%0a%0a");
    setting->CheckForUpdates();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened.back(), "https://store.example/cafe");
    setting->ExitGame();
    EXPECT_TRUE(r.world().quitRequested);
}

TEST_F(SettingGameTest, WithoutItsSettingALinkOpensNothingAndSaysSo) {
    // The file SetUp wrote is replaced before Start, so this scene starts without the working
    // links; supportMail is left out altogether.
    folder.write("settings.json", R"({"links": {"store": ""}})");
    Settings::setPath(folder / "settings.json");
    Start();
    setting->OpenBugReport();
    setting->CheckForUpdates();
    EXPECT_TRUE(Device::current().openedUrls().empty());
    EXPECT_TRUE(r.log().Contains("no support mail address is set", LogLevel::Warning));
    EXPECT_TRUE(r.log().Contains("no link is set for \"links.store\"", LogLevel::Warning));
}

TEST_F(SettingGameTest, OnlyAPlainMailAddressMakesABugReportLink) {
    // rfind with position 0 can match at the very start only, so a result of 0 means the link
    // begins with this address and its subject.
    for (const char* address : {"help@example.net", "first.last+cafe@mail-host.example"})
        EXPECT_EQ(
            SettingGame::BugReportLink(address).rfind(std::string("mailto:") + address + "?subject=", 0), 0u)
            << address;
    // One @ with text on both sides is required. The characters ?, & and # are refused because
    // they have a meaning of their own in a link, and so are spaces and letters outside ASCII.
    for (const char* address :
         {"", "help", "@example.net", "help@", "a@b@c", "help@example.net?cc=x@y.z",
          "help@example.net&body=x", "help me@example.net", "help@example.net#x", "help@exämple.net"})
        EXPECT_EQ(SettingGame::BugReportLink(address), "") << address;

    // The same rule holds for an address read from the settings: no link opens, and the warning
    // differs from the one for a missing address.
    folder.write("settings.json", R"({"links": {"supportMail": "help@example.net?bcc=other@example.net"}})");
    Settings::setPath(folder / "settings.json");
    Start();
    setting->OpenBugReport();
    EXPECT_TRUE(Device::current().openedUrls().empty());
    EXPECT_TRUE(r.log().Contains("not a plain mail address", LogLevel::Warning));
}

TEST_F(SettingGameTest, LoadedValuesOutOfRangeKeepTheirDefaults) {
    Start();
    struct Case {
        const char* field;
        SaveFields::Json value;
    };
    // Volumes run from 0 to 1 and quality from 0 to 2, so 1.5, -0.1, 2, 3 and -1 all fall outside.
    // "loud" has the wrong type and is treated the same way.
    const Case cases[] = {
        {"volumeBg", 1.5},   {"volumeBg", -0.1},    {"volumeFx", 2},         {"saveQuality", 3},
        {"saveQuality", -1}, {"cameraDistance", 0}, {"cameraDistance", 500}, {"volumeFx", "loud"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value.dump());
        SettingGame& fresh = *r.scene().CreateObject("Loaded").AddComponent<SettingGame>();
        r.log().Clear();
        // One field per record: the others are absent and keep their defaults, so the same four
        // checks fit every case.
        SaveFields::Json record = {{c.field, c.value}};
        SaveFields reader = SaveFields::Reader(record, "SettingGame");
        fresh.describeSave(reader);
        EXPECT_EQ(fresh.volumeBg, 1.0f);
        EXPECT_EQ(fresh.volumeFx, 1.0f);
        EXPECT_EQ(fresh.saveQuality, 2);
        EXPECT_EQ(fresh.cameraDistance, 15.0f);
        EXPECT_TRUE(r.log().Contains(c.field, LogLevel::Warning));
    }
    // In range, each is taken.
    SaveFields::Json record = {{"gameVersion", "1.0.0"},
                               {"volumeBg", 0.0},
                               {"volumeFx", 1.0},
                               {"saveQuality", 0},
                               {"cameraDistance", 30.0}};
    SettingGame& fresh = *r.scene().CreateObject("Loaded").AddComponent<SettingGame>();
    SaveFields reader = SaveFields::Reader(record, "SettingGame");
    fresh.describeSave(reader);
    EXPECT_EQ(fresh.gameVersion, "1.0.0");
    // 0 is taken for a volume and for the quality, though the cases above refuse it for
    // cameraDistance.
    EXPECT_EQ(fresh.volumeBg, 0.0f);
    EXPECT_EQ(fresh.saveQuality, 0);
    EXPECT_EQ(fresh.cameraDistance, 30.0f);
}

} // namespace
