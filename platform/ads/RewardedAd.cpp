/*
 * Passes loading, showing and releasing on to AdService once the advert's own flags and its link
 * to the service allow it.
 */
#include "platform/ads/RewardedAd.h"

#include "platform/ads/AdService.h"

namespace engine {

RewardedAd::RewardedAd(AdService* service, std::string unitId, std::string responseInfo)
    : service_(service), unitId_(std::move(unitId)), responseInfo_(std::move(responseInfo)) {}

void RewardedAd::Load(std::string_view unitId, const AdRequest&, LoadCallback callback) {
    if (!AdService::Instance) {
        const AdError error{"No advert service in this scene."};
        if (callback) callback(nullptr, &error);
        return;
    }
    AdService::Instance->Load(unitId, std::move(callback));
}

bool RewardedAd::CanShowAd() const {
    return !destroyed_ && !shown_ && service_ && service_->CanShow(*this);
}

void RewardedAd::Show(std::function<void()> onUserEarnedReward) {
    if (destroyed_ || shown_ || !service_) return;
    // Set before the service runs, so a second Show from a handler does nothing; a show that fails
    // uses the advert up too.
    shown_ = true;
    service_->Show(*this, std::move(onUserEarnedReward));
}

void RewardedAd::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Comes last, since Forget may release the last owner and this object with it.
    if (service_) service_->Forget(*this);
}

} // namespace engine
