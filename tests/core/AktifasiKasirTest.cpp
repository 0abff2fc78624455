/*
 * Tests a build zone that the player pays for by standing in it, from the first coin to the
 * restored purchase after a restart. Each test builds a small scene with Start, moves the player
 * with Enter and Leave, advances simulated time through the runner and then reads the zone, the
 * wallet and the recorded events. Restart saves, builds a fresh scene and lets it load the same
 * folder. Start has to come before anything else that touches the scene, since it sets the
 * pointers the tests use.
 */
#include "core/AktifasiKasir.h"
#include "core/AudioManager.h"
#include "core/BuildObjek.h"
#include "core/ChangeCamera.h"
#include "core/Coin3D.h"
#include "core/CoinSpawner.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "core/LowerLevel.h"
#include "core/SaveGame.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The zone's trigger is 3 by 3 units around the origin, so the first point is in its middle and
// the second far beyond its edge.
const Vector3 kInside(0, 0, 0);
const Vector3 kOutside(30, 0, 0);

// The defaults describe an unbought zone that level 1 already allows, with an empty wallet. Tests
// name only the values they depend on.
struct ZoneSetup {
    int price = 100;
    int currentPrice = 0;
    bool aktif = false;
    int minimumLevel = 1;
    int level = 1;
    float coin = 0;
    // The zone under a parent that is hidden at start, as an objective's objects are.
    bool hiddenParent = false;
};

