/*
 * Turns a player's stay in the trigger into a reward: OnTriggerStay() fills two timers one after
 * the other, then hands the offer to the IklanController and destroys the object. Start() links
 * the canvas to the main camera, if there is one, and starts the logo's endless bob, which
 * StopTween() ends before the object goes.
 */
#include "services/TriggerIklan.h"

#include "platform/Camera.h"
#include "platform/Tween.h"
#include "services/IklanController.h"

using namespace engine;

namespace {

constexpr float kBobSeconds = 2;

} // namespace

void TriggerIklan::Start() {
    if (canvas) {
        if (SceneCamera* camera = SceneCamera::main()) {
            const Ref<SceneCamera> main(camera);
            canvas->setWorldToScreen([main](const Vector3& world) {
                return main ? main->WorldToScreenPoint(world) : Vector3(0, 0, -1);
            });
        }
    }
    iklanController = IklanController::Instance;
    if (logoHadiah) {
        Transform& logo = logoHadiah->transform();
        Tween::MoveY(logo, logo.position().y + increaseYPos, kBobSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void TriggerIklan::OnTriggerStay(Collider& other) {
    if (putarIklan || !other.gameObject().CompareTag("Player")) return;
    const float step = Time::deltaTime();
    // Each timer returns until it is full, so with the defaults of 0.5 s and 2 s the offer is
    // taken after about 2.5 s.
    if (currentWaktuTriggerPlayer < waktuTriggerPlayer) {
        currentWaktuTriggerPlayer += step;
        return;
    }
    if (currentWaktuTriggerMulaiIklan < waktuTriggerMulaiIklan) {
        currentWaktuTriggerMulaiIklan += step;
        if (imageFillProgress && waktuTriggerMulaiIklan > 0)
            imageFillProgress->setFillAmount(currentWaktuTriggerMulaiIklan / waktuTriggerMulaiIklan);
        return;
    }
    StopTween();
    if (hadiah == "INVESTOR") {
        if (iklanController) iklanController->SetupInvestor(*this);
    } else {
        putarIklan = true;
        if (iklanController) iklanController->PlayRewardedAd(hadiah);
    }
    Destroy(&gameObject());
}

void TriggerIklan::StopTween() {
    if (logoHadiah) Tween::Kill(logoHadiah->transform());
}
