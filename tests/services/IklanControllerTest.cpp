/*
 * Drives the advert offers from the first wait to the payout on a headless engine whose clock the
 * tests step themselves. The fixture wires controller, advert layer, level service and wallet
 * together in one scene and lets one frame pass. From there a test lets the controller's own cycle
 * place offers, walks the player onto one, or calls the controller directly. Rewards from adverts
 * are expected at the press of the close button, after the full countdown. Results are read from
 * the wallet, the panels and the log, with many waits set just short of a limit and then just past
 * it.
 */
#include "services/IklanController.h"

#include "core/ChangeCamera.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "services/IklanRewarded.h"
#include "services/TriggerIklan.h"

#include "platform/Ads.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

const Vector3 kPlaceA(0, 0, 0);
const Vector3 kPlaceB(10, 0, 0);
const Vector3 kAway(-30, 0, 0);
const char* const kTemplates[] = {"STRENGTH", "SPEED", "LUCKYWHEEL", "INVESTOR"};

// The advert service (1 s loads, 5 s countdown), the advert layer, the offers' controller with its
// panels and two wheels, the wallet, the level service with its panel, camera visits and a player.
class Offers : public ::testing::Test {
protected:
    // Loads a fresh scene and points the fixture's members at its objects, so calling it again
    // within one test starts over with an empty wallet and new services. The layout flag is set
    // before the first frame. Raw pointers kept from an earlier call must not be used afterwards.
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
            cam = s.CreateObject("ChangeCamera").AddComponent<ChangeCamera>();
            iklan = s.CreateObject("IklanRewarded").AddComponent<IklanRewarded>();
            iklan->realUnitIdRewarded = "unit";
            iklan->testMode = false;

            level = s.CreateObject("LevelSistem").AddComponent<LevelSistem>();
            level->defaultUang = 500;
            level->increaseUang = 50;
            level->gameVariable = wallet;
            level->iklanRewarded = iklan;
            GameObject& panel = s.CreateObject("PanelLevelUp");
            level->panelLevelUp = &panel;
            level->buttonDouble = &s.CreateObject("ButtonDouble", &panel.transform());
            panel.SetActive(false);

            controller = s.CreateObject("IklanController").AddComponent<IklanController>();
            // The level service and the controller refer to each other, so this link can be set
            // only once both exist.
            level->iklanController = controller;
            controller->iklanRewarded = iklan;
            controller->levelSistem = level;
            controller->gameVariable = wallet;
            controller->panelStrength = Panel(s, "PanelStrength");
            controller->textTimerStrength = Label(s, "TextTimerStrength");
            controller->panelSpeed = Panel(s, "PanelSpeed");
            controller->textTimerSpeed = Label(s, "TextTimerSpeed");
            controller->panelInvestor = Panel(s, "PanelInvestor");
            controller->textHadiahInvestor = Label(s, "TextHadiahInvestor");
            controller->panelSpinWheel = Panel(s, "PanelSpinWheel");
            controller->panelSpinWheel2 = Panel(s, "PanelSpinWheel2");
            controller->wheelControl = Wheel(s, *controller->panelSpinWheel);
            controller->wheelControl2 = Wheel(s, *controller->panelSpinWheel2);
            controller->panelRewardSpinWheel = Panel(s, "PanelRewardSpinWheel");
            controller->panelRewardSpinWheel2 = Panel(s, "PanelRewardSpinWheel2");
            controller->textRewardSpinWheel = Label(s, "TextRewardSpinWheel");
            controller->textRewardSpinWheel2 = Label(s, "TextRewardSpinWheel2");
            for (const char* key : kTemplates)
                controller->listTemplateIklan.push_back(Template(key));
            GameObject& a = s.CreateObject("PosisiSpawn0");
            a.transform().setPosition(kPlaceA);
            GameObject& b = s.CreateObject("PosisiSpawn1");
            b.transform().setPosition(kPlaceB);
            // Two places for four templates: the cycle's tests expect exactly two offers at a
            // time.
            controller->posisiSpawn = {&a, &b};

