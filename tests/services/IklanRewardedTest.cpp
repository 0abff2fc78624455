/*
 * Tests the advert layer by itself, between a simulated advert service and a listener that records
 * the reward keys it raises. The usual path is load, wait for the answer, show with a key, let the
 * countdown pass and press close. The key is raised at that press, and only if the reward was
 * earned. Other tests break this path at different points or end it by destroying the advert or
 * the layer, and the last one checks the bottom bar's layout.
 */
#include "services/IklanRewarded.h"

#include "core/GameVariable.h"

#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The house advert service, the advert layer and the HUD's bottom bar. The service loads in 1 s and
// earns its reward after a 5 s countdown unless a case says otherwise.
class Iklan : public ::testing::Test {
protected:
    void Build(bool potrait = false) {
        r.Load([this, potrait](Scene& s) {
            s.CreateObject("Canvas").AddComponent<Canvas>();
            service = s.CreateObject("AdService").AddComponent<AdService>();
            service->fillRate = 1;
            service->loadDelay = 1;
            service->rewardSeconds = 5;
            service->failCanShow = false;
            service->failToOpen = false;
            wallet = s.CreateObject("GameVariable").AddComponent<GameVariable>();
            wallet->potrait = potrait;
            GameObject& bar = s.CreateObject("BottomNavigation");
            bottomNav = bar.AddComponent<RectTransform>();
            // Width and x are odd enough to be recognised later: the layout may change the bar's
            // height and y but has to leave these two as they are.
            bottomNav->sizeDelta = {900, 130};
            bottomNav->anchoredPosition = {12, 65};
            iklan = s.CreateObject("IklanRewarded").AddComponent<IklanRewarded>();
            iklan->gameVariable = wallet;
            iklan->bottomNav = bottomNav;
            iklan->testMode = false;
            iklan->realUnitIdRewarded = "unit-real";
            iklan->testUnitIdRewarded = "unit-test";
            // Subscribed while the scene is being built, so no key can be missed, and listeners
            // added later by a test run besides this one.
            iklan->OnClosed += [this](const std::string& key) { closed.push_back(key); };
        });
        r.Step();
    }
    // Does not check that the advert is ready, because the failure cases go through here as well.
    void LoadAndWait() {
        iklan->LoadRewardedAd();
        r.Run(1.05f);
    }
    void Close() {
        ASSERT_NE(service->closeButton(), nullptr);
        ASSERT_TRUE(service->panel()->activeSelf());
        service->closeButton()->onClick.Invoke();
    }
    // The service may have no panel before the first show, hence the null check.
    bool panelUp() { return service->panel() && service->panel()->activeSelf(); }
    size_t count(std::string_view line) {
        size_t n = 0;
        for (const LogLine& l : r.log().lines())
            if (l.text == line) ++n;
        return n;
    }

    HeadlessRunner r;
    AdService* service = nullptr;
    GameVariable* wallet = nullptr;
    RectTransform* bottomNav = nullptr;
    IklanRewarded* iklan = nullptr;
    std::vector<std::string> closed;
};

TEST_F(Iklan, ShowingWithNothingLoadedStartsALoadAndShowsNothing) {
    Build();
    iklan->ShowRewardedAd("SPEED");
    EXPECT_EQ(count("Loading rewarded ad."), 1u);
    EXPECT_EQ(count("Showing rewarded ad."), 0u);
    EXPECT_FALSE(panelUp());
    // The key is not remembered when nothing could be shown, so the advert that arrives later has
    // no reward waiting for it.
    EXPECT_TRUE(iklan->keyHadiah.empty());
    r.Run(10);
    EXPECT_TRUE(closed.empty());
    // The load it started is held now.
    EXPECT_TRUE(iklan->IsRewardedReady());
}

TEST_F(Iklan, AnAdvertIsReadyOnlyOnceItsLoadHasAnswered) {
    Build();
    iklan->LoadRewardedAd();
    r.Run(0.9f);
    EXPECT_FALSE(iklan->IsRewardedReady());
    r.Run(0.2f);
    EXPECT_TRUE(iklan->IsRewardedReady());
    EXPECT_TRUE(r.log().Contains("Rewarded ad loaded with response : ", LogLevel::Info));
    EXPECT_TRUE(r.log().Contains("unit-real"));
}

TEST_F(Iklan, TestModeAsksForTheTestUnit) {
    Build();
    // The unit is chosen when the load is requested, so the mode has to be set first.
    iklan->testMode = true;
    LoadAndWait();
    ASSERT_TRUE(iklan->rewardedAd);
    EXPECT_EQ(iklan->rewardedAd->unitId(), "unit-test");
}

TEST_F(Iklan, AWatchedAdvertClosesWithItsKeyAfterTheNextLoadWasRequested) {
    Build();
    LoadAndWait();
    iklan->ShowRewardedAd("STRENGTH");
    EXPECT_EQ(iklan->keyHadiah, "STRENGTH");
    EXPECT_TRUE(panelUp());
    EXPECT_EQ(service->countdownText()->text, "Reward in 5 s");
    for (const char* line : {"Showing rewarded ad.", "Rewarded ad full screen content opened.",
                             "Rewarded ad recorded an impression."})
        EXPECT_EQ(count(line), 1u) << line;
    service->advertButton()->onClick.Invoke();
    EXPECT_EQ(count("Rewarded ad was clicked."), 1u);
    // The advert stays on screen after its countdown until the player closes it.
    r.Run(5.1f);
    EXPECT_TRUE(panelUp());
    EXPECT_TRUE(closed.empty());

    bool readyAtClose = true;
    size_t loadsAtClose = 0;
    // Captures the state at the moment the key is raised. By then the second load has been
    // requested but needs another second, so the count is 2 and nothing is ready. A listener
    // therefore can't show the next advert straight away.
    iklan->OnClosed += [&](const std::string&) {
        readyAtClose = iklan->IsRewardedReady();
        loadsAtClose = count("Loading rewarded ad.");
    };
    Close();
    EXPECT_FALSE(panelUp());
    EXPECT_EQ(closed, std::vector<std::string>{"STRENGTH"});
    EXPECT_EQ(count("Rewarded ad full screen content closed."), 1u);
    EXPECT_EQ(loadsAtClose, 2u);
    EXPECT_FALSE(readyAtClose);
    EXPECT_EQ(service->liveAdverts(), 0u); // the closed advert was destroyed
    r.Run(1.1f);
    EXPECT_TRUE(iklan->IsRewardedReady());
    // The key of the last show stays.
    EXPECT_EQ(iklan->keyHadiah, "STRENGTH");
}