// One build zone with its marker, label, bar and build object, the services it calls, the save
// manager (repeat off) and the player. Every scene event the zone raises is written down.
class Zones : public ::testing::Test {
protected:
    // May be called several times in one test. The old runner is destroyed before the new one is
    // made, so two scenes never exist together, and the events are cleared after that, so they
    // belong to the new scene alone. The folder stays the same, which lets a new scene find an
    // earlier save.
    void Start(const ZoneSetup& z) {
        runner.reset();
        runner = std::make_unique<HeadlessRunner>();
        SaveLibrary::current().setFolder(folder.path());
        events.clear();
        runner->Load([this, z](Scene& s) {
            s.SetExecutionOrder<SaveGame>(SaveGame::kExecutionOrder);
            s.CreateObject("SaveGame").AddComponent<SaveGame>();
            wallet = s.CreateObject("GameVariable").AddComponent<GameVariable>();
            wallet->coin = z.coin;
            GameObject& sound = s.CreateObject("AudioManager");
            audio = sound.AddComponent<AudioManager>();
            audio->audioSourceFx2 = s.CreateObject("Fx2").AddComponent<AudioSource>();
            // The 100 second clip is still playing whenever a test counts busy voices, while the
            // short one ends soon after each payment.
            audio->listFx = {Clip("build jadi", 100), Clip("build", 0.1f)};
            s.CreateObject("CoinSpawner").AddComponent<CoinSpawner>();
            cam = s.CreateObject("ChangeCamera").AddComponent<ChangeCamera>();
            level = s.CreateObject("LevelSistem").AddComponent<LevelSistem>();
            level->currentLevel = z.level;
            GameObject& build = s.CreateObject("BuildObjek");
            build.AddComponent<BuildObjek>()->templatePartikel = Prefab{
                "Partikel", [](Scene& sc) -> GameObject& { return sc.CreateObject("Partikel(Clone)"); }};

            GameObject& parent = s.CreateObject("Objektif");
            GameObject& obj = s.CreateObject("ZoneKasir", &parent.transform());
            auto* box = obj.AddComponent<BoxCollider>();
            box->isTrigger = true;
            box->size = Vector3(3, 2, 3);
            zone = obj.AddComponent<AktifasiKasir>();
            zone->price = z.price;
            zone->currentPrice = z.currentPrice;
            zone->aktif = z.aktif;
            zone->minimumLevel = z.minimumLevel;
            zone->gameVariable = wallet;
            GameObject& marker = s.CreateObject("TriggerUi", &obj.transform());
            zone->triggerUi = &marker;
            zone->textPrice = s.CreateObject("TextPrice", &marker.transform()).AddComponent<Text>();
            zone->progressPrice = s.CreateObject("Fill", &marker.transform()).AddComponent<Image>();
            GameObject& desk = s.CreateObject("MejaKasir");
            // Position and scale differ from the defaults, so a particle left at the origin or a
            // scale reset to one would fail the checks.
            desk.transform().setPosition(Vector3(5, 0, 0));
            desk.transform().setLocalScale(Vector3(2, 1, 1));
            zone->buildObj = &desk;
            GameObject& old = s.CreateObject("MejaLama");
            obj.AddComponent<LowerLevel>()->lowerLevel = &old;
            lowered = &old;

            // Besides recording the event, this listener sets the wallet's flag, so the flag shows
            // whether the zone's effect was applied in this scene.
            zone->onAktif.AddListener([this] {
                events.push_back("onAktif");
                wallet->MejaKasirAktif = true;
            });
            zone->onNonAktif.AddListener([this] { events.push_back("onNonAktif"); });
            zone->onFirstAktif.AddListener([this] { events.push_back("onFirstAktif"); });
            zone->OnAktifAction += [this] { events.push_back("OnAktifAction"); };

            player = &s.CreateObject("Player");
            player->setTag("Player");
            auto* body = player->AddComponent<CapsuleCollider>();
            body->radius = 0.3f;
            body->height = 1.8f;
            body->center = Vector3(0, 0.9f, 0);
            // Starts outside, so no dwell begins before the test calls Enter.
            player->transform().setPosition(kOutside);
            if (z.hiddenParent) parent.SetActive(false);
        });
        // One frame runs here, so tests see the zone after it has started.
        runner->Step();
    }
    static AudioClipPtr Clip(const char* name, float seconds) {
        // Silent samples at 100 a second: 0.1 seconds gives 10 of them.
        return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * 100), 0.0f), 100);
    }
    void Enter() { player->transform().setPosition(kInside); }
    void Leave() { player->transform().setPosition(kOutside); }
    // Saves as F3 does, and starts a new run of the game from the file.
    void Restart(ZoneSetup z) {
        SaveGame::Instance->Save();
        // Payment, purchase and coins go back to zero in the setup, so progress seen after a
        // restart comes from the file and not from the scene.
        z.currentPrice = 0;
        z.aktif = false;
        z.coin = 0;
        Start(z);
    }
    int count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // The zone loses its box once bought, so this also tells whether it can still react to the
    // player.
    bool hasTrigger() { return zone->GetComponent<BoxCollider>() != nullptr; }
    HeadlessRunner& r() { return *runner; }

    // Declared before the runner and so destroyed after it: the folder outlasts the scene that
    // uses it.
    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
    // Plain pointers into the current scene. Each Start replaces them, and none may be kept across
    // a Restart.
    GameVariable* wallet = nullptr;
    AudioManager* audio = nullptr;
    ChangeCamera* cam = nullptr;
    LevelSistem* level = nullptr;
    AktifasiKasir* zone = nullptr;
    GameObject* player = nullptr;
    GameObject* lowered = nullptr;
    std::vector<std::string> events;
};

TEST_F(Zones, LessThanOneUnitInTheWalletStartsNoFlow) {
    Start({.coin = 0.9f});
    Enter();
    r().Run(5.0f);
    EXPECT_FALSE(zone->isReducing);
    EXPECT_EQ(zone->currentPrice, 0);
    EXPECT_FLOAT_EQ(wallet->coin, 0.9f);
}

// Of 10.5 coins, 10 are paid and 0.5 stays. That leaves 90 of 100 on the label and fills a tenth
// of the bar.
TEST_F(Zones, AFlowTakesTheWholeUnitsTheWalletHeldAndLeavesTheFraction) {
    Start({.price = 100, .coin = 10.5f});
    Enter();
    r().Run(0.9f);
    EXPECT_EQ(zone->currentPrice, 0) << "a second of standing first";
    ASSERT_TRUE(r().RunUntil([&] { return zone->isReducing; }, 0.5f));
    EXPECT_EQ(zone->duration, 0.5f);
    ASSERT_TRUE(r().RunUntil([&] { return !zone->isReducing; }, 1.0f));
    r().Run(1.0f);
    EXPECT_EQ(zone->currentPrice, 10);
    EXPECT_EQ(zone->_remainingPrice, 90);
    EXPECT_FLOAT_EQ(wallet->coin, 0.5f);
    EXPECT_EQ(zone->textPrice->text, "90");
    EXPECT_FLOAT_EQ(zone->progressPrice->fillAmount(), 0.1f);
    EXPECT_FALSE(zone->aktif);
}