            player = &s.CreateObject("Player");
            player->setTag("Player");
            player->AddComponent<CapsuleCollider>();
            // Far outside the 2 unit wide trigger boxes at both places, so no offer starts to
            // gather time until a test moves the player.
            player->transform().setPosition(kAway);
        });
        r.Step();
    }
    // Panels start hidden, so a panel found open later was opened by the code under test.
    GameObject* Panel(Scene& s, const char* name) {
        GameObject& o = s.CreateObject(name);
        o.SetActive(false);
        return &o;
    }
    Text* Label(Scene& s, const char* name) { return s.CreateObject(name).AddComponent<Text>(); }
    // The wheel is a child of its panel and therefore inactive until that panel opens. Its amounts
    // are text, since the controller receives the winning segment as a string and has to parse it.
    WheelControl* Wheel(Scene& s, GameObject& panel) {
        GameObject& o = s.CreateObject("WheelControl", &panel.transform());
        auto* wheel = o.AddComponent<WheelControl>();
        wheel->segments = {{"100", Color()}, {"500", Color()}, {"200", Color()}, {"1000", Color()}};
        wheel->spinSeconds = 2;
        return wheel;
    }
    // Builds an offer in code instead of from an asset. The lambda keeps the bare key pointer,
    // which is fine for string literals because they live as long as the program; a pointer into a
    // temporary string would dangle by the time the prefab is instantiated. With these times an
    // offer is taken after 0.5 s of dwelling plus 2 s of filling, 2.5 s in all.
    static Prefab Template(const char* key) {
        return Prefab{key, [key](Scene& s) -> GameObject& {
                          GameObject& offer = s.CreateObject(std::string("Iklan") + key);
                          auto* box = offer.AddComponent<BoxCollider>();
                          box->isTrigger = true;
                          box->size = Vector3(2, 2, 2);
                          GameObject& logo = s.CreateObject("Logo", &offer.transform());
                          logo.transform().setLocalPosition(Vector3(0, 1, 0));
                          auto* trigger = offer.AddComponent<TriggerIklan>();
                          trigger->hadiah = key;
                          trigger->logoHadiah = &logo;
                          trigger->imageFillProgress = s.CreateObject("Fill").AddComponent<Image>();
                          trigger->imageFillProgress->setFillAmount(0);
                          trigger->waktuTriggerPlayer = 0.5f;
                          trigger->waktuTriggerMulaiIklan = 2;
                          trigger->increaseYPos = 0.3f;
                          return offer;
                      }};
    }
    // Returns raw pointers that hold only until the offers are destroyed. Tests that step past a
    // removal keep a Ref instead, which turns false once its object is gone.
    std::vector<TriggerIklan*> offers() { return r.scene().FindObjectsOfType<TriggerIklan>(); }
    // The load answers after 1 s, so 1.05 s is just enough. A failed ASSERT leaves this helper
    // only, not the test that called it.
    void Ready() {
        iklan->LoadRewardedAd();
        r.Run(1.05f);
        ASSERT_TRUE(iklan->IsRewardedReady());
    }
    // Shows an advert for the key, waits out its countdown and closes it.
    void Watch(const std::string& key, bool toTheEnd = true) {
        Ready();
        controller->PlayRewardedAd(key);
        ASSERT_TRUE(service->panel() && service->panel()->activeSelf());
        r.Run(toTheEnd ? 5.1f : 2.0f);
        service->closeButton()->onClick.Invoke();
    }
    // Requests are counted through the log line they write. The count is a running total, so
    // callers compare it with an earlier reading.
    size_t loads() {
        size_t n = 0;
        for (const LogLine& l : r.log().lines())
            if (l.text == "Loading rewarded ad.") ++n;
        return n;
    }
    // A null or destroyed panel counts as not shown. The check reads the panel's own flag, not
    // whether its parents are active.
    bool shown(const Ref<GameObject>& panel) { return panel && panel->activeSelf(); }
    // The cycle on the injected clock, in steps of 0.05 s: when it asked for adverts and when it
    // placed offers.
    struct CycleLog {
        std::vector<float> loads;
        std::vector<float> placements;
    };
    // Samples the scene after each 0.05 s step and notes times relative to the start. A placement
    // is a list of offers that is not empty and differs from the previous sample, so a mere
    // removal is not recorded. Comparing addresses is enough even if a new offer reuses an old
    // one's memory: the scene is empty for about a second between two sets, roughly 20 samples,
    // and the list is compared with that empty one.
    CycleLog Cycle(float seconds) {
        CycleLog log;
        size_t seenLoads = loads();
        std::vector<TriggerIklan*> last = offers();
        const float start = Time::time();
        while (Time::time() - start < seconds) {
            r.Step(1, 0.05f);
            const size_t n = loads();
            if (n > seenLoads) log.loads.push_back(Time::time() - start);
            seenLoads = n;
            std::vector<TriggerIklan*> now = offers();
            if (!now.empty() && now != last) log.placements.push_back(Time::time() - start);
            last = std::move(now);
        }
        return log;
    }

    HeadlessRunner r;
    AdService* service = nullptr;
    GameVariable* wallet = nullptr;
    ChangeCamera* cam = nullptr;
    IklanRewarded* iklan = nullptr;
    LevelSistem* level = nullptr;
    IklanController* controller = nullptr;
    GameObject* player = nullptr;
};

