/*
 * Serves house adverts inside the scene. A load runs as a coroutine that waits, may fail, and
 * otherwise hands out a RewardedAd that adverts_ holds too. Show looks the advert up in that list,
 * makes it showing_, puts up the panel and starts the countdown that pays the reward. The close
 * button and Forget both end a show through ClosePanel, which clears showing_, onReward_ and
 * countdown_ together. Handlers may destroy the advert in the middle of a method, so the code
 * holds shared copies and looks at the state again afterwards.
 */
#include "platform/ads/AdService.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

RectTransform& Place(GameObject& o, Vector2 anchorMin, Vector2 anchorMax, Vector2 at, Vector2 size) {
    auto* rect = o.AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return *rect;
}

// Captions don't catch the pointer, so a click on the title reaches the back's button and one on
// the X reaches the close button.
Text& Caption(GameObject& o, float size, std::string text) {
    auto* label = o.AddComponent<Text>();
    label->fontSize = size;
    label->alignment = TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    label->text = std::move(text);
    return *label;
}

// Rounds up, so 4.2 seconds left reads "5 s" and 0 appears only when no time is left.
std::string CountdownText(float seconds) {
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0f)))) + " s";
}

} // namespace

AdService::AdService() {
    const Settings& settings = Settings::current();
    fillRate = settings.advertFillRate;
    loadDelay = settings.advertLoadDelay;
    rewardSeconds = settings.advertRewardSeconds;
    failCanShow = settings.advertFailCanShow;
    failToOpen = settings.advertFailToOpen;
}

void AdService::Awake() {
    RegisterSingleton(this);
}

void AdService::OnDestroy() {
    // Adverts outliving the service can't be shown any more.
    for (const auto& ad : adverts_)
        ad->service_.reset();
    adverts_.clear();
    showing_.reset();
    onReward_ = nullptr;
}

void AdService::Load(std::string_view unitId, RewardedAd::LoadCallback callback) {
    // The id is copied because the coroutine can still be waiting when the caller's view is gone.
    StartCoroutine(LoadRoutine(std::string(unitId), std::move(callback)));
}

Routine AdService::LoadRoutine(std::string unitId, RewardedAd::LoadCallback callback) {
    if (loadDelay > 0) co_await WaitForSeconds(loadDelay);
    if (!callback) co_return;
    if (unitId.empty()) {
        // The error is a local, so the pointer is good only until the callback returns.
        const AdError error{"Invalid request: no advert unit id."};
        callback(nullptr, &error);
        co_return;
    }
    // value() includes 1, so a fill rate of 1 always fills and 0 never does.
    const bool filled = fillRate >= 1 || (fillRate > 0 && Random::value() < fillRate);
    // With fillRate 0.25 a draw of 0.2 fills and 0.25 does not. At 0 or 1 nothing is drawn, so the
    // seeded sequence doesn't move on.
    if (!filled) {
        const AdError error{"No fill."};
        callback(nullptr, &error);
        co_return;
    }
    ++served_;
    auto ad = std::make_shared<RewardedAd>(this, unitId,
                                           "house advert " + std::to_string(served_) + " for " + unitId);
    // Stored before the callback runs, so the callback can show the advert at once: Show ignores
    // adverts that Find doesn't know.
    adverts_.push_back(ad);
    callback(ad, nullptr);
}

// failToOpen is not looked at here, so a true answer can still be followed by a failed show.
bool AdService::CanShow(const RewardedAd& ad) const {
    return !failCanShow && !showing_ && Find(ad) != nullptr;
}

void AdService::Show(RewardedAd& ad, std::function<void()> onUserEarnedReward) {
    // Keeps the advert alive through the handlers below, even if one destroys it and Forget drops
    // it from the list.
    std::shared_ptr<RewardedAd> held = Find(ad);
    if (!held) return;
    if (failToOpen || showing_) {
        const AdError error{failToOpen ? "The advert failed to open." : "Another advert is showing."};
        held->OnAdFullScreenContentFailed.Invoke(error);
        return;
    }
    // Set before any event is raised, so that a handler destroying the advert makes Forget close
    // the panel.
    showing_ = held;
    onReward_ = std::move(onUserEarnedReward);
    BuildPanel();
    countdownText_->text = CountdownText(rewardSeconds);
    panel_->SetActive(true);
    held->OnAdFullScreenContentOpened.Invoke();
    // A destroyed advert has already closed its panel through Forget, so neither more events nor a
    // countdown may follow.
    if (held->destroyed()) return;
    held->OnAdImpressionRecorded.Invoke();
    if (held->destroyed()) return;
    held->OnAdPaid.Invoke();
    if (held->destroyed()) return;
    countdown_ = StartCoroutine(CountdownRoutine(held));
}

