/*
 * Uploads the game's save, by button or silently, and deletes the cloud copy together with the
 * local one. Start() settles id and username, and no request is sent unless both are filled. Each
 * action is a coroutine that makes its own CloudClient, polls it once a frame and gives up after
 * kTimeOut. A save by button also drives the wait and error panels and, after a success, a
 * cooldown that CooldownButton counts down.
 */
#include "services/CloudGameplay.h"

#include "services/CloudClient.h"

#include "platform/Device.h"
#include "platform/Save.h"
#include "platform/Settings.h"
#include "platform/Tween.h"

#include <memory>

using namespace engine;

namespace {

std::unique_ptr<CloudClient> makeClient() {
    const Settings& settings = Settings::current();
    return std::make_unique<CloudClient>(CloudClient::Url(settings.cloudHost), settings.cloudApiKey);
}

} // namespace

CloudGameplay::CloudGameplay() {
    // InvokeRepeating and CancelInvoke refer to the countdown by this name, so the strings have to
    // agree.
    Method("CooldownButton", [this] { CooldownButton(); });
}

void CloudGameplay::Awake() {
    RegisterSingleton(this);
}

void CloudGameplay::Start() {
    Device& device = Device::current();
    switch (device.platform()) {
    case PlatformKind::Desktop:
        id = device.uniqueId();
        username = device.name();
        break;
    case PlatformKind::Mobile: {
        SaveLibrary& library = SaveLibrary::current();
        // CloudMainMenu stores both keys after a successful sign-in. Without an id the cloud
        // buttons are hidden.
        id = library.KeyExists("id") ? library.Load<std::string>("id", "") : "";
        username = library.KeyExists("username") ? library.Load<std::string>("username", "") : "";
        if (id.empty())
            for (auto& b : buttons)
                if (b) b->SetActive(false);
        break;
    }
    case PlatformKind::Other:
        break;
    }
}

void CloudGameplay::SaveToCloud() {
    // Saved first, because the upload reads the file back through the save library.
    SceneSaver::SaveAll(scene(), CloudClient::kFile);
    StartCoroutine(ActionSaveToCloud(true));
}

void CloudGameplay::AutomaticSaveToCloud() {
    SceneSaver::SaveAll(scene(), CloudClient::kFile);
    StartCoroutine(ActionSaveToCloud(false));
}

Routine CloudGameplay::ActionSaveToCloud(bool warning) {
    // Taken before the one-second wait, so about 19 of the 20 seconds are left for the request.
    const double start = Time::timeAsDouble();
    co_await WaitForSeconds(1.0f);
    // Leaves before the button is disabled and the wait panel shown, since nothing after this
    // point would undo either.
    if (id.empty() || username.empty()) co_return;
    if (warning) {
        if (buttonSaveToCloud) buttonSaveToCloud->interactable = false;
        setPanel(panelPleaseWait, true);
    }
    auto client = makeClient();
    client->StartUpload(*this, id, username);
    for (;;) {
        // Tested before the time limit, so an answer that is ready in the last frame still counts.
        if (client->done()) {
            if (client->isError()) Debug::LogWarning("Cloud save failed: " + client->error());
            if (warning) {
                if (client->isError()) {
                    showError(kSaveFailed);
                    // A failed save may be tried again at once.
                    if (buttonSaveToCloud) buttonSaveToCloud->interactable = true;
                } else {
                    // After a success the button stays disabled; CooldownButton enables it when
                    // the count has run out.
                    currentTime = waktuCooldown;
                    InvokeRepeating("CooldownButton", 1.0f, 1.0f);
                }
                setPanel(panelPleaseWait, false);
            }
            co_return;
        }
        if (Time::timeAsDouble() - start > kTimeOut) {
            client->Stop();
            Debug::LogWarning("Cloud save timed out");
            if (warning) {
                showError(kTimedOut);
                setPanel(panelPleaseWait, false);
                if (buttonSaveToCloud) buttonSaveToCloud->interactable = true;
            }
            co_return;
        }
        co_await NextFrame();
    }
}

void CloudGameplay::CooldownButton() {
    // From 60, the first call shows "59s" and the sixtieth "0s"; the sixty-first stops the
    // repetition and brings back the caption and the button.
    if (currentTime <= 0) {
        CancelInvoke("CooldownButton");
        if (textButtonCloud) textButtonCloud->text = std::string(kCaption);
        if (buttonSaveToCloud) buttonSaveToCloud->interactable = true;
        return;
    }
    currentTime -= 1;
    if (textButtonCloud) textButtonCloud->text = std::to_string(currentTime) + "s";
}

void CloudGameplay::DeleteFromCloud() {
    if (!inputFieldDelete) return;
    // Case is ignored but nothing is trimmed: "continue" is accepted, while "continue" with a
    // trailing space only clears the field.
    if (CloudClient::ToUpperAscii(inputFieldDelete->text()) == kConfirmWord) {
        StartCoroutine(ActionDeleteFromCloud());
    } else {
        inputFieldDelete->setText("");
    }
}

Routine CloudGameplay::ActionDeleteFromCloud() {
    const double start = Time::timeAsDouble();
    co_await WaitForSeconds(1.0f);
    // Without an identity the request would name nobody's copy.
    if (id.empty() || username.empty()) {
        Debug::LogWarning("Cloud delete refused: there is no cloud identity on this device");
        showError(kDeleteFailed);
        co_return;
    }
    setPanel(panelPleaseWait, true);
    auto client = makeClient();
    client->StartDelete(*this, id, username);
    for (;;) {
        if (client->done()) {
            setPanel(panelPleaseWait, false);
            if (client->isError()) {
                Debug::LogWarning("Cloud delete failed: " + client->error());
                showError(kDeleteFailed);
            } else {
                // Local data goes only after the server has confirmed. An error or a time-out
                // leaves the file and the stored identity in place for another try.
                SaveLibrary& library = SaveLibrary::current();
                library.DeleteFile(CloudClient::kFile);
                library.DeleteKey("id");
                library.DeleteKey("username");
                library.Sync();
                setPanel(panelSuksesHapus, true);
                Tween::KillAll();
            }
            co_return;
        }
        if (Time::timeAsDouble() - start > kTimeOut) {
            client->Stop();
            Debug::LogWarning("Cloud delete timed out");
            showError(kTimedOut);
            setPanel(panelPleaseWait, false);
            co_return;
        }
        co_await NextFrame();
    }
}

void CloudGameplay::showError(std::string_view text) {
    if (textCloudError) textCloudError->text = std::string(text);
    setPanel(panelCloudError, true);
}

void CloudGameplay::setPanel(const Ref<GameObject>& panel, bool on) {
    // An unset panel is skipped, so a scene may leave panels out.
    if (panel) panel->SetActive(on);
}
