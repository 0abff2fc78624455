#include "core/AnimasiCoin.h"

#include "core/FacingCamera.h"
#include "core/GameVariable.h"

#include "platform/Tween.h"

using namespace engine;

void AnimasiCoin::Start() {
    if (!mainCamera) mainCamera = SceneCamera::main();
}

void AnimasiCoin::LateUpdate() {
    if (mainCamera) FacingCamera::Face(transform(), mainCamera->transform().position());
}

void AnimasiCoin::Setup(float amount) {
    if (textAmount) textAmount->text = "+" + GameVariable::FormatNumber(amount);
    transform().setLocalScale(Vector3(0.0f));
    // x ends at -1: facing the camera along +z mirrors the label, the flip turns it readable.
    Tween::Scale(transform(), Vector3(-1.0f, 1.0f, 1.0f), 1.0f).SetEase(Ease::OutBounce).OnComplete([this] {
        Destroy(&gameObject());
    });
}