// The unpaid amount, the duration set on the zone beforehand, and the duration the flow should
// use.
struct BandCase {
    int remaining;
    float setting;
    float duration;
};

TEST_F(Zones, TheFlowsDurationComesFromTheRemainingPrice) {
    // The pairs sit on both sides of each border: 100 left takes 0.5 seconds, 101 takes 1. Above
    // 100000 the zone's own setting stays in force, which the last two rows show with 3 and 7.
    const BandCase cases[] = {
        {100, 3, 0.5f},    {101, 3, 1.0f},    {300, 3, 1.0f},    {301, 3, 1.5f},  {500, 3, 1.5f},
        {501, 3, 3.0f},    {2000, 3, 3.0f},   {2001, 3, 5.0f},   {5000, 3, 5.0f}, {5001, 3, 5.0f},
        {100000, 3, 5.0f}, {100001, 3, 3.0f}, {100001, 7, 7.0f},
    };
    for (const BandCase& c : cases) {
        // The 50 already paid separates the remaining price from the full one: with 100 left the
        // price is 150, which would fall in the next band if it were used by mistake.
        Start({.price = c.remaining + 50, .currentPrice = 50, .coin = 1e6f});
        zone->duration = c.setting;
        Enter();
        ASSERT_TRUE(r().RunUntil([&] { return zone->isReducing; }, 2.0f)) << c.remaining;
        EXPECT_EQ(zone->duration, c.duration) << c.remaining;
        const float began = Time::time();
        ASSERT_TRUE(r().RunUntil([&] { return !zone->isReducing; }, c.duration + 1)) << c.remaining;
        EXPECT_NEAR(Time::time() - began, c.duration, 0.05f) << c.remaining;
        EXPECT_EQ(zone->currentPrice, c.remaining + 50) << c.remaining;
        EXPECT_FLOAT_EQ(wallet->coin, 1e6f - static_cast<float>(c.remaining)) << c.remaining;
    }
}

TEST_F(Zones, LeavingMidFlowKeepsWhatWasPaidAndNeedsAFreshDwell) {
    Start({.price = 1000, .coin = 2000});
    Enter();
    ASSERT_TRUE(r().RunUntil([&] { return zone->isReducing; }, 2.0f));
    r().Run(1.5f); // half of a 3 s flow
    Leave();
    r().Step(2);
    // About half of the 1000 has flowed. The range allows for frame steps, and later checks use
    // the amount actually paid.
    const int paid = zone->currentPrice;
    EXPECT_GT(paid, 400);
    EXPECT_LT(paid, 600);
    EXPECT_FALSE(zone->isReducing);
    EXPECT_EQ(zone->currentTime, 0.0f);
    EXPECT_FLOAT_EQ(wallet->coin, 2000.0f - static_cast<float>(paid));
    EXPECT_EQ(zone->textPrice->text, std::to_string(1000 - paid));
    r().Run(1.0f);
    EXPECT_EQ(zone->currentPrice, paid) << "nothing flows once the player is gone";

    Enter();
    r().Run(0.9f);
    EXPECT_EQ(zone->currentPrice, paid) << "a whole new dwell first";
    // About 500 is left, which takes 1.5 or 3 seconds depending on the side of the border it
    // falls. With the one second dwell, 5 seconds covers both.
    ASSERT_TRUE(r().RunUntil([&] { return zone->aktif; }, 5.0f));
    EXPECT_FLOAT_EQ(wallet->coin, 1000.0f);
}

