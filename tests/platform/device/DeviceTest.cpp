/*
 * Exercises the Device object that answers questions about the machine and its user: a hashed id,
 * host name, links to open, display settings, the decimal separator and URL escaping. Most tests
 * build a Device directly and feed it through temp files or environment variables held for one
 * scope; one goes through HeadlessRunner to show that Device::current() belongs to the running
 * world. Locale tests build a comma locale on the spot and skip when the tools or locales are
 * absent. Scope order matters in them, since a lookup depends on the environment in force at that
 * moment.
 */
#include "platform/Device.h"
#include "platform/Headless.h"
#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"
#include "platform/device/CommaLocale.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <locale.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using engine::Device;

namespace {

TEST(DeviceId, IsAStableHashOfTheMachineId) {
    TempFolder folder;
    folder.write("machine-id", "0123456789abcdef0123456789abcdef\n");
    Device device;
    // The files are tried in order and a missing one is passed over, so the id comes from the
    // second path.
    device.setMachineIdFiles({folder / "missing", folder / "machine-id"});
    const std::string id = device.uniqueId();

    // SHA-1 of "cafe:" followed by the machine id, never the machine id itself.
    EXPECT_EQ(id, "741f8a8816d8df704fe73075738a74417f083c93");
    EXPECT_EQ(id.find("0123456789abcdef"), std::string::npos);

    // Listing the good file alone gives the same id: neither the skipped path nor the Device
    // instance goes into the hash.
    Device again;
    again.setMachineIdFiles({folder / "machine-id"});
    EXPECT_EQ(again.uniqueId(), id);

    folder.write("other-id", "fedcba9876543210fedcba9876543210");
    again.setMachineIdFiles({folder / "other-id"});
    EXPECT_NE(again.uniqueId(), id);
}

TEST(DeviceId, FallsBackToTheHostName) {
    TempFolder folder;
    // A file holding just a line break counts as having no id, so the search moves on to the host
    // name.
    folder.write("empty", "\n");
    Device device;
    device.setMachineIdFiles({folder / "missing", folder / "empty"});
    // A SHA-1 digest written in hex has 40 digits, so the fallback is hashed too and the bare host
    // name isn't handed out.
    EXPECT_EQ(device.uniqueId().size(), 40u);
    Device same;
    // With no files at all the same fallback must be reached, hence the same id.
    same.setMachineIdFiles({});
    EXPECT_EQ(same.uniqueId(), device.uniqueId());
}

TEST(DeviceInfo, DescribesThisDesktopBuild) {
    Device device;
    EXPECT_EQ(device.platform(), engine::PlatformKind::Desktop);
    // The buffer is zeroed and its last byte is kept from gethostname, so the name stays
    // terminated even when it fills the space.
    char host[256] = {};
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(device.name(), host);
    EXPECT_FALSE(Device::appVersion.empty());
}

TEST(DeviceLinks, HeadlessRecordsInsteadOfLaunching) {
    Device device;
    EXPECT_TRUE(device.OpenURL("https://store.example/cafe"));
    EXPECT_TRUE(device.OpenURL("mailto:help@example.net?subject=Hi"));
    // These are, in turn, an empty link, text a launcher would read as an option, a local file, a
    // script and a name without a scheme. Each must return false and leave no trace in
    // openedUrls().
    for (const char* refused : {"", "--help", "file:///etc/passwd", "javascript:alert(1)", "store.example"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(device.OpenURL(refused));
    }
    EXPECT_EQ(device.openedUrls(),
              (std::vector<std::string>{"https://store.example/cafe", "mailto:help@example.net?subject=Hi"}));
}

TEST(DeviceLinks, LaunchPassesTheLinkAsOneArgumentWithoutAShell) {
    // A stand-in opener first on PATH writes down the arguments it was given.
    TempFolder folder;
    // The script writes the argument count and then each argument, all followed by a bar. It fills
    // args.tmp and renames it, so the polling loop below never sees a half-written "args".
    folder.write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
                             "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
    ::chmod((folder / "xdg-open").c_str(), 0755);
    // The old PATH is kept behind the temp folder because the script itself needs dirname and mv.
    const char* path = std::getenv("PATH");
    ScopedEnv env("PATH", (folder.path().string() + ":" + (path ? path : "")).c_str());

    Device device;
    device.setLaunchesUrls(true);
    // The spaces would split this link and the $(...) and backtick parts would run if a shell ever
    // expanded it.
    const std::string link = "https://x.example/a b?q=1&r=$(touch pwned);`touch pwned2` 'quoted'";
    ASSERT_TRUE(device.OpenURL(link));
    // The opener runs as a separate process, so the test polls for its output for up to 200 × 10
    // ms, about two seconds.
    for (int i = 0; i < 200 && !folder.has("args"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A leading 1 proves the link arrived as a single argument, with its spaces and quotes
    // unchanged.
    EXPECT_EQ(folder.read("args"), "1|" + link + "|");
    EXPECT_FALSE(folder.has("pwned"));
    // A command run by a shell would have left its file in the working directory, so that is
    // checked besides the temp folder.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(DeviceState, QuitAndDisplayValuesAreKept) {
    Device device;
    EXPECT_FALSE(device.quitRequested());
    device.Quit();
    EXPECT_TRUE(device.quitRequested());

    device.setTargetFrameRate(200);
    device.setOrientation(engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(device.targetFrameRate(), 200);
    EXPECT_EQ(device.orientation(), engine::ScreenOrientation::LandscapeLeft);

    // Pairs of the level asked for and the level kept. Values outside 0 to 2 are clamped: -1
    // becomes 0 and 7 becomes 2.
    const std::pair<int, int> levels[] = {{0, 0}, {1, 1}, {2, 2}, {-1, 0}, {7, 2}};
    for (auto [asked, kept] : levels) {
        device.setQualityLevel(asked);
        EXPECT_EQ(device.qualityLevel(), kept) << asked;
    }
    device.setRenderScale(0.6f);
    // Zero, negative and NaN scales are ignored and not clamped, so the earlier 0.6 survives all
    // three calls. NaN compares false with everything, so a plain "<= 0" test would not catch it.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
        device.setRenderScale(bad);
    EXPECT_EQ(device.renderScale(), 0.6f);
}

TEST(DeviceState, EachWorldHasItsOwnDeviceAndQuitReachesTheRunner) {
    {
        // The inner scope destroys this runner before the next one is built, so whatever the
        // second sees can't come from a device that is still alive.
        engine::HeadlessRunner runner;
        Device::current().setQualityLevel(0);
        Device::current().OpenURL("https://store.example/cafe");
        Device::current().Quit();
        EXPECT_TRUE(runner.world().quitRequested);
    }
    engine::HeadlessRunner next;
    EXPECT_FALSE(next.world().quitRequested);
    EXPECT_FALSE(Device::current().quitRequested());
    // A new world starts at the highest level, not at the 0 set in the previous one.
    EXPECT_EQ(Device::current().qualityLevel(), Device::qualityLevelCount - 1);
    EXPECT_TRUE(Device::current().openedUrls().empty());
}

TEST(DeviceNumbers, TheLocaleForNumbersIsLcAllThenLcNumericThenLang) {
    // The first three fields are the values given to the variables, in order of rank; the last is
    // the locale name expected from them.
    struct Case {
        const char* all;
        const char* numeric;
        const char* lang;
        const char* name;
    };
    const Case cases[] = {
        {"fr_FR.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"},
        {"", "de_DE.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"}, // empty counts as unset
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"},
        {nullptr, nullptr, "en_US.UTF-8", "en_US.UTF-8"},
        {nullptr, "", "", "C"},
        {nullptr, nullptr, nullptr, "C"},
    };
    for (const Case& c : cases) {
        ScopedEnv all("LC_ALL", c.all);
        ScopedEnv numeric("LC_NUMERIC", c.numeric);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(Device::NumberLocaleName(), c.name)
            << (c.all ? c.all : "-") << " " << (c.numeric ? c.numeric : "-");
    }
}

TEST(DeviceNumbers, TheSeparatorIsTheNamedLocalesAndAPointWhenItIsNotInstalled) {
    // Always there, whatever the machine has installed.
    for (const char* name : {"C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8", ""})
        EXPECT_EQ(Device::DecimalSeparatorOf(name), ".") << name;

    CommaLocale comma;
    if (!comma.ok()) GTEST_SKIP() << "localedef could not build a test locale";
    // Declared before the lookup guard and so destroyed after it: LOCPATH names the folder for as
    // long as lookups may run.
    ScopedEnv path("LOCPATH", comma.folder().c_str());
    const CommaLocale::Lookup lookup;
    EXPECT_EQ(Device::DecimalSeparatorOf(CommaLocale::name), ",");
    EXPECT_EQ(Device::DecimalSeparatorOf("C"), ".");
}

TEST(DeviceNumbers, AnInstalledCommaLocaleGivesAComma) {
    // newlocale builds a separate locale object, so this probe for an installed locale leaves the
    // process locale as it was. A zero result means the locale can't be loaded.
    const locale_t de = ::newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
    if (de == static_cast<locale_t>(0)) GTEST_SKIP() << "de_DE.UTF-8 is not installed here";
    ::freelocale(de);
    EXPECT_EQ(Device::DecimalSeparatorOf("de_DE.UTF-8"), ",");
    // The codeset may be spelled either way; both names have to reach the same locale.
    EXPECT_EQ(Device::DecimalSeparatorOf("de_DE.utf8"), ",");
}

TEST(DeviceNumbers, TheDeviceTakesTheUsersSeparatorAndLeavesTheProcessLocaleAlone) {
    CommaLocale comma;
    if (!comma.ok()) GTEST_SKIP() << "localedef could not build a test locale";
    ScopedEnv path("LOCPATH", comma.folder().c_str());
    // LC_ALL outranks LC_NUMERIC, so a value from the developer's shell would hide the comma
    // locale set on the next line.
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv numeric("LC_NUMERIC", CommaLocale::name);
    ScopedEnv lang("LANG", "C");

    Device device;
    {
        const CommaLocale::Lookup lookup;
        EXPECT_EQ(device.decimalSeparator(), ",");
    }
    // The C library still formats and reads numbers the C way.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    EXPECT_STREQ(text, "1.5");
    EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);

    // An explicit separator overrides the user's locale, and nullopt drops the override so that
    // the comma comes back.
    device.setDecimalSeparator(".");
    EXPECT_EQ(device.decimalSeparator(), ".");
    device.setDecimalSeparator(std::nullopt);
    EXPECT_EQ(device.decimalSeparator(), ",");

    ScopedEnv plain("LC_NUMERIC", "C");
    const CommaLocale::Lookup lookup;
    // A new Device is asked, because the one above got its separator while LC_NUMERIC still named
    // the comma locale.
    EXPECT_EQ(Device().decimalSeparator(), ".");
}

TEST(DeviceUrls, EscapePercentEncodesEverythingButLettersDigitsAndMarks) {
    // Escapes use lowercase hex, and a space becomes %20, never a plus sign. Text is escaped byte
    // by byte, so the two UTF-8 bytes of an accented letter give two escapes: c3 a9 becomes
    // %c3%a9.
    const std::pair<const char*, const char*> cases[] = {
        {"Report Bug / Feedback", "Report%20Bug%20%2f%20Feedback"},
        {"Please fill in the details of the bug you found here.\n\n",
         "Please%20fill%20in%20the%20details%20of%20the%20bug%20you%20found%20here.%0a%0a"},
        {"a+b=c&d?e%f", "a%2bb%3dc%26d%3fe%25f"},
        {"\"quoted\" 'single'", "%22quoted%22%20%27single%27"},
        {"caf\xc3\xa9", "caf%c3%a9"},
        {"keep-this_as.is09AZ", "keep-this_as.is09AZ"},
        {"", ""},
    };
    for (auto [text, escaped] : cases)
        EXPECT_EQ(Device::EscapeURL(text), escaped) << text;
}

} // namespace
