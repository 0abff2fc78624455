#pragma once
// One rewarded advert loaded by the AdService. It can be shown once; its events are raised on the
// main thread. Destroy() releases it; a destroyed advert can't be shown and raises nothing more.
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AdService;
class RewardedAd;

// Why a load or a show failed.
struct AdError {
    std::string message;
};

// Options of a load request; the house service needs none.
struct AdRequest {};

class RewardedAd {
public:
    // Exactly one of the two is set.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const AdError* error)>;

    RewardedAd(AdService* service, std::string unitId, std::string responseInfo);

    // Asks the scene's AdService for an advert; without a service the callback reports an error
    // on the spot.
    static void Load(std::string_view unitId, const AdRequest& request, LoadCallback callback);

    Event<> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdError&> OnAdFullScreenContentFailed;

    bool CanShowAd() const;
    // onUserEarnedReward runs when the player has watched long enough for the reward.
    void Show(std::function<void()> onUserEarnedReward);
    void Destroy();

    const std::string& GetResponseInfo() const { return responseInfo_; }
    const std::string& unitId() const { return unitId_; }
    bool destroyed() const { return destroyed_; }
    bool shown() const { return shown_; }

private:
    friend class AdService;
    Ref<AdService> service_;
    std::string unitId_;
    std::string responseInfo_;
    bool destroyed_ = false;
    bool shown_ = false;
};

} // namespace engine
