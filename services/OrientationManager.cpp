/*
 * Switches the screen, the interface and the camera between portrait and landscape. Apply does the
 * work for both and records the choice in GameVariable, while ChangeOrientation goes the other way
 * and applies the flag already set there. At start only landscape goes through Apply.
 */
#include "services/OrientationManager.h"

#include "core/GameVariable.h"
#include "services/IklanRewarded.h"
#include "services/SettingGame.h"

#include "platform/Device.h"

using namespace engine;

namespace {

constexpr float kDefaultCameraDistance = 15.0f;

void SetShown(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace

void OrientationManager::Start() {
    const Ref<OrientationManager> self(this);
    if (buttonOrientation)
        buttonOrientation->onClick.AddListener([self] {
            // The warning panel's confirm: landscape is chosen only now.
            if (!self) return;
            // The flag has to change before the call, because ChangeOrientation reads it to choose
            // the layout.
            if (self->gameVariable) self->gameVariable->potrait = false;
            self->ChangeOrientation();
        });
    const bool potrait = gameVariable && gameVariable->potrait;
    if (potrait) {
        SetShown(pengaturanCameraView, false);
        // The scene is laid out in portrait already; the window takes that shape.
        Device::current().setOrientation(ScreenOrientation::Portrait);
    } else {
        Landscape();
    }
}

void OrientationManager::Potrait() {
    Apply(true);
}

void OrientationManager::Landscape() {
    Apply(false);
}

// Sets absolute values rather than toggling, so applying the same orientation twice gives the same
// result. References that are not set are skipped one by one.
void OrientationManager::Apply(bool potrait) {
    if (gameVariable) gameVariable->potrait = potrait;
    Device::current().setOrientation(potrait ? ScreenOrientation::Portrait
                                             : ScreenOrientation::LandscapeLeft);
    const Vector2 resolution = potrait ? kPotraitResolution : kLandscapeResolution;
    for (const Ref<Canvas>& canvas : {canvasScaler, canvasScaler2})
        if (canvas) canvas->referenceResolution = resolution;
    const float scale = potrait ? kPotraitBottomScale : kLandscapeBottomScale;
    if (bottomNav) bottomNav->transform().setLocalScale(Vector3(scale, scale, scale));
    if (imageBottom) imageBottom->color = potrait ? normalColor : landscapeColor;
    SetShown(panelLevelUp[0], potrait);
    SetShown(panelLevelUp[1], !potrait);
    SetShown(pengaturanCameraView, !potrait);
    if (followCamera) {
        // Only landscape uses this distance: the player's setting, or 15 without a SettingGame.
        // Portrait has a fixed one.
        const float distance = settingGame ? settingGame->cameraDistance : kDefaultCameraDistance;
        followCamera->cameraDistance = potrait ? kPotraitCameraDistance : distance;
        followCamera->tilt = potrait ? kPotraitTilt : kLandscapeTilt;
    }
    for (const Ref<GameObject>& effect : efekBelakang)
        SetShown(effect, potrait);
    for (const LayoutPlace& place : layoutPlaces) {
        if (!place.rect) continue;
        const Place& p = potrait ? place.potrait : place.landscape;
        place.rect->anchoredPosition = p.anchoredPosition;
        place.rect->sizeDelta = p.sizeDelta;
        place.rect->transform().setLocalScale(Vector3(p.scale, p.scale, p.scale));
    }
}

void OrientationManager::ChangeOrientation() {
    if (gameVariable && gameVariable->potrait)
        Potrait();
    else
        Landscape();
    // Comes after the layout because the bottom bar is sized from the potrait flag. Potrait and
    // Landscape called directly do not reach this step.
    if (iklanRewarded) iklanRewarded->OrientasiBerubah();
}

// Ignored in portrait, where the distance is fixed; Apply picks up the changed setting on the next
// switch to landscape.
void OrientationManager::ChangeCameraDistance() {
    if (gameVariable && gameVariable->potrait) return;
    if (followCamera && settingGame) followCamera->cameraDistance = settingGame->cameraDistance;
}
