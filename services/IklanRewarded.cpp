#include "services/IklanRewarded.h"

bool IklanRewarded::IsRewardedReady() const {
    return false;
}

void IklanRewarded::ShowRewardedAd(std::string_view) {}
