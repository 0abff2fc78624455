#pragma once
// Rewarded adverts: the advert service and the adverts it loads. Load callbacks and advert events
// come on the main thread, from the service's frame updates.
#include "platform/ads/AdService.h"
#include "platform/ads/RewardedAd.h"