TEST_F(Offers, TheFirstOffersComeAfterTheFirstWaitAndALoadAndThenAreReplacedEveryTwoToFourMinutes) {
    Build();
    // Long enough for the slowest case: a first placement before 420 s and two further gaps of up
    // to 241 s make 902 s, so three placements always fit.
    const CycleLog log = Cycle(1300);
    ASSERT_GE(log.loads.size(), 1u);
    // The first check finds nothing loaded and asks for an advert.
    EXPECT_GE(log.loads[0], 120.0f);
    EXPECT_LT(log.loads[0], 180.0f);
    ASSERT_GE(log.placements.size(), 3u);
    // The lower bound is a first wait of 120 s that finds no advert, a second of 120 s that finds
    // the loaded one, and the one second before placing: 120 + 120 + 1 = 241.
    EXPECT_GE(log.placements[0], 241.0f);
    EXPECT_LT(log.placements[0], 420.0f);
    EXPECT_GE(log.placements[0] - log.loads[0], 121.0f);
    for (size_t i = 1; i < log.placements.size(); ++i) {
        const float gap = log.placements[i] - log.placements[i - 1];
        // The 0.1 s of slack covers the sampling, since both ends of a gap are known only to
        // within a 0.05 s step.
        EXPECT_GE(gap, 121.0f - 0.1f) << i;
        EXPECT_LT(gap, 241.0f + 0.1f) << i;
    }
    // Only the first and the third template are placed, at their places, each visited by the camera.
    const std::vector<TriggerIklan*> placed = offers();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->hadiah, "STRENGTH");
    EXPECT_EQ(placed[1]->hadiah, "LUCKYWHEEL");
    EXPECT_EQ(placed[0]->transform().position(), kPlaceA);
    EXPECT_EQ(placed[1]->transform().position(), kPlaceB);
    EXPECT_EQ(controller->currentSpawn.size(), 2u);
}

TEST_F(Offers, TheOldOffersGoASecondBeforeTheNewOnesComeAndEachPlacementVisitsBoth) {
    Build();
    ASSERT_TRUE(r.RunUntil([this] { return !offers().empty(); }, 500, 0.05f));
    // Copied into Refs because the controller replaces its own list; these copies still tell when
    // the first set is destroyed.
    const std::vector<Ref<TriggerIklan>> old(controller->currentSpawn.begin(),
                                             controller->currentSpawn.end());
    r.Run(2.5f); // past the camera visits
    ASSERT_TRUE(r.RunUntil([&] { return !old[0] || !old[1]; }, 300, 0.05f));
    // The wait above ends as soon as one old offer is gone, so an empty scene here shows that both
    // went in the same step.
    EXPECT_TRUE(offers().empty());
    // Checks 0.9 s and then 1.1 s after the removal, on either side of the one second pause.
    r.Run(0.9f, 0.05f);
    EXPECT_TRUE(offers().empty());
    r.Run(0.2f, 0.05f);
    EXPECT_EQ(offers().size(), 2u);
}