TEST_F(Zones, CompletingGrantsExperiencePopsTheBuildInAndRaisesItsEvents) {
    Start({.price = 100, .coin = 250});
    // Drops what the zone raised at start, so the list below holds the purchase alone.
    events.clear();
    Enter();
    ASSERT_TRUE(r().RunUntil([&] { return zone->aktif; }, 3.0f));
    EXPECT_FLOAT_EQ(wallet->coin, 150.0f);
    EXPECT_FLOAT_EQ(level->currentProgress, 10.0f) << "5, doubled";
    // The exact list also shows that OnAktifAction is not raised by a purchase in play, unlike
    // after a restart.
    EXPECT_EQ(events, (std::vector<std::string>{"onFirstAktif", "onAktif"}));
    EXPECT_TRUE(wallet->MejaKasirAktif);
    EXPECT_FALSE(hasTrigger());
    EXPECT_FALSE(zone->triggerUi->activeSelf());
    EXPECT_EQ(zone->textPrice->text, "0");
    EXPECT_FLOAT_EQ(zone->progressPrice->fillAmount(), 1.0f);
    // Busy voices are the total less the idle ones. The payment sounds use the separate Fx2
    // channel, so the completion sound is the only one counted.
    EXPECT_EQ(AudioManager::kFxVoices - audio->idleFxVoices(), 1) << "\"build jadi\"";
    GameObject& desk = *zone->buildObj;
    EXPECT_TRUE(desk.activeSelf());
    // Read right at completion, when the desk is still far below its full width of 2; the full
    // scale is checked after the pop-in has ended.
    EXPECT_LT(desk.transform().localScale().x, 0.5f) << "grows from nothing";
    ASSERT_NE(r().scene().Find("Partikel(Clone)"), nullptr);
    EXPECT_EQ(r().scene().Find("Partikel(Clone)")->transform().position(), desk.transform().position());
    r().Run(1.1f);
    EXPECT_EQ(desk.transform().localScale(), Vector3(2, 1, 1));
    EXPECT_FALSE(lowered->activeSelf()) << "what the zone replaces goes at the purchase too";
    // Standing on in the bought zone changes nothing.
    r().Run(2.0f);
    EXPECT_FLOAT_EQ(wallet->coin, 150.0f);
    EXPECT_EQ(count("onAktif"), 1);
}

TEST_F(Zones, EveryPaymentStepAsksForTheBuildSoundOnTheExclusiveChannel) {
    Start({.price = 100, .coin = 100});
    // Shorter than a frame: the channel is free again at each step, so every request sounds.
    audio->listFx[1] = Clip("build", 0.01f);
    AudioSource& channel = *audio->audioSourceFx2;
    Enter();
    ASSERT_TRUE(r().RunUntil([&] { return zone->isReducing; }, 2.0f));
    int steps = 0;
    // The frame limit ends the loop even if the flow stalls, and the price check after it then
    // fails.
    for (int frame = 0; frame < 60 && zone->currentPrice < zone->price; ++frame) {
        const int before = zone->currentPrice;
        r().Step();
        // A frame that moved no whole unit asks for no sound and is not counted.
        if (zone->currentPrice == before) continue;
        ++steps;
        ASSERT_TRUE(channel.isPlaying()) << "step " << steps;
        EXPECT_EQ(channel.clip()->name(), "build");
        EXPECT_EQ(channel.time(), 0.0f) << "started by this frame's step";
    }
    EXPECT_EQ(zone->currentPrice, 100);
    EXPECT_GT(steps, 20) << "a 0.5 s flow pays at nearly every frame";
    EXPECT_EQ(AudioManager::kFxVoices - audio->idleFxVoices(), 0) << "nothing on the one-shot voices";
}

TEST_F(Zones, AFlowNeverTakesTheWalletBelowZero) {
    Start({.price = 1000, .coin = 1000});
    Enter();
    ASSERT_TRUE(r().RunUntil([&] { return zone->isReducing; }, 2.0f));
    r().Run(1.5f);
    // An upgrade bought elsewhere while the money flows.
    wallet->DecreaseCoin(wallet->coin - 40.5f);
    // The wallet now holds 40.5 in the middle of a flow planned for more. Only 40 whole units can
    // still be paid, so the flow must stop with 0.5 left and the zone unbought.
    const int before = zone->currentPrice;
    for (int i = 0; i < 300; ++i) {
        r().Step();
        // Checked after every frame, since a dip below zero that recovers would not show at the
        // end.
        ASSERT_GE(wallet->coin, 0.0f) << i;
    }
    EXPECT_FALSE(zone->isReducing);
    EXPECT_EQ(zone->currentPrice, before + 40);
    EXPECT_FLOAT_EQ(wallet->coin, 0.5f);
    EXPECT_FALSE(zone->aktif);
}

