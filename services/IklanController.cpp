#include "services/IklanController.h"

#include "services/IklanRewarded.h"

void IklanController::Awake() {
    RegisterSingleton(this);
}

void IklanController::SetLevelUp(int hadiah) {
    hadiahLevel = hadiah;
    if (iklanRewarded) iklanRewarded->ShowRewardedAd("LEVELUP");
}