TEST_F(Offers, WithoutAReadyAdvertTheCycleOnlyAsksForOneAndLeavesTheOffersInPlace) {
    Build();
    // Loads now fail, so each check of the cycle finds nothing ready and asks again.
    service->fillRate = 0;
    const CycleLog log = Cycle(1000);
    EXPECT_TRUE(log.placements.empty());
    // The first request comes before 180 s and three more follow at most 240 s apart, so the
    // fourth is due by 900 s of the 1000.
    ASSERT_GE(log.loads.size(), 4u);
    for (size_t i = 1; i < log.loads.size(); ++i) {
        const float gap = log.loads[i] - log.loads[i - 1];
        EXPECT_GE(gap, 120.0f - 0.1f) << i;
        EXPECT_LT(gap, 240.0f + 0.1f) << i;
    }

    // Offers placed while adverts came stay while they stop coming.
    service->fillRate = 1;
    // At worst one wait of 240 s ends in a request that succeeds and the next in a placement a
    // second later, 481 s in total, inside the limit of 500.
    ASSERT_TRUE(r.RunUntil([this] { return !offers().empty(); }, 500, 0.05f));
    const std::vector<Ref<TriggerIklan>> placed(controller->currentSpawn.begin(),
                                                controller->currentSpawn.end());
    // Adverts still load but can't be shown, so they don't count as ready. The cycle must then ask
    // again without removing the offers; two waits of at most 240 s fit into the 500 s below,
    // hence at least two more requests.
    service->failCanShow = true;
    const size_t before = loads();
    r.Run(500, 0.05f);
    EXPECT_GE(loads(), before + 2);
    EXPECT_TRUE(placed[0] && placed[1]);
}

TEST_F(Offers, StandingOnAnOfferDwellsThenFillsThenShowsItsAdvertAndTheOfferGoes) {
    Build();
    controller->listTemplateIklan[0] = Template("SPEED");
    // The advert has to be loaded before the offer is taken. This ends long before the cycle's
    // first check at 120 s, so the only offer in the scene is the one created here.
    Ready();
    GameObject& object = r.scene().Instantiate(controller->listTemplateIklan[0], kPlaceA, Quaternion());
    TriggerIklan* offer = object.GetComponent<TriggerIklan>();
    const Ref<TriggerIklan> alive(offer);
    r.Step();
    const float logoStart = offer->logoHadiah->transform().position().y;
    r.Run(1.0f);
    // The logo bobs up by increaseYPos in 2 s.
    EXPECT_NEAR(offer->logoHadiah->transform().position().y, logoStart + 0.15f, 0.02f);

    player->transform().setPosition(kPlaceA);
    // 0.45 s is still inside the 0.5 s dwell. After 1.1 s more the player has stood there for 1.55
    // s, of which 1.05 s went into the 2 s fill: about 0.53, between the two bounds.
    r.Run(0.45f);
    EXPECT_EQ(offer->imageFillProgress->fillAmount(), 0.0f) << "still dwelling";
    r.Run(1.1f);
    const float half = offer->imageFillProgress->fillAmount();
    EXPECT_GT(half, 0.4f);
    EXPECT_LT(half, 0.6f);
    // Leaving keeps the gathered times: the fill goes on from where it stopped.
    player->transform().setPosition(kAway);
    r.Run(3);
    EXPECT_EQ(offer->imageFillProgress->fillAmount(), half);
    player->transform().setPosition(kPlaceA);
    // Had the gathered times been reset, this half second would be used up by dwelling again and
    // the fill could not pass its old value. Instead it reaches about 0.78, and the last half
    // second or so fits easily into the 2 s limit.
    r.Run(0.5f);
    EXPECT_GT(offer->imageFillProgress->fillAmount(), half);
    ASSERT_TRUE(r.RunUntil([&] { return !alive; }, 2));
    EXPECT_EQ(iklan->keyHadiah, "SPEED");
    EXPECT_TRUE(service->panel()->activeSelf());
}

