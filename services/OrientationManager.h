#pragma once
// Switches the game scene between its portrait and landscape presentation: the screen orientation,
// the UI's reference resolution, the bottom bar's scale and colour, the level-up panel's variant,
// the camera's distance and tilt, the background effects, and the places of the panels that have a
// place in each layout. The scene is built in portrait; landscape is applied at start when chosen.
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/UI.h"

#include <array>
#include <vector>

class GameVariable;
class IklanRewarded;
class SettingGame;

class OrientationManager : public engine::Component {
public:
    static constexpr engine::Vector2 kPotraitResolution{1080.0f, 1920.0f};
    static constexpr engine::Vector2 kLandscapeResolution{1920.0f, 1080.0f};
    static constexpr float kPotraitBottomScale = 1.0f;
    static constexpr float kLandscapeBottomScale = 0.5f;
    static constexpr float kPotraitCameraDistance = 20.0f;
    static constexpr float kPotraitTilt = 60.0f;
    static constexpr float kLandscapeTilt = 65.0f;

    // A UI rectangle with a place of its own in each layout.
    struct Place {
        engine::Vector2 anchoredPosition;
        engine::Vector2 sizeDelta;
        float scale = 1;
    };
    struct LayoutPlace {
        engine::Ref<engine::RectTransform> rect;
        Place potrait;
        Place landscape;
    };

    engine::Ref<engine::GameObject> pengaturanCameraView;
    engine::Ref<SettingGame> settingGame;
    engine::Ref<GameVariable> gameVariable;
    engine::Ref<engine::Button> buttonOrientation;
    engine::Ref<engine::Canvas> canvasScaler;
    engine::Ref<engine::Canvas> canvasScaler2;
    engine::Ref<engine::GameObject> bottomNav;
    engine::Ref<IklanRewarded> iklanRewarded;
    std::vector<engine::Ref<engine::GameObject>> efekBelakang;
    std::array<engine::Ref<engine::GameObject>, 2> panelLevelUp;
    // The follow rig: its distance, and its tilt, which stands for the rig's rotation about the
    // horizontal axis.
    engine::Ref<engine::VirtualCamera> followCamera;
    engine::Ref<engine::Image> imageBottom;
    engine::Color normalColor;
    engine::Color landscapeColor;
    std::vector<LayoutPlace> layoutPlaces;

    void Start() override;

    void Potrait();
    void Landscape();
    void ChangeOrientation();
    void ChangeCameraDistance();

private:
    void Apply(bool potrait);
};