// A coin pile lying in a zone, or one taken by the player and flying through it.
GameObject& Pile(Scene& s, const Vector3& at, bool taken) {
    GameObject& o = s.CreateObject("Coin3D(Clone)");
    o.setTag("Coin");
    auto* sphere = o.AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.3f;
    // The flag is what separates the two cases: a pile marked as taken must pass through the zone
    // unharmed.
    o.AddComponent<Coin3D>()->firstEnter = taken;
    o.transform().setPosition(at);
    return o;
}

TEST_F(Zones, ACoinPileLandingInAnUnboughtZoneIsDestroyedUnpaid) {
    Start({.price = 100});
    // Held as Ref, which reads as null once the object is destroyed; a plain pointer could not be
    // tested then.
    Ref<GameObject> lying = &Pile(r().scene(), Vector3(0.5f, 0.2f, 0), false);
    Ref<GameObject> flying = &Pile(r().scene(), Vector3(-0.5f, 0.2f, 0), true);
    r().Step(3);
    EXPECT_FALSE(lying) << "destroyed";
    EXPECT_TRUE(flying) << "a pile on its way to the player keeps its credit";
    EXPECT_EQ(wallet->coin, 0.0f);

    // A second scene with the zone already bought: the same kind of lying pile now survives.
    Start({.price = 100, .aktif = true});
    Ref<GameObject> later = &Pile(r().scene(), Vector3(0, 0.2f, 0), false);
    r().Step(3);
    EXPECT_TRUE(later) << "a bought zone no longer reacts";
}

TEST_F(Zones, TheLevelGateHidesTheZoneUntilTheLevelAllowsIt) {
    Start({.minimumLevel = 3, .level = 1});
    // Level 1 is below the required 3, so the zone has hidden itself during start.
    EXPECT_FALSE(zone->gameObject().activeSelf());
    EXPECT_GE(count("onNonAktif"), 1);
    zone->CekAktivasiLevel();
    EXPECT_TRUE(r().log().Contains("gak aktif"));
    EXPECT_FALSE(zone->gameObject().activeSelf());

    level->currentLevel = 3;
    zone->CekAktivasiLevel();
    EXPECT_TRUE(r().log().Contains("bisa aktif"));
    EXPECT_TRUE(zone->gameObject().activeSelf());
    // Opening the zone also points the camera at it.
    EXPECT_EQ(cam->currentTransform.get(), &zone->gameObject());
    // Shown once: a second call on an active zone does nothing.
    r().log().Clear();
    zone->CekAktivasiLevel();
    // Both messages contain this word, so its absence from the cleared log rules out either
    // outcome.
    EXPECT_FALSE(r().log().Contains("aktif"));
}

TEST_F(Zones, ARestartResumesAPartialPayment) {
    Start({.price = 100, .coin = 10});
    Enter();
    r().Run(3.0f);
    // Confirms the partial payment before the save, so a failure after the restart points to
    // saving or loading.
    ASSERT_EQ(zone->currentPrice, 10);
    Restart({.price = 100});
    EXPECT_EQ(zone->currentPrice, 10);
    EXPECT_FALSE(zone->aktif);
    EXPECT_EQ(zone->textPrice->text, "90");
    EXPECT_FLOAT_EQ(zone->progressPrice->fillAmount(), 0.1f);
    EXPECT_TRUE(zone->triggerUi->activeSelf());
    EXPECT_FALSE(zone->buildObj->activeSelf());
    EXPECT_TRUE(hasTrigger());
    EXPECT_FALSE(wallet->MejaKasirAktif);
    EXPECT_EQ(count("onNonAktif"), 1);
}

