/*
 * Keeps the player's settings as saved fields and pushes them to the device, the audio manager and
 * the orientation manager. Start() applies quality and volume and copies the loaded values into
 * the controls before it attaches the listeners; from then on a control's change goes through its
 * Change method, which stores the value and applies it at once. Orientation is the exception: its
 * flag lives in GameVariable, and choosing landscape only opens a panel. The bug-report link is
 * built only from an address that passes a strict character check.
 */
#include "services/SettingGame.h"

#include "core/AudioManager.h"
#include "core/GameVariable.h"
#include "services/OrientationManager.h"

#include "platform/Device.h"
#include "platform/Settings.h"

#include <array>

using namespace engine;

namespace {

struct QualityStep {
    int level;
    float renderScale;
    const char* warning;
};

// SetQuality() uses the saved quality as the index, so the rows must stay in order from
// kQualityLow to kQualityHigh; a saved 1, for instance, gives level 1 at a render scale of 0.6.
constexpr std::array<QualityStep, 3> kQualityTable{{
    {0, 0.3f, "Quality set to Low"},
    {1, 0.6f, "Quality set to Medium"},
    {2, 1.0f, "Quality set to High"},
}};

constexpr int kDesktopFrameRate = 200;
constexpr int kMobileFrameRate = 60;

void SetShown(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// A plain address: one "@" with something on both sides, and only characters that mean nothing
// in a link, so no "?", "&" or "#" can add fields to the mail.
bool IsPlainMailAddress(std::string_view address) {
    const auto at = address.find('@');
    // Refuses a missing "@", nothing before it and nothing after it: in "a@" the sign is at 1, and
    // 1 + 1 equals the size 2.
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
    if (address.find('@', at + 1) != std::string_view::npos) return false;
    for (const char c : address) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '-' || c == '_' || c == '+' || c == '@';
        if (!ok) return false;
    }
    return true;
}

} // namespace

void SettingGame::Start() {
    const std::string version(Device::appVersion);
    if (textTitleNews) textTitleNews->text = "Version " + version;
    // gameVersion is the version whose news was last opened, so the button shows until OpenNews()
    // stores the running version.
    SetShown(buttonNews, gameVersion != version);
    SetQuality();
    const bool potrait = gameVariable && gameVariable->potrait;
    if (dropdownQuality) dropdownQuality->SetValueWithoutNotify(saveQuality);
    // Entry 0 of the dropdown is portrait and entry 1 landscape, the same numbers
    // ChangeOrientation() switches on. Without a GameVariable it shows landscape.
    if (dropdownOrientation) dropdownOrientation->SetValueWithoutNotify(potrait ? 0 : 1);
    if (sliderVolumeBg) sliderVolumeBg->SetValueWithoutNotify(volumeBg);
    if (sliderVolumeFx) sliderVolumeFx->SetValueWithoutNotify(volumeFx);
    if (sliderCameraDistance) sliderCameraDistance->SetValueWithoutNotify(cameraDistance);

    // Attached only now, so setting the controls above raised none of them.
    const Ref<SettingGame> self(this);
    // The listeners hold a Ref and test it, since a control may outlive this component.
    if (sliderVolumeBg)
        sliderVolumeBg->onValueChanged.AddListener([self](float v) {
            if (self) self->ChangeBg(v);
        });
    if (sliderVolumeFx)
        sliderVolumeFx->onValueChanged.AddListener([self](float v) {
            if (self) self->ChangeFx(v);
        });
    if (sliderCameraDistance)
        sliderCameraDistance->onValueChanged.AddListener([self](float v) {
            if (self) self->ChangeCameraDistance(v);
        });
    if (dropdownQuality)
        dropdownQuality->onValueChanged.AddListener([self](int v) {
            if (self) self->ChangeQuality(v);
        });
    if (dropdownOrientation)
        dropdownOrientation->onValueChanged.AddListener([self](int v) {
            if (self) self->ChangeOrientation(v);
        });

    UpdateVolume();
    Device& device = Device::current();
    switch (device.platform()) {
    case PlatformKind::Desktop:
        device.setTargetFrameRate(kDesktopFrameRate);
        break;
    case PlatformKind::Mobile:
        device.setTargetFrameRate(kMobileFrameRate);
        break;
    case PlatformKind::Other:
        break;
    }
}