TEST_F(Offers, AnOfferTakenWhileNoAdvertIsReadyAsksForOneAndIsGoneWithoutAReward) {
    Build();
    GameObject& object = r.scene().Instantiate(controller->listTemplateIklan[0], kPlaceA, Quaternion());
    const Ref<GameObject> alive(&object);
    r.Step();
    player->transform().setPosition(kPlaceA);
    // Read before the offer completes, so the single request it triggers can be told from earlier
    // ones.
    const size_t before = loads();
    ASSERT_TRUE(r.RunUntil([&] { return !alive; }, 4));
    EXPECT_EQ(loads(), before + 1);
    EXPECT_FALSE(service->panel() && service->panel()->activeSelf());
    // The requested advert arrives after 1 s, but it must neither show itself nor pay for the
    // offer that is already gone.
    r.Run(10);
    EXPECT_FALSE(shown(controller->panelStrength));
    EXPECT_FALSE(wallet->buffStrength);
}

TEST_F(Offers, AnInvestorOfferOpensThePanelAndItsAdvertPaysTheAmountOfThatMoment) {
    Build();
    // At level 4 the gift is 300 and at level 9 it would be 650. Raising the level between the
    // panel and the advert shows that the amount is fixed when the panel opens, so the player gets
    // what the panel promised.
    level->currentLevel = 4;
    GameObject& object = r.scene().Instantiate(controller->listTemplateIklan[3], kPlaceA, Quaternion());
    const Ref<GameObject> alive(&object);
    r.Step();
    player->transform().setPosition(kPlaceA);
    ASSERT_TRUE(r.RunUntil([&] { return !alive; }, 4));
    ASSERT_TRUE(shown(controller->panelInvestor));
    EXPECT_EQ(controller->textHadiahInvestor->text, "+300");
    Ready();
    level->currentLevel = 9;
    controller->AcceptInvestor();
    EXPECT_FALSE(shown(controller->panelInvestor));
    r.Run(5.1f);
    EXPECT_EQ(wallet->coin, 0.0f) << "paid at the close, not before";
    service->closeButton()->onClick.Invoke();
    EXPECT_EQ(wallet->coin, 300.0f);

    // Closing the panel pays nothing.
    GameObject& again = r.scene().Instantiate(controller->listTemplateIklan[3], kPlaceB, Quaternion());
    controller->SetupInvestor(*again.GetComponent<TriggerIklan>());
    controller->CloseInvestor();
    EXPECT_FALSE(shown(controller->panelInvestor));
    r.Run(10);
    EXPECT_EQ(wallet->coin, 300.0f);
}

TEST_F(Offers, TheInvestorsGiftGrowsWithTheLevelInBands) {
    struct Case {
        int level;
        float gift;
        const char* text;
    };
    // Each pair of rows is the first and last level of a band. The gifts fit level * 50 plus a
    // bonus of 100, 200, 300 and 400: level 5 gives 250 + 200 = 450, level 19 gives 950 + 400 =
    // 1350. At 20 the bonus is gone and 20 * 50 = 1000 remains, less than at 19. From 1000 on the
    // label is in thousands with one decimal at most, so 1150 reads "+1.2k".
    const Case cases[] = {{1, 150, "+150"},    {4, 300, "+300"},    {5, 450, "+450"},
                          {9, 650, "+650"},    {10, 800, "+800"},   {14, 1000, "+1k"},
                          {15, 1150, "+1.2k"}, {19, 1350, "+1.4k"}, {20, 1000, "+1k"}};
    Build();
    GameObject& object = r.scene().Instantiate(controller->listTemplateIklan[3], kPlaceA, Quaternion());
    for (const Case& c : cases) {
        level->currentLevel = c.level;
        controller->SetupInvestor(*object.GetComponent<TriggerIklan>());
        EXPECT_EQ(controller->hadiahInvestor, c.gift) << c.level;
        EXPECT_EQ(controller->textHadiahInvestor->text, c.text) << c.level;
    }
}

