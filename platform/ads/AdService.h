#pragma once
// The local advert service: house adverts of our own in place of an advertising network. A load
// reports back after loadDelay seconds, filled with chance fillRate (the World's seeded random).
// Shown, an advert puts up a full-screen panel on its own screen-space canvas with a countdown;
// the reward is earned when the countdown ends, and the close button closes it at any time.
// The settings file gives the built-in values; tests set the fields to fail at each step.
#include "platform/ads/RewardedAd.h"
#include "platform/engine/Component.h"
#include "platform/engine/Singleton.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Button;
class Text;

class AdService : public Component, public Singleton<AdService> {
public:
    AdService();

    // Share of loads that bring an advert, 0 to 1.
    float fillRate = 1;
    // Seconds from a load request to its answer.
    float loadDelay = 1;
    // Seconds of the countdown before the reward is earned.
    float rewardSeconds = 5;
    // When set, loaded adverts answer that they can't be shown.
    bool failCanShow = false;
    // When set, showing an advert fails to open it.
    bool failToOpen = false;

    void Awake() override;
    void OnDestroy() override;

    void Load(std::string_view unitId, RewardedAd::LoadCallback callback);
    bool CanShow(const RewardedAd& ad) const;
    void Show(RewardedAd& ad, std::function<void()> onUserEarnedReward);
    // The advert was destroyed: closes its panel if it is up and lets it go.
    void Forget(RewardedAd& ad);

    // The panel and its parts, made at the first show.
    GameObject* panel() const { return panel_; }
    Button* closeButton() const { return closeButton_; }
    Button* advertButton() const { return advertButton_; }
    Text* countdownText() const { return countdownText_; }
    // Adverts loaded and not yet destroyed.
    size_t liveAdverts() const { return adverts_.size(); }

private:
    Routine LoadRoutine(std::string unitId, RewardedAd::LoadCallback callback);
    Routine CountdownRoutine(std::shared_ptr<RewardedAd> ad);
    void BuildPanel();
    void ClosePanel();
    std::shared_ptr<RewardedAd> Find(const RewardedAd& ad) const;

    std::vector<std::shared_ptr<RewardedAd>> adverts_;
    std::shared_ptr<RewardedAd> showing_;
    std::function<void()> onReward_;
    RoutineHandle countdown_;
    int served_ = 0;
    GameObject* panel_ = nullptr;
    Button* closeButton_ = nullptr;
    Button* advertButton_ = nullptr;
    Text* countdownText_ = nullptr;
};

} // namespace engine
