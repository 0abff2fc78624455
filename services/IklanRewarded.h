#pragma once
// The game scene's wrapper around the rewarded-advert service: holds at most one loaded advert,
// shows it for a reward key and raises OnClosed with that key when it closes after the reward was
// earned. It also lays out the HUD's bottom bar for a screen without a banner.
#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/UI.h"

#include <memory>
#include <string>
#include <string_view>

class GameVariable;

class IklanRewarded : public engine::Component {
public:
    IklanRewarded();

    engine::Ref<GameVariable> gameVariable;
    engine::Ref<engine::RectTransform> bottomNav;
    bool testMode = false;
    std::string testUnitIdRewarded;
    std::string realUnitIdRewarded;
    std::string keyHadiah;
    engine::Event<const std::string&> OnClosed;
    std::shared_ptr<engine::RewardedAd> rewardedAd;

    void Start() override;
    void OnDestroy() override;

    void LoadRewardedAd();
    bool IsRewardedReady() const;
    void ShowRewardedAd(std::string_view hadiah);
    void DestroyRewardedAd();
    void HideBanner();
    void OrientasiBerubah();

private:
    void OnLoaded(std::shared_ptr<engine::RewardedAd> ad, const engine::AdError* error);
    void Attach(engine::RewardedAd& ad);
    void LayoutBar(float height, float y);

    // Set by the earned-reward callback of the advert on screen; an advert closed early pays nothing.
    bool rewardEarned_ = false;
};