TEST_F(Offers, EveryRewardKeyPaysOnceWhenItsAdvertClosesAndOtherKeysPayNothing) {
    Build();
    // Set by hand because no investor panel is opened here; the key pays whatever amount this
    // field holds.
    controller->hadiahInvestor = 300;
    Watch("INVESTOR");
    EXPECT_EQ(wallet->coin, 300.0f);
    Watch("STRENGTH");
    EXPECT_TRUE(shown(controller->panelStrength));
    EXPECT_TRUE(wallet->buffStrength);
    EXPECT_FALSE(shown(controller->panelSpeed));
    Watch("SPEED");
    EXPECT_TRUE(shown(controller->panelSpeed));
    EXPECT_TRUE(wallet->buffSpeed);
    Watch("LUCKYWHEEL");
    EXPECT_TRUE(shown(controller->panelSpinWheel2)) << "landscape";
    EXPECT_FALSE(shown(controller->panelSpinWheel));
    // Keys must match exactly, including case and trailing spaces. "LEVELUP" is a real key, but it
    // pays nothing while the level-up panel is closed.
    for (const char* other : {"strength", "LEVELUP", "", "INVESTOR "})
        Watch(other);
    EXPECT_EQ(wallet->coin, 300.0f);
    EXPECT_EQ(wallet->gem, 0);
}

TEST_F(Offers, ThePortraitLayoutOpensThePortraitWheel) {
    Build(true);
    Watch("LUCKYWHEEL");
    EXPECT_TRUE(shown(controller->panelSpinWheel));
    EXPECT_FALSE(shown(controller->panelSpinWheel2));
}

TEST_F(Offers, AnAdvertThatFailsToOpenOrClosesEarlyPaysNothing) {
    Build();
    controller->hadiahInvestor = 300;
    Watch("INVESTOR", false);
    Watch("STRENGTH", false);
    Ready();
    // Set after the advert is ready, so the show is really attempted and fails at opening, not for
    // want of an advert.
    service->failToOpen = true;
    controller->PlayRewardedAd("INVESTOR");
    r.Run(10);
    EXPECT_EQ(wallet->coin, 0.0f);
    EXPECT_FALSE(shown(controller->panelStrength));
}

TEST_F(Offers, ABoostCountsDownItsSecondsThenHidesItsPanel) {
    Build();
    Watch("SPEED");
    EXPECT_EQ(controller->textTimerSpeed->text, "120s");
    r.Run(60);
    EXPECT_EQ(controller->textTimerSpeed->text, "60s");
    EXPECT_NEAR(controller->currentWaktuBuffSpeed, 60, 0.1f);
    // 60 + 59.9 = 119.9 s leaves the boost running; the next 0.2 s carry it past 120 s. Panel,
    // wallet flag and label must all change together.
    r.Run(59.9f);
    EXPECT_TRUE(shown(controller->panelSpeed));
    EXPECT_TRUE(wallet->buffSpeed);
    r.Run(0.2f);
    EXPECT_FALSE(shown(controller->panelSpeed));
    EXPECT_FALSE(wallet->buffSpeed);
    EXPECT_EQ(controller->textTimerSpeed->text, "0s");
}

TEST_F(Offers, ABoostTakenAgainWhileItRunsRestartsItsOneCountdown) {
    Build();
    Watch("STRENGTH");
    r.Run(50);
    EXPECT_NEAR(controller->currentWaktuBuffStrength, 70, 0.1f);
    // About 6 s pass in here, so the old countdown is near 64 when the advert closes. The new
    // value is 120, not the sum of both.
    Watch("STRENGTH");
    EXPECT_NEAR(controller->currentWaktuBuffStrength, 120, 0.1f);
    // One countdown: a second of game time takes a second off.
    r.Run(60);
    EXPECT_NEAR(controller->currentWaktuBuffStrength, 60, 0.1f);
    EXPECT_EQ(controller->textTimerStrength->text, "60s");
    // 119.8 s since the restart, then 120.2 s: the end is measured from the second advert, not
    // from the first.
    r.Run(59.8f);
    EXPECT_TRUE(shown(controller->panelStrength));
    EXPECT_TRUE(wallet->buffStrength);
    r.Run(0.4f);
    EXPECT_FALSE(shown(controller->panelStrength));
    EXPECT_FALSE(wallet->buffStrength);
    // Taken after it ended, it runs its full length again.
    Watch("STRENGTH");
    EXPECT_TRUE(shown(controller->panelStrength));
    EXPECT_NEAR(controller->currentWaktuBuffStrength, 120, 0.1f);
}