TEST_F(Zones, ARestartCompletesAPaidZoneSilentlyWithItsExperienceOnce) {
    Start({.price = 100});
    // Set by hand to get a state that play passes through only briefly: fully paid but not yet
    // marked as bought.
    zone->currentPrice = 100; // saved after its last payment, before its completion
    Restart({.price = 100});
    EXPECT_TRUE(zone->aktif);
    EXPECT_EQ(level->currentProgress, 10.0f);
    EXPECT_EQ(count("onFirstAktif"), 1);
    // One more than a restored purchase raises, because the overdue completion happens in the same
    // start.
    EXPECT_EQ(count("onAktif"), 2);
    EXPECT_EQ(count("OnAktifAction"), 1);
    EXPECT_EQ(AudioManager::kFxVoices - audio->idleFxVoices(), 0) << "no sound";
    EXPECT_FALSE(hasTrigger());
    EXPECT_TRUE(wallet->MejaKasirAktif);
    // More time passes to show that the experience is not granted a second time.
    r().Run(2.0f);
    EXPECT_EQ(level->currentProgress, 10.0f);
}

TEST_F(Zones, ARestartRestoresABoughtZone) {
    Start({.price = 100, .coin = 100});
    Enter();
    ASSERT_TRUE(r().RunUntil([&] { return zone->aktif; }, 3.0f));
    Restart({.price = 100});
    EXPECT_TRUE(zone->aktif);
    EXPECT_EQ(zone->currentPrice, 100);
    EXPECT_FALSE(zone->triggerUi->activeSelf());
    EXPECT_TRUE(zone->buildObj->activeSelf());
    EXPECT_EQ(zone->buildObj->transform().localScale(), Vector3(2, 1, 1)) << "no pop-in";
    EXPECT_FALSE(hasTrigger());
    // Compared as a whole list, so an onFirstAktif raised again on a restored zone would fail
    // here.
    EXPECT_EQ(events, (std::vector<std::string>{"onAktif", "OnAktifAction"}));
    EXPECT_TRUE(wallet->MejaKasirAktif);
    EXPECT_FALSE(lowered->activeSelf());
    EXPECT_TRUE(r().log().Contains("nonaktif"));
    EXPECT_EQ(level->currentProgress, 10.0f) << "as saved: no experience again";
}

TEST_F(Zones, ABoughtZoneHiddenAtStartStillProvidesItsBuild) {
    Start({.price = 100, .coin = 100});
    Enter();
    ASSERT_TRUE(r().RunUntil([&] { return zone->aktif; }, 3.0f));
    // The parent is hidden in the new scene, so the bought zone is inactive in the hierarchy from
    // the start, yet its build and flag must still appear.
    Restart({.price = 100, .hiddenParent = true});
    r().Step();
    EXPECT_FALSE(zone->gameObject().activeInHierarchy());
    EXPECT_TRUE(wallet->MejaKasirAktif);
    EXPECT_TRUE(zone->buildObj->activeSelf());
    EXPECT_EQ(count("onAktif"), 1);
    EXPECT_FALSE(lowered->activeSelf()) << "what the bought zone replaces goes too";
    // Shown later, it restores itself once more; the bound effects stay as they are.
    zone->transform().parent()->gameObject().SetActive(true);
    r().Step(2);
    // One for the hidden start and one for being shown, as the count runs over the whole scene.
    EXPECT_EQ(count("onAktif"), 2);
    EXPECT_TRUE(wallet->MejaKasirAktif);
    EXPECT_TRUE(zone->buildObj->activeSelf());
    EXPECT_FALSE(lowered->activeSelf());
}

TEST_F(Zones, ANegativeSavedPaymentBecomesZero) {
    // Written before Start, so the first load already finds it. The object path repeats the parent
    // and zone names used in Start, and the two must change together.
    folder.write(
        "AutoSave.es3",
        R"({"objects": {"Objektif/ZoneKasir": {"AktifasiKasir": {"aktif": false, "currentPrice": -40}}}})");
    Start({.price = 100});
    EXPECT_EQ(zone->currentPrice, 0);
    // The full price is owed: had the -40 been kept, the remainder would be 140.
    EXPECT_EQ(zone->textPrice->text, "100");
    EXPECT_TRUE(r().log().Contains("currentPrice", LogLevel::Warning));
}

} // namespace
