#pragma once
// The settings panel of the game scene: quality, music and effect volumes, the landscape camera
// distance and the orientation choice, kept in the save file and applied at start; the frame rate
// by platform; the version with its one-time news button; the bug-report mail, the store page and
// quitting.
#include "platform/Engine.h"
#include "platform/Save.h"
#include "platform/UI.h"

#include <string>
#include <string_view>

class AudioManager;
class GameVariable;
class OrientationManager;

class SettingGame : public engine::Component, public engine::Saveable {
public:
    static constexpr int kQualityLow = 0;
    static constexpr int kQualityHigh = 2;
    // The distance slider's range; a saved distance outside it keeps the default.
    static constexpr float kCameraDistanceMin = 10.0f;
    static constexpr float kCameraDistanceMax = 30.0f;
    static constexpr std::string_view kBugSubject = "Report Bug / Feedback";
    static constexpr std::string_view kBugBody = "Please fill in the details of the bug you found here.\n\n";

    std::string gameVersion;
    float volumeBg = 1;
    float volumeFx = 1;
    int saveQuality = 2;
    float cameraDistance = 15;
    engine::Ref<engine::Text> textTitleNews;
    engine::Ref<engine::GameObject> buttonNews;
    engine::Ref<engine::GameObject> panelNews;
    engine::Ref<engine::GameObject> panelPeringatanOrientasi;
    engine::Ref<OrientationManager> orientationManager;
    engine::Ref<GameVariable> gameVariable;
    engine::Ref<engine::Slider> sliderVolumeBg;
    engine::Ref<engine::Slider> sliderVolumeFx;
    engine::Ref<engine::Slider> sliderCameraDistance;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<engine::Dropdown> dropdownQuality;
    engine::Ref<engine::Dropdown> dropdownOrientation;

    void Start() override;

    void SetQuality();
    void UpdateVolume();
    void ChangeBg(float value);
    void ChangeFx(float value);
    void ChangeCameraDistance(float value);
    void ChangeQuality(int value);
    void ChangeOrientation(int value);

    void OpenNews();
    void CancelOrientation();
    void OpenBugReport();
    void CheckForUpdates();
    void ExitGame();

    // The bug-report link for a support address, or "" when the address is not a plain mail
    // address (nothing of it may add to the link's own fields).
    static std::string BugReportLink(std::string_view address);

    std::string_view saveName() const override { return "SettingGame"; }
    void describeSave(engine::SaveFields& save) override;
};