TEST_F(Offers, TheWheelsAmountIsCreditedAtOnceAndItsPanelsCloseThreeSecondsLater) {
    Build();
    controller->SetupLuckyWheel();
    controller->panelRewardSpinWheel->SetActive(false);
    // Called directly, without a spin. Labels and reward panels of both layouts are filled
    // whichever wheel is open, so the closing step has to hide all four panels.
    controller->OnFinishSpinWheel("500");
    EXPECT_EQ(controller->textRewardSpinWheel->text, "500");
    EXPECT_EQ(controller->textRewardSpinWheel2->text, "500");
    EXPECT_EQ(wallet->coin, 500.0f);
    EXPECT_TRUE(shown(controller->panelRewardSpinWheel));
    EXPECT_TRUE(shown(controller->panelRewardSpinWheel2));
    r.Run(2.9f);
    EXPECT_TRUE(shown(controller->panelSpinWheel2));
    r.Run(0.2f);
    for (const Ref<GameObject>& panel : {controller->panelSpinWheel, controller->panelSpinWheel2,
                                         controller->panelRewardSpinWheel, controller->panelRewardSpinWheel2})
        EXPECT_FALSE(shown(panel)) << panel->name();
    EXPECT_EQ(wallet->coin, 500.0f);
}

TEST_F(Offers, AWheelAmountThatIsNotAPlainNumberCreditsNothing) {
    Build();
    // Accepted are digits with at most one dot that has digits on both sides. Signs, spaces,
    // exponents, hex and names such as "nan" are refused, though common parsing functions take
    // many of them. The last entry is all digits and still refused for its size.
    for (const char* text : {"", "abc", "5OO", "-500", "+500", "1e3", "500 ", " 500", "1.2.3", ".5", "5.",
                             "0x10", "nan", "inf", "12345678901234567890123456789"}) {
        SCOPED_TRACE(text);
        // Cleared on each pass, so the error found below belongs to this text and not to the one
        // before.
        r.log().Clear();
        controller->OnFinishSpinWheel(text);
        EXPECT_EQ(wallet->coin, 0.0f);
        EXPECT_TRUE(r.log().Contains("is not a number; nothing is credited.", LogLevel::Error));
        // The panel shows the text as received even when nothing is credited, and it still closes
        // after three seconds.
        EXPECT_EQ(controller->textRewardSpinWheel->text, text);
    }
    controller->OnFinishSpinWheel("12.5");
    EXPECT_EQ(wallet->coin, 12.5f);
    r.Run(3.1f);
    EXPECT_FALSE(shown(controller->panelRewardSpinWheel));
}

TEST_F(Offers, ASpinOfTheWheelCreditsTheSegmentItStopsOn) {
    Build();
    Watch("LUCKYWHEEL");
    WheelControl& wheel = *controller->wheelControl2;
    // Active only because the advert's reward opened the landscape panel that holds this wheel.
    ASSERT_TRUE(wheel.isActiveAndEnabled());
    wheel.spinButton()->onClick.Invoke();
    EXPECT_TRUE(wheel.spinning());
    r.Run(1.9f);
    EXPECT_EQ(wallet->coin, 0.0f);
    r.Run(0.2f);
    EXPECT_FALSE(wheel.spinning());
    // Where the wheel stops is not fixed, so the expected amount is read from the segment under
    // the pointer. The credit comes when the 2 s spin ends, between the checks at 1.9 s and 2.1 s.
    const std::string won = wheel.segments[static_cast<size_t>(wheel.segmentUnderPointer())].amount;
    EXPECT_EQ(wallet->coin, std::stof(won));
    EXPECT_EQ(controller->textRewardSpinWheel2->text, won);
    // One spin per advert: the button is spent.
    wheel.spinButton()->onClick.Invoke();
    EXPECT_FALSE(wheel.spinning());
    r.Run(3.1f);
    EXPECT_FALSE(shown(controller->panelSpinWheel2));
    EXPECT_EQ(wallet->coin, std::stof(won));
}

