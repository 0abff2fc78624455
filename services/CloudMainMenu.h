#pragma once
// The start-up scene: settles the cloud identity, restores the cloud copy of the save when the
// identity is new here, then loads the game scene behind the progress bar.
#include "platform/Engine.h"
#include "platform/UI.h"
#include "services/SignInService.h"

#include <string>
#include <string_view>

class CloudMainMenu : public engine::Component {
public:
    static constexpr std::string_view PesanPenggunaBaru = "File AutoSave.es3 was not found on the server.";
    static constexpr float kLoginTimeOut = 10.0f;
    static constexpr float kDownloadTimeOut = 20.0f;
    static constexpr int kGameSceneIndex = 1;

    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::GameObject> loginGagal;
    engine::Ref<engine::GameObject> downloadGagal;
    std::string id;
    std::string username;
    bool isLoginCompleted = false;

    CloudMainMenu();

    void Start() override;

    void Login();
    void Loading();
    void DownloadData();
    void ProcessAuthentication(SignInService::Status status);

private:
    engine::Routine LoginWithTimeout(float timeOut);
    engine::Routine DownloadDataDariCloud();
    engine::Routine LoadSceneAsync();
    void show(const engine::Ref<engine::GameObject>& panel);
};
