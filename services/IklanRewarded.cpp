/*
 * Keeps one rewarded advert in stock and takes it through loading, showing and replacement.
 * LoadRewardedAd requests it, OnLoaded stores it and Attach hooks up its events. ShowRewardedAd
 * notes the reward key and lets the earned callback set a flag, which the closing event reads to
 * decide whether OnClosed is raised. Closing and a failed showing both request the next advert.
 */
#include "services/IklanRewarded.h"

#include "core/GameVariable.h"
#include "platform/Settings.h"

using namespace engine;

IklanRewarded::IklanRewarded() {
    const Settings& settings = Settings::current();
    testMode = settings.advertTestMode;
    testUnitIdRewarded = settings.advertTestUnitId;
    realUnitIdRewarded = settings.advertUnitId;
}

void IklanRewarded::Start() {
    HideBanner();
}

void IklanRewarded::OnDestroy() {
    DestroyRewardedAd();
}

// Drops the advert in hand before asking for another, so IsRewardedReady answers false until a
// load succeeds.
void IklanRewarded::LoadRewardedAd() {
    if (rewardedAd) DestroyRewardedAd();
    Debug::Log("Loading rewarded ad.");
    const Ref<IklanRewarded> self(this);
    RewardedAd::Load(testMode ? testUnitIdRewarded : realUnitIdRewarded, AdRequest{},
                     [self](std::shared_ptr<RewardedAd> ad, const AdError* error) {
                         // A load answering after this wrapper is gone keeps nothing.
                         if (self)
                             self->OnLoaded(std::move(ad), error);
                         else if (ad)
                             ad->Destroy();
                     });
}

void IklanRewarded::OnLoaded(std::shared_ptr<RewardedAd> ad, const AdError* error) {
    if (error) {
        Debug::LogError("Rewarded ad failed to load an ad with error : " + error->message);
        return;
    }
    if (!ad) {
        Debug::LogError("Unexpected error: Rewarded load event fired with null ad and null error.");
        return;
    }
    Debug::Log("Rewarded ad loaded with response : " + ad->GetResponseInfo());
    // Two loads in flight: the later answer replaces the earlier advert rather than leaking it.
    if (rewardedAd) DestroyRewardedAd();
    rewardedAd = std::move(ad);
    Attach(*rewardedAd);
}

void IklanRewarded::Attach(RewardedAd& ad) {
    const Ref<IklanRewarded> self(this);
    ad.OnAdPaid += [] {};
    ad.OnAdImpressionRecorded += [] { Debug::Log("Rewarded ad recorded an impression."); };
    ad.OnAdClicked += [] { Debug::Log("Rewarded ad was clicked."); };
    ad.OnAdFullScreenContentOpened += [] { Debug::Log("Rewarded ad full screen content opened."); };
    ad.OnAdFullScreenContentClosed += [self] {
        Debug::Log("Rewarded ad full screen content closed.");
        if (!self) return;
        // The flag is copied and cleared before the reload, so an earned reward cannot carry over
        // to the next advert.
        const bool earned = self->rewardEarned_;
        self->rewardEarned_ = false;
        self->LoadRewardedAd();
        if (earned && self && self->OnClosed) self->OnClosed.Invoke(self->keyHadiah);
    };
    // A failed showing does not raise OnClosed, so its key pays nothing.
    ad.OnAdFullScreenContentFailed += [self](const AdError&) {
        if (!self) return;
        self->rewardEarned_ = false;
        self->LoadRewardedAd();
    };
}

bool IklanRewarded::IsRewardedReady() const {
    return rewardedAd && rewardedAd->CanShowAd();
}

// When no advert is ready the key is dropped: the load started here does not show its advert later
// by itself, and the caller has to ask again.
void IklanRewarded::ShowRewardedAd(std::string_view hadiah) {
    if (!IsRewardedReady()) {
        LoadRewardedAd();
        return;
    }
    keyHadiah = std::string(hadiah);
    rewardEarned_ = false;
    Debug::Log("Showing rewarded ad.");
    // This extra owner keeps the advert alive while Show runs, even if a callback meanwhile clears
    // rewardedAd.
    const std::shared_ptr<RewardedAd> shown = rewardedAd;
    const Ref<IklanRewarded> self(this);
    const RewardedAd* advert = shown.get();
    shown->Show([self, advert] {
        // The raw pointer is only compared, never followed: a reward counts only while its advert
        // is still the one held here.
        if (self && self->rewardedAd.get() == advert) self->rewardEarned_ = true;
    });
}

void IklanRewarded::DestroyRewardedAd() {
    if (!rewardedAd) return;
    Debug::Log("Destroying rewarded ad.");
    // The member is emptied before Destroy, so a callback that comes back here finds nothing left
    // to destroy.
    const std::shared_ptr<RewardedAd> ad = std::move(rewardedAd);
    rewardedAd.reset();
    ad->Destroy();
}

void IklanRewarded::HideBanner() {
    const bool potrait = gameVariable && gameVariable->potrait;
    // In both layouts y is half the height, as with 112.6 and 56.3. Without a GameVariable the
    // landscape pair applies.
    LayoutBar(potrait ? 141.1609f : 112.6f, potrait ? 70.58044f : 56.3f);
}

void IklanRewarded::OrientasiBerubah() {
    // The orientation now in force sizes the bar, as at start: a portrait bar keeps its own height.
    HideBanner();
}

void IklanRewarded::LayoutBar(float height, float y) {
    if (!bottomNav) return;
    bottomNav->sizeDelta = {bottomNav->sizeDelta.x, height};
    bottomNav->anchoredPosition = {bottomNav->anchoredPosition.x, y};
}