// Waits at most a second at a time to keep the text current: 2.5 seconds show 3, 2 and 1 over
// waits of 1, 1 and 0.5.
Routine AdService::CountdownRoutine(std::shared_ptr<RewardedAd> ad) {
    float left = std::max(rewardSeconds, 0.0f);
    while (left > 0) {
        countdownText_->text = CountdownText(left);
        const float step = std::min(left, 1.0f);
        co_await WaitForSeconds(step);
        left -= step;
    }
    if (showing_ != ad) co_return;
    // The panel stays up from here: showing_ is kept, so CanShow answers false until the advert is
    // closed or destroyed.
    countdownText_->text = "Reward earned";
    countdown_ = {}; // ending now: a close from the reward callback must not stop this routine
    // The callback is moved out first: it may destroy the advert, which clears onReward_.
    std::function<void()> reward = std::move(onReward_);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    onReward_ = nullptr;
    if (reward) reward();
}

// Runs its body once; later shows reuse the hidden panel through the stored pointers.
void AdService::BuildPanel() {
    if (panel_) return;
    Scene& s = scene();
    panel_ = &s.CreateObject("AdvertPanel", &transform());
    auto* canvas = panel_->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->referenceResolution = {1920, 1080};
    canvas->matchWidthOrHeight = 0.5f;
    // Over everything the game draws.
    canvas->sortingOrder = 1000;
    Place(*panel_, {0, 0}, {1, 1}, {0, 0}, {0, 0});

    GameObject& back = s.CreateObject("AdvertBack", &panel_->transform());
    Place(back, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    back.AddComponent<Image>()->color = Color(0.08f, 0.06f, 0.14f, 1);
    advertButton_ = back.AddComponent<Button>();

    GameObject& art = s.CreateObject("AdvertArt", &panel_->transform());
    Place(art, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {520, 320});
    art.AddComponent<Image>()->sprite = "house advert";
    art.GetComponent<Image>()->raycastTarget = false;

    GameObject& title = s.CreateObject("AdvertTitle", &panel_->transform());
    Place(title, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -110}, {1200, 110});
    Caption(title, 84, "GAMING CAFE");
    GameObject& line = s.CreateObject("AdvertLine", &panel_->transform());
    Place(line, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {1200, 70});
    Caption(line, 44, "Build the busiest cafe in town");

    GameObject& countdown = s.CreateObject("AdvertCountdown", &panel_->transform());
    Place(countdown, {0.5f, 0}, {0.5f, 0}, {0, 120}, {900, 90});
    countdownText_ = &Caption(countdown, 56, "");

    GameObject& close = s.CreateObject("AdvertClose", &panel_->transform());
    Place(close, {1, 1}, {1, 1}, {-80, -80}, {100, 100});
    auto* closeImage = close.AddComponent<Image>();
    closeImage->sprite = "circle";
    closeImage->color = Color(0.3f, 0.3f, 0.35f, 1);
    closeButton_ = close.AddComponent<Button>();
    GameObject& cross = s.CreateObject("AdvertCloseText", &close.transform());
    Place(cross, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Caption(cross, 56, "X");

    // The handlers test the Ref before use and read showing_ at click time, because one panel
    // serves one advert after another.
    const Ref<AdService> self(this);
    advertButton_->onClick.AddListener([self] {
        if (self && self->showing_) {
            const std::shared_ptr<RewardedAd> ad = self->showing_;
            ad->OnAdClicked.Invoke();
        }
    });
    closeButton_->onClick.AddListener([self] {
        if (!self || !self->showing_) return;
        const std::shared_ptr<RewardedAd> ad = self->showing_;
        // Closing first lets a handler of the closed event show another advert straight away. It
        // also drops onReward_, so closing before the countdown ends forfeits the reward.
        self->ClosePanel();
        ad->OnAdFullScreenContentClosed.Invoke();
    });
    panel_->SetActive(false);
}

// Leaves adverts_ alone: a closed advert still counts as live until it is destroyed.
void AdService::ClosePanel() {
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    showing_.reset();
    onReward_ = nullptr;
    if (panel_) panel_->SetActive(false);
}

void AdService::Forget(RewardedAd& ad) {
    if (showing_.get() == &ad) ClosePanel();
    // This may release the last owner, so ad must not be used afterwards.
    std::erase_if(adverts_, [&ad](const std::shared_ptr<RewardedAd>& held) { return held.get() == &ad; });
}

// Turns a plain reference into a shared owner by comparing addresses; null means the service no
// longer holds the advert.
std::shared_ptr<RewardedAd> AdService::Find(const RewardedAd& ad) const {
    for (const auto& held : adverts_)
        if (held.get() == &ad) return held;
    return nullptr;
}

} // namespace engine
