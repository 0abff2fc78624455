#pragma once
// The cloud save of the game scene: uploads the save file by its button and every 300 s (asked by
// the save timer), and deletes the cloud copy after the player types the confirmation word.
#include "platform/Engine.h"
#include "platform/UI.h"

#include <string>
#include <string_view>
#include <vector>

class CloudClient;

class CloudGameplay : public engine::Component, public engine::Singleton<CloudGameplay> {
public:
    // Registers before the save load, as every service does.
    static constexpr int kExecutionOrder = -2000;
    static constexpr float kTimeOut = 20.0f;
    static constexpr std::string_view kSaveFailed =
        "Failed to save your data into cloud\nMake sure you are connected to the internet.";
    static constexpr std::string_view kDeleteFailed =
        "Failed to delete your data from cloud\nMake sure you are connected to the internet.";
    static constexpr std::string_view kTimedOut =
        "Request timed out. Please check your internet connection and try again.";
    static constexpr std::string_view kCaption = "Save to cloud";
    static constexpr std::string_view kConfirmWord = "CONTINUE";

    engine::Ref<engine::GameObject> panelSuksesHapus;
    engine::Ref<engine::GameObject> panelPleaseWait;
    engine::Ref<engine::GameObject> panelCloudError;
    engine::Ref<engine::Text> textCloudError;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    engine::Ref<engine::Button> buttonSaveToCloud;
    engine::Ref<engine::Text> textButtonCloud;
    engine::Ref<engine::InputField> inputFieldDelete;
    int waktuCooldown = 60;
    int currentTime = 0;
    std::string id;
    std::string username;

    CloudGameplay();

    void Awake() override;
    void Start() override;

    // The save button: a local save, then an upload with its panels.
    void SaveToCloud();
    // The silent upload that the save timer asks for every 300 s.
    virtual void AutomaticSaveToCloud();
    // The delete button: deletes once the field holds the confirmation word.
    void DeleteFromCloud();
    void CooldownButton();

private:
    engine::Routine ActionSaveToCloud(bool warning);
    engine::Routine ActionDeleteFromCloud();
    void showError(std::string_view text);
    void setPanel(const engine::Ref<engine::GameObject>& panel, bool on);
};
