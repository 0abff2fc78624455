#pragma once
// The game scene's wrapper around the rewarded-advert service. No advertising service is linked
// into the game yet, so no advert is ever held: nothing is ready and a show request shows nothing.
#include "platform/Engine.h"

#include <string_view>

class IklanRewarded : public engine::Component {
public:
    bool IsRewardedReady() const;
    void ShowRewardedAd(std::string_view hadiah);
};
