/*
 * Takes the player from start-up to the game scene, through sign-in and a cloud download where the
 * platform calls for them. Desktop takes its identity from the device and downloads first. Mobile
 * goes straight to the game when an id is stored; otherwise it signs in, stores the identity and
 * then downloads. A failed step shows its panel and waits there, and Login, DownloadData and
 * Loading are the ways back in. On other platforms Start() begins nothing.
 */
#include "services/CloudMainMenu.h"

#include "services/CloudClient.h"
#include "services/SignInService.h"

#include "platform/Device.h"
#include "platform/Save.h"
#include "platform/Settings.h"

#include <algorithm>
#include <memory>

using namespace engine;

CloudMainMenu::CloudMainMenu() {
    Method("Login", [this] { Login(); });
    Method("Loading", [this] { Loading(); });
    Method("DownloadData", [this] { DownloadData(); });
}

void CloudMainMenu::Start() {
    Device& device = Device::current();
    switch (device.platform()) {
    case PlatformKind::Desktop:
        id = device.uniqueId();
        username = device.name();
        StartCoroutine(DownloadDataDariCloud());
        break;
    case PlatformKind::Mobile: {
        SaveLibrary& library = SaveLibrary::current();
        // The presence of the key decides, not its value: once an id has been stored, both sign-in
        // and download are skipped.
        const bool stored = library.KeyExists("id");
        id = stored ? library.Load<std::string>("id", "") : "";
        username = library.KeyExists("username") ? library.Load<std::string>("username", "") : "";
        if (stored)
            StartCoroutine(LoadSceneAsync());
        else
            Login();
        break;
    }
    case PlatformKind::Other:
        break;
    }
}

void CloudMainMenu::Login() {
    isLoginCompleted = false;
    SignInService::current().Activate();
    StartCoroutine(LoginWithTimeout(kLoginTimeOut));
}

void CloudMainMenu::Loading() {
    StartCoroutine(LoadSceneAsync());
}

void CloudMainMenu::DownloadData() {
    StartCoroutine(DownloadDataDariCloud());
}

void CloudMainMenu::ProcessAuthentication(SignInService::Status status) {
    // Set on failure too, because it ends the wait in LoginWithTimeout, which would otherwise run
    // on and report a time-out.
    isLoginCompleted = true;
    if (status != SignInService::Status::Success) {
        show(loginGagal);
        return;
    }
    SignInService& signIn = SignInService::current();
    id = signIn.playerId();
    username = signIn.displayName();
    SaveLibrary& library = SaveLibrary::current();
    library.Save("id", id);
    library.Save("username", username);
    library.Sync();
    StartCoroutine(DownloadDataDariCloud());
}

Routine CloudMainMenu::LoginWithTimeout(float timeOut) {
    // Cleared before Authenticate: a callback that runs inside that call sets the flag, and
    // clearing it afterwards would lose the answer.
    isLoginCompleted = false;
    // The callback may come after this scene is gone.
    Ref<CloudMainMenu> self(this);
    SignInService::current().Authenticate([self](SignInService::Status status) {
        if (self) self->ProcessAuthentication(status);
    });
    const double start = Time::timeAsDouble();
    while (!isLoginCompleted) {
        if (Time::timeAsDouble() - start >= timeOut) {
            Debug::LogWarning("Login Timeout: the game-services sign-in took longer than {} s",
                              static_cast<int>(timeOut));
            show(loginGagal);
            co_return;
        }
        co_await NextFrame();
    }
}

Routine CloudMainMenu::DownloadDataDariCloud() {
    // The one-second wait below counts towards kDownloadTimeOut.
    const double start = Time::timeAsDouble();
    co_await WaitForSeconds(1.0f);
    const Settings& settings = Settings::current();
    auto client = std::make_unique<CloudClient>(CloudClient::Url(settings.cloudHost), settings.cloudApiKey);
    // Only the desktop downloads at every start, so only there can local progress be newer.
    client->keepUnsyncedLocal = Device::current().platform() == PlatformKind::Desktop;
    // Has to follow the setting of keepUnsyncedLocal, which the client copies as it starts.
    client->StartDownload(*this, id, username);
    while (!client->done()) {
        if (Time::timeAsDouble() - start > kDownloadTimeOut) {
            client->Stop();
            Debug::LogWarning("Cloud download timed out");
            show(downloadGagal);
            co_return;
        }
        co_await NextFrame();
    }
    // Tested before isError, which is set in this case as well; the other way round, a setup
    // without a cloud host would end at the failure panel.
    if (client->unavailable()) {
        // Without a cloud the game plays on from the local save.
        Debug::LogWarning(client->error());
        StartCoroutine(LoadSceneAsync());
        co_return;
    }
    // An error whose whole text equals PesanPenggunaBaru, apart from ASCII case, is handled like a
    // success: the game loads with whatever is stored locally. Any other error shows the panel.
    if (!client->isError() ||
        CloudClient::ToUpperAscii(client->error()) == CloudClient::ToUpperAscii(PesanPenggunaBaru)) {
        StartCoroutine(LoadSceneAsync());
    } else {
        Debug::LogWarning("Cloud download failed: " + client->error());
        show(downloadGagal);
    }
}

Routine CloudMainMenu::LoadSceneAsync() {
    auto load = SceneManager::LoadSceneAsync(kGameSceneIndex);
    // Holds the switch back until progress has reached 0.9 and one more second has passed.
    load->allowSceneActivation = false;
    while (!load->isDone()) {
        // Progress 0.9 counts as a full bar: 0.45 shows as 0.5, and the clamp keeps anything above
        // 0.9 at 1.
        if (progressBar) progressBar->setValue(std::clamp(load->progress() / 0.9f, 0.0f, 1.0f));
        if (load->progress() >= 0.9f) {
            co_await WaitForSeconds(1.0f);
            load->allowSceneActivation = true;
        }
        co_await NextFrame();
    }
    // The game scene has replaced this one by now; nothing is left here to unload.
}

void CloudMainMenu::show(const Ref<GameObject>& panel) {
    if (panel) panel->SetActive(true);
}