// Every way the service can fail: nothing is held or shown, and no reward key is raised.
struct FailureCase {
    const char* name;
    void (*arrange)(AdService&, IklanRewarded&);
    // When set, the advert is closed after 4.5 s, half a second before the reward is earned.
    bool closeEarly;
    // Part of a log line that shows the case got as far as intended, so that it can't pass by
    // failing somewhere else.
    const char* line;
    LogLevel level;
};

TEST_F(Iklan, AFailingServicePaysNothingAtAnyStep) {
    const FailureCase cases[] = {
        {"no fill", [](AdService& s, IklanRewarded&) { s.fillRate = 0; }, false,
         "Rewarded ad failed to load an ad with error : No fill.", LogLevel::Error},
        {"no unit id", [](AdService&, IklanRewarded& i) { i.realUnitIdRewarded.clear(); }, false,
         "Rewarded ad failed to load an ad with error : ", LogLevel::Error},
        {"can't show", [](AdService& s, IklanRewarded&) { s.failCanShow = true; }, false,
         "Rewarded ad loaded with response : ", LogLevel::Info},
        {"fails to open", [](AdService& s, IklanRewarded&) { s.failToOpen = true; }, false,
         "Showing rewarded ad.", LogLevel::Info},
        {"closed before the reward", [](AdService&, IklanRewarded&) {}, true,
         "Rewarded ad full screen content closed.", LogLevel::Info},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        closed.clear();
        // A new service per case, so one case's fault does not carry over into the next.
        Build();
        c.arrange(*service, *iklan);
        // The first of the two requests expected below. With no fill, for example, the show then
        // finds nothing and makes the second.
        LoadAndWait();
        iklan->ShowRewardedAd("INVESTOR");
        if (c.closeEarly) {
            r.Run(4.5f);
            Close();
        }
        r.Run(6);
        // If an advert did open after all, closing it here, past its countdown, would raise the
        // key and fail the next check.
        if (panelUp()) Close();
        EXPECT_TRUE(closed.empty());
        EXPECT_TRUE(r.log().Contains(c.line, c.level));
        // Every failure asks for a new advert: the show that found nothing, the failed open, the close.
        EXPECT_GE(count("Loading rewarded ad."), 2u);
    }
}

TEST_F(Iklan, DestroyingLetsTheAdvertGoAndClosesItsPanel) {
    Build();
    LoadAndWait();
    iklan->ShowRewardedAd("SPEED");
    ASSERT_TRUE(panelUp());
    iklan->DestroyRewardedAd();
    EXPECT_EQ(count("Destroying rewarded ad."), 1u);
    EXPECT_FALSE(iklan->IsRewardedReady());
    EXPECT_FALSE(panelUp());
    EXPECT_EQ(service->liveAdverts(), 0u);
    // Destroying again with nothing held does nothing, not even a log line.
    iklan->DestroyRewardedAd();
    EXPECT_EQ(count("Destroying rewarded ad."), 1u);
    // Longer than the 5 s countdown: an advert destroyed while on screen must not raise its key
    // afterwards.
    r.Run(6);
    EXPECT_TRUE(closed.empty());
}

TEST_F(Iklan, ALoadAnsweringAfterTheLayerIsGoneKeepsNothing) {
    Build();
    iklan->LoadRewardedAd();
    // The load is still under way and answers after 1 s, when its requester no longer exists. The
    // advert it brings must be let go and not stay alive without an owner.
    Destroy(&iklan->gameObject());
    r.Run(1.5f);
    EXPECT_EQ(service->liveAdverts(), 0u);
}

TEST_F(Iklan, TheBottomBarLaysOutWithoutABanner) {
    struct Case {
        bool potrait;
        bool turned;
        float height, y;
    };
    // In both layouts y is half the height, as in 112.6 / 2 = 56.3. The turned rows expect the
    // same figures, so laying out a second time must set the values afresh and not add to them.
    for (const Case c : {Case{true, false, 141.1609f, 70.58044f}, Case{false, false, 112.6f, 56.3f},
                         Case{true, true, 141.1609f, 70.58044f}, Case{false, true, 112.6f, 56.3f}}) {
        SCOPED_TRACE(testing::Message() << "potrait " << c.potrait << ", turned " << c.turned);
        Build(c.potrait);
        if (c.turned) iklan->OrientasiBerubah();
        EXPECT_FLOAT_EQ(bottomNav->sizeDelta.y, c.height);
        EXPECT_FLOAT_EQ(bottomNav->anchoredPosition.y, c.y);
        EXPECT_FLOAT_EQ(bottomNav->sizeDelta.x, 900);
        EXPECT_FLOAT_EQ(bottomNav->anchoredPosition.x, 12);
    }
}

} // namespace
