#pragma once

#include "platform/engine/World.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Mobile is the phone build (game-services sign-in); Other is any other kind of device.
enum class PlatformKind { Desktop, Mobile, Other };

enum class ScreenOrientation { Portrait, LandscapeLeft };

// Device and application services: what the game asks about the machine it runs on, and the few
// things it asks the machine to do (open a link, quit). Display values (frame rate, orientation,
// quality, render scale) are stored here for the backend to apply.
class Device : public WorldService {
public:
    static constexpr std::string_view appVersion = "1.0.0";
    static constexpr int qualityLevelCount = 3;

    // The device as the running World sees it (each World starts with the defaults below).
    static Device& current();

    // This build runs on the desktop; tests pick another kind to take that kind's paths.
    PlatformKind platform() const { return platform_; }
    void setPlatform(PlatformKind kind) { platform_ = kind; }

    // A stable id for this machine: 40 lower-case hex digits, the SHA-1 of the system's machine id
    // (of the host name when there is none). Never the machine id itself.
    const std::string& uniqueId();
    // The files tried in order for the machine id (tests point this at their own file).
    void setMachineIdFiles(std::vector<std::filesystem::path> files);
    // The host name.
    std::string name() const;

    // Opens an http, https or mailto link in the user's browser or mail client, through xdg-open
    // with the link as its one argument (no shell). Until setLaunchesUrls(true) (the desktop
    // backend), links are only recorded in openedUrls(). False for an empty or other link.
    bool OpenURL(std::string_view url);
    void setLaunchesUrls(bool on) { launchesUrls_ = on; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // Asks the runner to end the game: sets the running World's quitRequested.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Frames per second the backend aims for; -1 leaves it to the backend.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    ScreenOrientation orientation() const { return orientation_; }
    void setOrientation(ScreenOrientation o) { orientation_ = o; }

    // 0 (low) to qualityLevelCount - 1 (high); other values are clamped.
    int qualityLevel() const { return qualityLevel_; }
    void setQualityLevel(int level);

    // Scale of the 3D render target against the screen; a value that is not positive is ignored.
    float renderScale() const { return renderScale_; }
    void setRenderScale(float scale);

    // The decimal separator of the user's number format: that of the locale NumberLocaleName()
    // names, read once (the process's own C locale, which the JSON reader and the log rely on, is
    // never changed), unless setDecimalSeparator() gave one.
    std::string decimalSeparator() const;
    void setDecimalSeparator(std::optional<std::string> separator) {
        decimalSeparator_ = std::move(separator);
    }
    // The locale the environment names for numbers: LC_ALL, then LC_NUMERIC, then LANG, the first
    // that is set and not empty; "C" when none is.
    static std::string NumberLocaleName();
    // The decimal separator of the named locale, "." for one that is not installed.
    static std::string DecimalSeparatorOf(const std::string& localeName);

    // Percent-encodes the UTF-8 bytes of `text` for a URL: ASCII letters, digits and "-_." stay, every
    // other byte (the space included) becomes "%" and two lower-case hex digits, so "a b/c" gives
    // "a%20b%2fc".
    static std::string EscapeURL(std::string_view text);

private:
    bool launch(const std::string& url);

    std::vector<std::filesystem::path> machineIdFiles_{"/etc/machine-id", "/var/lib/dbus/machine-id"};
    PlatformKind platform_ = PlatformKind::Desktop;
    std::string uniqueId_;
    bool launchesUrls_ = false;
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
    int targetFrameRate_ = -1;
    ScreenOrientation orientation_ = ScreenOrientation::Portrait;
    int qualityLevel_ = qualityLevelCount - 1;
    float renderScale_ = 1.0f;
    std::optional<std::string> decimalSeparator_;
    mutable std::optional<std::string> localeSeparator_;
};

} // namespace engine
