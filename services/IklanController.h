#pragma once
// Advert rewards. For now only the level-up panel's doubling request: it keeps the amount and asks
// the advert layer for a "LEVELUP" advert.
#include "platform/Engine.h"

class IklanRewarded;

class IklanController : public engine::Component, public engine::Singleton<IklanController> {
public:
    // Registers before the save load, as every service does.
    static constexpr int kExecutionOrder = -2000;

    engine::Ref<IklanRewarded> iklanRewarded;
    int hadiahLevel = 0;

    void Awake() override;

    void SetLevelUp(int hadiah);
};