void SettingGame::SetQuality() {
    // An out-of-range value would index past the table; it leaves the device's quality as it was.
    if (saveQuality < kQualityLow || saveQuality > kQualityHigh) return;
    const QualityStep& step = kQualityTable[static_cast<size_t>(saveQuality)];
    Device& device = Device::current();
    device.setQualityLevel(step.level);
    device.setRenderScale(step.renderScale);
    Debug::LogWarning(step.warning);
}

// Both volumes go out together, so a change of either also resends the other. Without an audio
// manager the values are still kept for the save.
void SettingGame::UpdateVolume() {
    if (!audioManager) return;
    audioManager->SetVolumeBg(volumeBg);
    audioManager->SetVolumeFx(volumeFx);
}

void SettingGame::ChangeBg(float value) {
    volumeBg = value;
    UpdateVolume();
}

void SettingGame::ChangeFx(float value) {
    volumeFx = value;
    UpdateVolume();
}

void SettingGame::ChangeCameraDistance(float value) {
    cameraDistance = value;
    // The call carries no value, so the new distance has to be in the field before it.
    if (orientationManager) orientationManager->ChangeCameraDistance();
}

void SettingGame::ChangeQuality(int value) {
    saveQuality = value;
    SetQuality();
}

void SettingGame::ChangeOrientation(int value) {
    Debug::LogWarning("berapa kali");
    switch (value) {
    case 1:
        // The flag changes when the player confirms on the panel (its button clears it), so a
        // player who walks away from the panel keeps the layout on screen at the next start.
        SetShown(panelPeringatanOrientasi, true);
        break;
    case 0:
        // ChangeOrientation() is not told which layout to use, so the flag is set before it.
        if (gameVariable) gameVariable->potrait = true;
        if (orientationManager) orientationManager->ChangeOrientation();
        break;
    default:
        break;
    }
}

void SettingGame::OpenNews() {
    SetShown(panelNews, true);
    gameVersion = std::string(Device::appVersion);
    SetShown(buttonNews, false);
}

void SettingGame::CancelOrientation() {
    // Landscape is only ever asked for from portrait: the portrait layout and its flag stay.
    SetShown(panelPeringatanOrientasi, false);
    if (gameVariable) gameVariable->potrait = true;
    // With a notification, putting the dropdown back to 0 would run ChangeOrientation(0) and apply
    // the portrait layout again.
    if (dropdownOrientation) dropdownOrientation->SetValueWithoutNotify(0);
}

std::string SettingGame::BugReportLink(std::string_view address) {
    if (!IsPlainMailAddress(address)) return {};
    // The address goes in unescaped, which the character check allows; subject and body hold
    // spaces, a slash and line breaks and so are escaped.
    return "mailto:" + std::string(address) + "?subject=" + Device::EscapeURL(kBugSubject) +
           "&body=" + Device::EscapeURL(kBugBody);
}

void SettingGame::OpenBugReport() {
    const std::string& address = Settings::current().supportMail;
    if (address.empty()) {
        Debug::LogWarning(
            "SettingGame: no support mail address is set (links.supportMail); no mail is opened");
        return;
    }
    const std::string link = BugReportLink(address);
    if (link.empty()) {
        Debug::LogWarning("SettingGame: links.supportMail is not a plain mail address; no mail is opened");
        return;
    }
    Device::current().OpenURL(link);
}

void SettingGame::CheckForUpdates() {
    Settings::OpenLink("store");
}

void SettingGame::ExitGame() {
    Device::current().Quit();
}

void SettingGame::describeSave(SaveFields& save) {
    save.field("gameVersion", gameVersion);
    save.field("volumeBg", volumeBg, 0.0f, 1.0f);
    save.field("volumeFx", volumeFx, 0.0f, 1.0f);
    save.field("saveQuality", saveQuality, kQualityLow, kQualityHigh);
    save.field("cameraDistance", cameraDistance, kCameraDistanceMin, kCameraDistanceMax);
}