// The level-up panel at level 2, whose money reward is 500.
class LevelUpOffers : public Offers {
protected:
    void OpenPanel() {
        level->IncreaseProgress(15);
        ASSERT_TRUE(level->panelTerbuka());
    }
};

TEST_F(LevelUpOffers, TheDoubleButtonShowsOnlyWhileAnAdvertIsReady) {
    Build();
    OpenPanel();
    EXPECT_FALSE(shown(level->buttonDouble));
    level->ClosePanelReward();
    Ready();
    // Resets the progress left from the first level-up, so that the 25 added next is all that
    // counts towards the second one.
    level->currentProgress = 0;
    level->IncreaseProgress(25);
    ASSERT_TRUE(level->panelTerbuka());
    EXPECT_TRUE(shown(level->buttonDouble));
}

TEST_F(LevelUpOffers, TheDoubledRewardPaysTwiceTheMoneyAndThreeGemsWhileThePanelIsOpen) {
    Build();
    Ready();
    OpenPanel();
    // Stores the level's money in the controller and starts the advert, but pays nothing yet. When
    // the advert closes the total is 2 * 500 = 1000 coins and 3 gems, against 500 and 1 for
    // closing the panel without it.
    level->DoubleReward();
    EXPECT_EQ(controller->hadiahLevel, 500);
    EXPECT_TRUE(level->panelTerbuka()) << "the panel waits for the advert";
    r.Run(5.1f);
    service->closeButton()->onClick.Invoke();
    EXPECT_FALSE(level->panelTerbuka());
    EXPECT_EQ(wallet->coin, 1000.0f);
    EXPECT_EQ(wallet->gem, 3);
    // A second "LEVELUP" advert finds the panel closed.
    Watch("LEVELUP");
    EXPECT_EQ(wallet->coin, 1000.0f);
    EXPECT_EQ(wallet->gem, 3);
}

TEST_F(LevelUpOffers, AnAdvertClosingAfterThePanelClosedPaysNothingMore) {
    Build();
    Ready();
    OpenPanel();
    level->DoubleReward();
    // Closing the panel pays the plain reward at once while the advert is still on screen. The
    // open panel is what entitles the advert to pay, so its later close adds nothing and the level
    // is not paid twice.
    level->ClosePanelReward();
    EXPECT_EQ(wallet->coin, 500.0f);
    r.Run(5.1f);
    service->closeButton()->onClick.Invoke();
    EXPECT_EQ(wallet->coin, 500.0f);
    EXPECT_EQ(wallet->gem, 1);
}

TEST_F(LevelUpOffers, ADoubleThatFindsNoAdvertOrIsClosedEarlyLeavesThePanelToPayOnce) {
    for (const bool early : {false, true}) {
        SCOPED_TRACE(early ? "closed early" : "no advert");
        // Each pass loads a new scene, so the second one starts with an empty wallet again.
        Build();
        if (early) Ready();
        OpenPanel();
        level->DoubleReward();
        if (early) {
            r.Run(2);
            service->closeButton()->onClick.Invoke();
        }
        // Waits past both the 1 s load and the 5 s countdown, so a late payout would show up
        // before the panel is closed.
        r.Run(6);
        EXPECT_TRUE(level->panelTerbuka());
        EXPECT_EQ(wallet->coin, 0.0f);
        level->ClosePanelReward();
        EXPECT_EQ(wallet->coin, 500.0f);
        EXPECT_EQ(wallet->gem, 1);
    }
}

TEST_F(Offers, ASecondControllerDestroysItself) {
    Build();
    GameObject& extra = r.scene().CreateObject("IklanController2");
    extra.AddComponent<IklanController>();
    const Ref<GameObject> alive(&extra);
    // The duplicate removes its whole object within this frame, and the shared instance stays with
    // the first controller, so references to it remain good.
    r.Step();
    EXPECT_FALSE(alive);
    EXPECT_EQ(IklanController::Instance.get(), controller);
}

} // namespace
